// Loading the image set from a copy of the shipped one that a test damages:
// every image the game cannot read is refused by LoadImageSet, naming its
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

// The message LoadImageSet raises, or "" when it loads the set.
std::string LoadError(const ImageSetCopy& set)
{
    ImageDirectory = set.Directory();
    try {
        LoadImageSet();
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
