// Any bytes as a BMP file: the decoder either gives nothing or a whole image
// within the limits, every pixel of which can be read.

#include "platform/graphics/BitmapFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<BgrImage> image = DecodeBmp({data, size});
    if (!image)
        return 0;
    const std::int64_t pixels = std::int64_t(image->width) * image->height;
    if (image->width <= 0 || image->height <= 0 || pixels > MaxImagePixels ||
        std::int64_t(image->bytes.size()) != pixels * 3)
        std::abort();
    // Reading every byte lets AddressSanitizer see a row that is not all there.
    unsigned sum = 0;
    for (std::uint8_t byte : image->bytes)
        sum += byte;
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
