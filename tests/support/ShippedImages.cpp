/*
 * Locates the shipped image folder and loads it the way start-up does, with silhouettes drawn in a
 * fixed grey.
 */
#include "support/ShippedImages.h"

#include <cstdlib>

namespace {

// The window colour of the classic light palette.
constexpr TColor SilhouetteGrey = 0xF0F0F0;

} // namespace

std::string ShippedImageDirectory()
{
    // The QUELVARA_SOURCE_DIR environment variable, when set, overrides the compiled-in source
    // path.
    const char* source = std::getenv("QUELVARA_SOURCE_DIR");
    return std::string(source ? source : QUELVARA_SOURCE_DIR) + "/data/images";
}

ImageSet LoadShippedImageSet()
{
    ImageSet images = LoadImageSet(ShippedImageDirectory() + PathSeparator);
    images.MakeSilhouettes(SilhouetteGrey);
    return images;
}
