// The shipped image set in data/images: the promises the game relies on in
// every file, and that the generator still draws exactly these bytes.

#include "images/ImageFiles.h"
#include "images/Objects.h"
#include "pixels/PixelView.h"
#include "platform/graphics/Graphics.h"
#include "imagemaking/SoundSynthesis.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path ShippedFolder = fs::path(QUELVARA_SOURCE_DIR) / "data" / "images";

// The fixed 54-byte header with no palette; the pixel data offset is checked against it below, so
// pixels start right after the header.
constexpr int BmpHeaderSize = 14 + 40; // BITMAPFILEHEADER + BITMAPINFOHEADER
constexpr int BmpRowAlignment = 4;
// Each stored row is rounded up to a multiple of 4 bytes: a row of 300 bytes stays 300, while a
// row of 303 would become (303 + 3) / 4 * 4 = 304.
constexpr std::size_t BmpStride =
    std::size_t(ImageWidth * BytesPerPixel + BmpRowAlignment - 1) / BmpRowAlignment * BmpRowAlignment;
// The exact length every image must have, so any extra or missing padding shows as a size
// mismatch.
constexpr std::size_t BmpFileSize = BmpHeaderSize + BmpStride * ImageHeight;
// 44 = 12 (RIFF tag, size, WAVE) + 8 + 16 (fmt chunk header and body) + 8 (data chunk header).
constexpr int SoundHeaderSize = 44; // RIFF header, 16-byte fmt chunk, data chunk header
// The largest positive 16-bit sample. The thresholds below use integer division: FullScale / 10 is
// 3276 and FullScale / 100 is 327.
constexpr int FullScale = 32767;
// The mark of the generator's exit status for a missing font.
constexpr int GeneratorMissingFont = 3;

// A file that cannot be opened gives an empty vector rather than an exception, so the size
// assertions in each test report it.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Builds the value from the highest byte down, shifting left by 8 each time. For the bytes 36 00
// 00 00, the result is 0x36, which is 54. bytes.at throws if the field runs past the end of the
// data.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(offset + std::size_t(i));
    return value;
}
std::uint32_t U16(const Bytes& bytes, std::size_t offset) { return LittleEndian(bytes, offset, 2); }
std::uint32_t U32(const Bytes& bytes, std::size_t offset) { return LittleEndian(bytes, offset, 4); }
// Does no bounds check; each caller first asserts the file is at least a header long.
std::string Tag(const Bytes& bytes, std::size_t offset, std::size_t size)
{
    return std::string(bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + size));
}

// One name per kind, row and column, in that nesting order, so the count is the number of kinds
// times ObjectRows times ObjectColumns.
std::vector<std::string> ImageFileNames()
{
    std::vector<std::string> names;
    for (const ImageKind kind : FileImageKinds)
        for (int row = 0; row < ObjectRows; ++row)
            for (int column = 0; column < ObjectColumns; ++column)
                names.push_back(ImageFileName(FilePrefixOf(kind), row, column));
    return names;
}

std::vector<std::string> SoundFileNames()
{
    return {std::string(RightDropSoundFile), std::string(WrongDropSoundFile)};
}

// A std::set keeps the names sorted and merges duplicates, which Difference's std::set_difference
// needs.
std::set<std::string> AllFileNames()
{
    std::set<std::string> names;
    for (const std::string& name : ImageFileNames())
        names.insert(name);
    for (const std::string& name : SoundFileNames())
        names.insert(name);
    return names;
}

// Lists only the top level of the folder, and a subdirectory's name counts as an entry like any
// file.
std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Pixel (x, y) of a 24-bit bottom-up BMP, read from the file's own bytes.
PixelColor FilePixel(const Bytes& bmp, int x, int y)
{
    // Rows are stored bottom-up, so the top row y = 0 is the last row in the file, at ImageHeight
    // - 1.
    const std::size_t row = std::size_t(ImageHeight - 1 - y);
    return ColorAt(bmp.data() + BmpHeaderSize + row * BmpStride + std::size_t(x) * BytesPerPixel);
}

// Wraps the loaded bitmap's own rows, using its line stride and first scanline, so IsShape and At
// judge what the game would see.
PixelView ViewOf(const TBitmap& bitmap)
{
    return {bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(), bitmap.ScanLine(0)};
}

// True when the pixel lies within WhiteMargin of any edge.
bool InMargin(int x, int y)
{
    return x < WhiteMargin || y < WhiteMargin || x >= ImageWidth - WhiteMargin || y >= ImageHeight - WhiteMargin;
}

// The names in `from` that are not in `without`.
std::vector<std::string> Difference(const std::set<std::string>& from, const std::set<std::string>& without)
{
    std::vector<std::string> names;
    // Both inputs come from std::set, so they are sorted as set_difference requires; the result
    // stays sorted.
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(names));
    return names;
}

// Everything in the folder is installed, so a stray file would ship too.
TEST(ShippedImageSet, FolderHoldsExactlyTheImagesAndSounds)
{
    const std::set<std::string> found = FilesIn(ShippedFolder);
    // Checked both ways: shipped files that are absent, then folder entries that do not belong.
    EXPECT_EQ(Difference(AllFileNames(), found), std::vector<std::string>{}) << "missing";
    EXPECT_EQ(Difference(found, AllFileNames()), std::vector<std::string>{}) << "unexpected";
}

TEST(ShippedImageSet, EveryImageIsAnUncompressed24BitBmpOf100By80)
{
    for (const std::string& name : ImageFileNames()) {
        SCOPED_TRACE(name);
        const Bytes bmp = ReadBytes(ShippedFolder / name);
        // Guarantees the header fields read below lie inside the file.
        ASSERT_GE(bmp.size(), std::size_t(BmpHeaderSize));
        EXPECT_EQ(Tag(bmp, 0, 2), "BM");
        // The header's size field must match the real length of the file.
        EXPECT_EQ(U32(bmp, 2), bmp.size()) << "file size field";
        EXPECT_EQ(U32(bmp, 10), std::uint32_t(BmpHeaderSize)) << "pixel data offset";
        EXPECT_EQ(U32(bmp, 14), 40u) << "BITMAPINFOHEADER size";
        EXPECT_EQ(U32(bmp, 18), std::uint32_t(ImageWidth));
        EXPECT_EQ(U32(bmp, 22), std::uint32_t(ImageHeight)) << "positive height: rows stored bottom-up";
        EXPECT_EQ(U16(bmp, 26), 1u) << "planes";
        EXPECT_EQ(U16(bmp, 28), 24u) << "bits per pixel";
        EXPECT_EQ(U32(bmp, 30), 0u) << "compression BI_RGB";
        // Ties the whole length to width, height and row padding together.
        EXPECT_EQ(bmp.size(), BmpFileSize);
    }
}

// What the game sees: each file loaded through the platform's bitmap, with
// the file's own pixels, a shape, and nothing but white in its margin (so the
// corners, whose colour the sample renderer carries on, are white too).
TEST(ShippedImageSet, EveryImageLoadsWithItsShapeInsideAWhiteMargin)
{
    for (const std::string& name : ImageFileNames()) {
        SCOPED_TRACE(name);
        const Bytes bmp = ReadBytes(ShippedFolder / name);
        // Needed so FilePixel never reads past the end of the bytes.
        ASSERT_EQ(bmp.size(), BmpFileSize);
        TBitmap bitmap;
        ASSERT_NO_THROW(bitmap.LoadFromFile((ShippedFolder / name).string()));
        ASSERT_EQ(bitmap.Width(), ImageWidth);
        ASSERT_EQ(bitmap.Height(), ImageHeight);

        const PixelView view = ViewOf(bitmap);
        int shapePixels = 0;
        int marginShapePixels = 0;
        int pixelsUnlikeFile = 0;
        for (int y = 0; y < ImageHeight; ++y) {
            for (int x = 0; x < ImageWidth; ++x) {
                // Any pixel the platform loader changes while decoding counts here; the bool adds
                // as 0 or 1.
                pixelsUnlikeFile += view.At(x, y) != FilePixel(bmp, x, y);
                if (!view.IsShape(x, y))
                    continue;
                ++shapePixels;
                // Counts shape pixels that fall inside the margin, which must stay white.
                marginShapePixels += InMargin(x, y);
            }
        }
        EXPECT_EQ(pixelsUnlikeFile, 0);
        EXPECT_GT(shapePixels, 0);
        EXPECT_EQ(marginShapePixels, 0);
    }
}

TEST(ShippedSounds, AreShortAudibleMono16BitPcmThatFadeInAndOut)
{
    for (const std::string& name : SoundFileNames()) {
        SCOPED_TRACE(name);
        const Bytes wav = ReadBytes(ShippedFolder / name);
        ASSERT_GE(wav.size(), std::size_t(SoundHeaderSize));
        EXPECT_EQ(Tag(wav, 0, 4), "RIFF");
        // The RIFF size covers everything after its own 8-byte tag and size field.
        EXPECT_EQ(U32(wav, 4), wav.size() - 8) << "RIFF size";
        EXPECT_EQ(Tag(wav, 8, 4), "WAVE");
        EXPECT_EQ(Tag(wav, 12, 4), "fmt ");
        EXPECT_EQ(U32(wav, 16), 16u) << "fmt chunk size";
        EXPECT_EQ(U16(wav, 20), 1u) << "PCM";
        EXPECT_EQ(U16(wav, 22), 1u) << "channels";
        EXPECT_EQ(U32(wav, 24), std::uint32_t(SoundSampleRate));
        // Mono 16-bit gives 2 bytes per sample, so the byte rate is the sample rate times 2.
        EXPECT_EQ(U32(wav, 28), std::uint32_t(SoundSampleRate * 2)) << "bytes per second";
        EXPECT_EQ(U16(wav, 32), 2u) << "block align";
        EXPECT_EQ(U16(wav, 34), 16u) << "bits per sample";
        ASSERT_EQ(Tag(wav, 36, 4), "data");
        const std::uint32_t dataBytes = U32(wav, 40);
        // The data chunk must fill the rest of the file, which leaves no room for other chunks
        // after it.
        ASSERT_EQ(dataBytes, wav.size() - SoundHeaderSize);

        const std::size_t sampleCount = dataBytes / 2;
        ASSERT_GT(sampleCount, 0u);
        // Under half a second. At 44100 Hz, for example, that means fewer than 22050 samples.
        EXPECT_LT(double(sampleCount) / SoundSampleRate, 0.5) << "seconds";
        std::vector<int> samples;
        for (std::size_t i = 0; i < sampleCount; ++i)
            samples.push_back(std::int16_t(U16(wav, SoundHeaderSize + 2 * i)));
        // Finds the sample of greatest magnitude, whatever its sign.
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        // The peak must exceed 3276, a tenth of full scale.
        EXPECT_GT(std::abs(*loudest), FullScale / 10) << "audible";
        // A sound that starts or stops away from zero clicks.
        EXPECT_LE(std::abs(samples.front()), FullScale / 100);
        // Both ends must lie within 327 of silence.
        EXPECT_LE(std::abs(samples.back()), FullScale / 100);
    }
}

TEST(ImageSetGenerator, DrawsTheShippedSetByteForByte)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the generator draw without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    generator.setProcessEnvironment(environment);
    // The generator writes into the empty temporary directory given as its only argument.
    generator.start(QUELVARA_MAKE_IMAGES, {output.path()});
    // Waits at most two minutes.
    ASSERT_TRUE(generator.waitForFinished(120'000)) << "the generator did not finish";
    const std::string errors = generator.readAllStandardError().toStdString();
    // A crash is reported before the exit code is looked at.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit) << errors;
    // With the font missing, the output could not match the shipped set, so the test is skipped
    // rather than failed.
    if (generator.exitCode() == GeneratorMissingFont)
        GTEST_SKIP() << "cannot compare with the shipped set: " << errors;
    ASSERT_EQ(generator.exitCode(), 0) << errors;

    const fs::path generated = output.path().toStdString();
    // Only extra files are checked here; a missing one reads as empty and fails the byte
    // comparison below.
    ASSERT_EQ(Difference(FilesIn(generated), AllFileNames()), std::vector<std::string>{}) << "unexpected";
    for (const std::string& name : AllFileNames())
        EXPECT_TRUE(ReadBytes(generated / name) == ReadBytes(ShippedFolder / name))
            << name << " differs from the shipped file";
}

} // namespace
