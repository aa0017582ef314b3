#include "support/ShippedImages.h"

#include "images/ImageSet.h"

#include <cstdlib>

namespace {

// The window colour of the classic light palette.
constexpr TColor SilhouetteGrey = 0xF0F0F0;

} // namespace

std::string ShippedImageDirectory()
{
    const char* source = std::getenv("QUELVARA_SOURCE_DIR");
    return std::string(source ? source : QUELVARA_SOURCE_DIR) + "/data/images";
}

void LoadShippedImageSet()
{
    ImageDirectory = ShippedImageDirectory() + PathSeparator;
    LoadImageSet();
    MakeSilhouettes(SilhouetteGrey);
}
