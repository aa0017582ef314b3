// Loading the image set from a copy of the shipped one that a test damages:
// every image the game cannot play is refused by LoadImageSet, naming its
// file with the directory in front, as the start-up's error box shows it.

#include "images/ImageSet.h"
#include "platform/graphics/Exception.h"
#include "support/AddressSpace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A copy of the shipped set in a new temporary directory, removed at the end.
class ImageSetCopy {
public:
    ImageSetCopy()
    {
        std::string pattern = (fs::temp_directory_path() / "quelvara-images-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary directory");
        path_ = pattern;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(QUELVARA_SOURCE_DIR) / "data/images"))
            fs::copy_file(entry.path(), path_ / entry.path().filename());
    }
    ~ImageSetCopy() { fs::remove_all(path_); }
    ImageSetCopy(const ImageSetCopy&) = delete;
    ImageSetCopy& operator=(const ImageSetCopy&) = delete;

    std::string Directory() const { return path_.string() + "/"; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    fs::path path_;
};

std::string Little32(std::uint32_t value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// A 24-bit BMP file: headers, then rows bottom up, each padded to 4 bytes;
// pixels are 0x00BBGGRR colours given row by row from the top.
std::string Bmp24(std::int32_t width, std::int32_t height, PixelColor (*pixel)(int x, int y))
{
    const std::uint32_t rowBytes = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    constexpr std::uint32_t HeadersSize = 14 + 40;
    std::string bytes = "BM" + Little32(HeadersSize + rowBytes * std::uint32_t(height)) + Little32(0) +
                        Little32(HeadersSize) + Little32(40) + Little32(std::uint32_t(width)) +
                        Little32(std::uint32_t(height)) + std::string("\x01\x00\x18\x00", 4) + Little32(0) +
                        Little32(rowBytes * std::uint32_t(height)) + Little32(2835) + Little32(2835) + Little32(0) +
                        Little32(0);
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const PixelColor colour = pixel(x, y);
            row += {char(colour >> 16), char(colour >> 8), char(colour)};
        }
        bytes += row + std::string(rowBytes - row.size(), '\0');
    }
    return bytes;
}

// The one black pixel in the middle of a 100 x 80 image: a shape that
// vanishes from a third of its samples.
PixelColor OnePixel(int x, int y)
{
    return x == ImageWidth / 2 && y == ImageHeight / 2 ? 0x000000 : BackgroundColor;
}

// A line one pixel high across the middle, left to right.
PixelColor ThinLine(int x, int y)
{
    return y == ImageHeight / 2 && x >= 10 && x < ImageWidth - 10 ? 0x000000 : BackgroundColor;
}

// The message LoadImageSet raises, or "" when it loads the set.
std::string LoadError(const ImageSetCopy& set)
{
    try {
        LoadImageSet(set.Directory());
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

} // namespace

TEST(ImageSetLoading, TheShippedSetLoads)
{
    const ImageSetCopy set;
    EXPECT_EQ(LoadError(set), "");
}

// Play would stop on the first sample without a shape pixel: an image for
// which some pose draws one is refused, naming the first such pose. Each
// kind of image is checked as the samples of its mode walk it.
TEST(ImageSetLoading, AnImageThatVanishesFromSomeSampleIsRefused)
{
    struct Case {
        const char* file;
        PixelColor (*pixel)(int x, int y);
        std::string error; // after the directory
    };
    const Case cases[] = {
        {"resim_2_3.bmp", OnePixel,
         "resim_2_3.bmp dosyasındaki şekil çok küçük ya da çok ince: 0 derece döndürülüp 0.71 ölçeğinde çizilen "
         "örnekte hiç şekil pikseli kalmıyor"},
        {"arial_4_0.bmp", ThinLine,
         "arial_4_0.bmp dosyasındaki şekil çok küçük ya da çok ince: 0 derece döndürülüp 0.71 ölçeğinde çizilen "
         "örnekte hiç şekil pikseli kalmıyor"},
        {"times_0_5.bmp", OnePixel,
         "times_0_5.bmp dosyasındaki şekil çok küçük ya da çok ince: 0 derece döndürülüp 0.71 ölçeğinde çizilen "
         "örnekte hiç şekil pikseli kalmıyor"},
    };
    for (const Case& c : cases) {
        const ImageSetCopy set;
        set.Write(c.file, Bmp24(ImageWidth, ImageHeight, c.pixel));
        EXPECT_EQ(LoadError(set), set.Directory() + c.error) << c.file;
    }
}

// An image there is no memory for is refused by the loader's own error,
// which names the file; the loading stops there. Run in a fresh child process
// whose memory is cut short: no room for the decoded pixels of the image, then
// room for them but not for the bitmap's own copy.
TEST(ImageSetLoading, AnImageThereIsNoMemoryForIsRefusedNamingItsFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an address space without limit";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr long MegaByte = 1024L * 1024;
    // 1 KB that claims 4096 x 4096 pixels (48 MB once decoded): an 8-bit
    // run-length file whose only code ends the image.
    constexpr std::uint32_t Side = 4096;
    constexpr std::uint32_t PixelOffset = 14 + 40 + 256 * 4;
    std::string palette;
    for (int i = 0; i < 256; ++i)
        palette += std::string{char(i), char(i), char(i), '\0'};
    const std::string large = "BM" + Little32(PixelOffset + 2) + Little32(0) + Little32(PixelOffset) + Little32(40) +
                              Little32(Side) + Little32(Side) + std::string("\x01\x00\x08\x00", 4) + Little32(1) +
                              Little32(2) + Little32(2835) + Little32(2835) + Little32(256) + Little32(0) + palette +
                              std::string("\x00\x01", 2);
    for (const long headroom : {16 * MegaByte, 72 * MegaByte}) {
        const ImageSetCopy set;
        set.Write("resim_0_0.bmp", large);
        const auto loadCutShort = [&] {
            if (!LimitAddressSpaceGrowth(headroom))
                std::_Exit(1);
            std::fprintf(stderr, "answer: %s\n", LoadError(set).c_str());
            std::_Exit(0);
        };
        EXPECT_EXIT(loadCutShort(), ::testing::ExitedWithCode(0),
                    "answer: Not enough memory to read file .*/resim_0_0\\.bmp\n")
            << headroom / MegaByte << " MB";
    }
}
