// Any bytes as a BMP file: the loader either raises its error or gives a
// whole bitmap within the limits, every pixel of which can be read.

#include "fuzz/InputFile.h"
#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Graphics.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(WriteInputFile(data, size));
    } catch (const Exception&) {
        return 0;
    }
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (width <= 0 || height <= 0 || std::int64_t(width) * height > MaxImagePixels)
        std::abort();
    // Reading every byte lets AddressSanitizer see a row that is not all there.
    unsigned sum = 0;
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < width * 3; ++i)
            sum += bitmap.ScanLine(y)[i];
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
