// Any bytes as a file of `quelvara-lab moments`: BMP or PNG, as the signature
// says. Decoding either refuses the file with the lab's error or gives an
// image within the limits, which is then measured as the command measures it.

#include "lab/CentroidSums.h"
#include "lab/CommandLine.h"
#include "lab/ImageFile.h"
#include "recognition/Moments.h"

#include <new>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<TBitmap> image;
    try {
        image = DecodeImageFile({data, size}, "input");
    } catch (const WorkError&) {
        return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const ShapeMoments moments = ComputeShapeMoments(image->View());
    volatile int sink = moments.pixelCount;
    (void)sink;
    (void)CentroidSumsAreExact(ExactCentroidSums(image->View()));
    return 0;
}
