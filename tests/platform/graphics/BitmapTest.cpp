// Bitmaps: their size and white new pixels, the byte order of their rows, and
// loading BMP files, good and bad, written by the tests into a temporary
// directory.

#include "platform/PixelChecks.h"
#include "support/AddressSpace.h"

#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Graphics.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The pixels of the fixture images, row 0 at the top, in the 0x00BBGGRR form.
constexpr int FixtureWidth = 3; // rows of 9 bytes, padded to 12 in a 24-bit file
constexpr int FixtureHeight = 2;
const std::vector<std::vector<TColor>> FixturePixels = {
    {0x0000FF, 0x00FF00, 0xFF0000}, // red, green, blue
    {0x123456, 0xFFFFFF, 0x000000},
};

void PutLittleEndian(QByteArray& data, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data.append(char((value >> (8 * i)) & 0xFF));
}

enum class RowOrder { BottomUp, TopDown };

// A Windows BMP file with a 40-byte info header and uncompressed rows of 8
// (palette), 24 or 32 bits per pixel.
QByteArray EncodeBmp(const std::vector<std::vector<TColor>>& pixels, int bitsPerPixel, RowOrder order)
{
    const int height = int(pixels.size());
    const int width = int(pixels.front().size());
    std::vector<TColor> palette;
    if (bitsPerPixel == 8)
        for (const auto& row : pixels)
            palette.insert(palette.end(), row.begin(), row.end());
    const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    const int pixelOffset = 14 + 40 + 4 * int(palette.size());
    QByteArray data;
    data.append("BM");
    PutLittleEndian(data, pixelOffset + rowBytes * height, 4);
    PutLittleEndian(data, 0, 4);
    PutLittleEndian(data, pixelOffset, 4);
    PutLittleEndian(data, 40, 4);
    PutLittleEndian(data, std::uint32_t(width), 4);
    PutLittleEndian(data, std::uint32_t(order == RowOrder::TopDown ? -height : height), 4);
    PutLittleEndian(data, 1, 2);
    PutLittleEndian(data, std::uint32_t(bitsPerPixel), 2);
    PutLittleEndian(data, 0, 4); // uncompressed
    PutLittleEndian(data, std::uint32_t(rowBytes * height), 4);
    PutLittleEndian(data, 2835, 4);
    PutLittleEndian(data, 2835, 4);
    PutLittleEndian(data, std::uint32_t(palette.size()), 4);
    PutLittleEndian(data, 0, 4);
    for (TColor colour : palette) {
        data.append(char(BlueOf(colour)));
        data.append(char(GreenOf(colour)));
        data.append(char(RedOf(colour)));
        data.append('\0');
    }
    for (int i = 0; i < height; ++i) {
        const int y = order == RowOrder::TopDown ? i : height - 1 - i;
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            const TColor colour = pixels[y][x];
            if (bitsPerPixel == 8) {
                row.append(char(y * width + x));
                continue;
            }
            row.append(char(BlueOf(colour)));
            row.append(char(GreenOf(colour)));
            row.append(char(RedOf(colour)));
            if (bitsPerPixel == 32)
                row.append('\0'); // unused byte, not an alpha value
        }
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        data.append(row);
    }
    return data;
}

// Any BMP layout: the header size, depth, compression, channel masks, palette
// and the pixel bytes as the file stores them, bottom row first unless
// topDown. The pixels are 3 wide and 2 high.
constexpr std::uint32_t RunLength8Compression = 1;
constexpr std::uint32_t RunLength4Compression = 2;
constexpr std::uint32_t BitFieldsCompression = 3;

struct BmpSpec {
    int headerSize = 40;
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> masks = {}; // red, green, blue (and alpha), after a 40-byte header or inside a longer one
    std::vector<TColor> palette = {};
    QByteArray pixels = {};
    bool topDown = false;
};

QByteArray BuildBmp(const BmpSpec& spec)
{
    constexpr int Width = 3;
    constexpr int Height = 2;
    QByteArray header;
    PutLittleEndian(header, std::uint32_t(spec.headerSize), 4);
    if (spec.headerSize == 12) {
        PutLittleEndian(header, Width, 2);
        PutLittleEndian(header, Height, 2);
        PutLittleEndian(header, 1, 2);
        PutLittleEndian(header, std::uint32_t(spec.bitCount), 2);
    } else {
        PutLittleEndian(header, Width, 4);
        PutLittleEndian(header, std::uint32_t(spec.topDown ? -Height : Height), 4);
        PutLittleEndian(header, 1, 2);
        PutLittleEndian(header, std::uint32_t(spec.bitCount), 2);
        PutLittleEndian(header, spec.compression, 4);
        PutLittleEndian(header, std::uint32_t(spec.pixels.size()), 4);
        PutLittleEndian(header, 2835, 4);
        PutLittleEndian(header, 2835, 4);
        PutLittleEndian(header, std::uint32_t(spec.palette.size()), 4);
        PutLittleEndian(header, 0, 4);
        for (std::uint32_t mask : spec.masks)
            PutLittleEndian(header, mask, 4);
        if (spec.headerSize > 40 && header.size() < spec.headerSize)
            header.append(QByteArray(spec.headerSize - header.size(), '\0'));
    }
    for (TColor colour : spec.palette) {
        header.append(char(BlueOf(colour)));
        header.append(char(GreenOf(colour)));
        header.append(char(RedOf(colour)));
        if (spec.headerSize != 12)
            header.append('\0');
    }
    QByteArray data("BM");
    const int pixelOffset = 14 + int(header.size());
    PutLittleEndian(data, std::uint32_t(pixelOffset + spec.pixels.size()), 4);
    PutLittleEndian(data, 0, 4);
    PutLittleEndian(data, std::uint32_t(pixelOffset), 4);
    return data + header + spec.pixels;
}

QByteArray Hex(const char* bytes) { return QByteArray::fromHex(bytes); }

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Teal = 0x563412; // 0x00BBGGRR: red 0x12, green 0x34, blue 0x56
constexpr TColor Olive = 0x0A0B0C;

// Palette indices 0 1 2 on the top row, 3 0 1 on the bottom one.
BmpSpec RunLength8Case()
{
    return {.bitCount = 8,
            .compression = RunLength8Compression,
            .palette = {White, Black, Teal, Olive},
            // bottom: 3 indices as they stand, padded; top: three runs of one; the closing code
            .pixels = Hex("0003030001000000" "010001010102" "0001")};
}

// An 8-bit run-length file of any size, grey palette entry i = (i, i, i),
// with the given codes as its pixel stream.
QByteArray RunLength8File(int width, int height, const QByteArray& stream)
{
    std::vector<TColor> greys;
    for (int i = 0; i < 256; ++i)
        greys.push_back(TColor(i * 0x010101));
    QByteArray file = BuildBmp({.bitCount = 8, .compression = RunLength8Compression, .palette = greys, .pixels = stream});
    QByteArray size;
    PutLittleEndian(size, std::uint32_t(width), 4);
    PutLittleEndian(size, std::uint32_t(height), 4);
    return file.replace(18, 8, size);
}

// The size of the game's images, for files that claim it.
constexpr int ImageWidthForRuns = 100;
constexpr int ImageHeightForRuns = 80;

class BitmapFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const QByteArray& content)
    {
        const QString path = dir_.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return path.toStdString();
    }

    std::string PathOf(const std::string& name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir dir_;
};

// The message of the exception that loading raises, or "" when it loads.
std::string LoadError(const std::string& path)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(path);
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

} // namespace

TEST(BitmapTest, NewBitmapIsEmpty)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
}

TEST(BitmapTest, GivingAnEmptyBitmapASizeInEitherOrderMakesItWhite)
{
    for (const bool widthFirst : {true, false}) {
        TBitmap bitmap;
        if (widthFirst) {
            bitmap.SetWidth(5);
            bitmap.SetHeight(4);
        } else {
            bitmap.SetHeight(4);
            bitmap.SetWidth(5);
        }
        ASSERT_EQ(bitmap.Width(), 5);
        ASSERT_EQ(bitmap.Height(), 4);
        EXPECT_TRUE(PixelsFollow(bitmap, [](int, int) { return clWhite; })) << "width first: " << widthFirst;
    }
}

TEST(BitmapTest, ResizingKeepsThePixelsThatStayAndMakesNewOnesWhite)
{
    constexpr int Width = 4;
    constexpr int Height = 3;
    struct Case {
        std::vector<std::pair<int, int>> sizes; // width, height applied in turn
        int keptWidth;
        int keptHeight;
    };
    const Case cases[] = {
        {{{6, 5}}, Width, Height},
        {{{2, 2}}, 2, 2},
        {{{2, 2}, {Width, Height}}, 2, 2}, // what was cut off does not come back
        {{{0, Height}, {Width, Height}}, 0, 0},
        {{{Width, 0}, {Width, Height}}, 0, 0},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        Paint(bitmap, Width, Height, Pattern);
        for (auto [width, height] : c.sizes) {
            bitmap.SetWidth(width);
            bitmap.SetHeight(height);
        }
        ASSERT_EQ(bitmap.Width(), c.sizes.back().first);
        ASSERT_EQ(bitmap.Height(), c.sizes.back().second);
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) {
            return x < c.keptWidth && y < c.keptHeight ? Pattern(x, y) : clWhite;
        })) << "last size " << c.sizes.back().first << " x " << c.sizes.back().second;
    }
}

TEST_F(BitmapFiles, LoadedRowsReadBlueGreenRedWithRowZeroAtTheTop)
{
    struct Case {
        const char* name;
        int bitsPerPixel;
        RowOrder order;
    };
    const Case cases[] = {
        {"24-bit bottom-up.bmp", 24, RowOrder::BottomUp},
        {"24-bit top-down.bmp", 24, RowOrder::TopDown},
        {"8-bit palette.bmp", 8, RowOrder::BottomUp},
        {"32-bit.bmp", 32, RowOrder::BottomUp},
    };
    // The expected bytes, written out rather than computed.
    const std::uint8_t top[] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00};
    const std::uint8_t bottom[] = {0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00};
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.LoadFromFile(Write(c.name, EncodeBmp(FixturePixels, c.bitsPerPixel, c.order)));
        ASSERT_EQ(bitmap.Width(), FixtureWidth) << c.name;
        ASSERT_EQ(bitmap.Height(), FixtureHeight) << c.name;
        EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
        EXPECT_EQ(std::vector<std::uint8_t>(bitmap.ScanLine(0), bitmap.ScanLine(0) + 9),
                  std::vector<std::uint8_t>(std::begin(top), std::end(top)))
            << c.name;
        EXPECT_EQ(std::vector<std::uint8_t>(bitmap.ScanLine(1), bitmap.ScanLine(1) + 9),
                  std::vector<std::uint8_t>(std::begin(bottom), std::end(bottom)))
            << c.name;
        for (int y = 0; y < FixtureHeight; ++y)
            for (int x = 0; x < FixtureWidth; ++x)
                EXPECT_EQ(bitmap.Canvas()->Pixels(x, y), FixturePixels[y][x]) << c.name << " at " << x << ", " << y;
    }
}

TEST_F(BitmapFiles, LoadingReplacesThePixelsAndSizeTheBitmapHad)
{
    TBitmap bitmap;
    Paint(bitmap, 7, 9, Pattern);
    bitmap.LoadFromFile(Write("small.bmp", EncodeBmp(FixturePixels, 24, RowOrder::BottomUp)));
    EXPECT_EQ(bitmap.Width(), FixtureWidth);
    EXPECT_EQ(bitmap.Height(), FixtureHeight);
    EXPECT_TRUE(PixelsFollow(bitmap, [](int x, int y) { return FixturePixels[y][x]; }));
}

TEST_F(BitmapFiles, AFileThatCannotBeOpenedIsNamedInTheError)
{
    const std::string paths[] = {
        PathOf("missing.bmp"),
        PathOf("görüntü_yok.bmp"),
        dir_.path().toStdString(), // a directory
        "",
    };
    for (const std::string& path : paths)
        EXPECT_EQ(LoadError(path), "Cannot open file " + path);
}

TEST_F(BitmapFiles, DataThatIsNoValidBitmapIsRejected)
{
    const QByteArray good = EncodeBmp(FixturePixels, 24, RowOrder::BottomUp);

    QByteArray randomBytes;
    std::mt19937 generator(20240611);
    for (int i = 0; i < 400; ++i)
        randomBytes.append(char(generator() & 0xFF));
    randomBytes[0] = 'Q'; // not the BMP signature

    QByteArray signatureThenNoise = randomBytes;
    signatureThenNoise[0] = 'B';
    signatureThenNoise[1] = 'M';

    QByteArray png;
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir_.filePath("picture.png");
        ASSERT_TRUE(image.save(path, "PNG"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }

    // The header announces 30000 x 30000 pixels; the file holds six.
    QByteArray hugeDimensions = good;
    hugeDimensions.replace(18, 8, QByteArray("\x30\x75\x00\x00\x30\x75\x00\x00", 8));

    // An info header size that wraps around when the file header is added.
    QByteArray wrappingHeaderSize = good.left(26);
    wrappingHeaderSize.replace(14, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));

    // A 54-byte file claiming 2^31 - 1 by 2^31 pixels of 65535 bits each.
    QByteArray overflowingLayout = good.left(54);
    overflowingLayout.replace(18, 12, QByteArray("\xFF\xFF\xFF\x7F\x00\x00\x00\x80\x01\x00\xFF\xFF", 12));

    // 4097 x 4096: within the signed range, beyond the pixel limit.
    QByteArray beyondPixelLimit = good;
    beyondPixelLimit.replace(18, 8, QByteArray("\x01\x10\x00\x00\x00\x10\x00\x00", 8));

    const BmpSpec sixteenBitMasks{.bitCount = 16, .compression = BitFieldsCompression, .masks = {0xF800, 0x07E0, 0x001F}};
    BmpSpec runLength = RunLength8Case();
    QByteArray runLengthCutShort = BuildBmp(runLength);
    runLengthCutShort.chop(2); // the closing code
    runLength.topDown = true;
    const QByteArray runLengthTopDown = BuildBmp(runLength);

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty.bmp", QByteArray()},
        {"signature only.bmp", QByteArray("BM")},
        {"file header only.bmp", good.left(14)},
        {"headers without pixels.bmp", good.left(54)},
        {"last row cut short.bmp", good.left(good.size() - 5)},
        {"png renamed.bmp", png},
        {"random bytes.bmp", randomBytes},
        {"signature then noise.bmp", signatureThenNoise},
        {"dimensions beyond the data.bmp", hugeDimensions},
        {"wrapping header size.bmp", wrappingHeaderSize},
        {"dimensions near 2^31, huge bit count.bmp", overflowingLayout},
        {"more pixels than the limit.bmp", beyondPixelLimit},
        {"palette cut short.bmp", EncodeBmp(FixturePixels, 8, RowOrder::BottomUp).left(54 + 10)},
        {"masks cut short.bmp", BuildBmp(sixteenBitMasks).left(60)},
        {"run-length stream cut short.bmp", runLengthCutShort},
        {"run-length rows top-down.bmp", runLengthTopDown},
    };
    for (const auto& [name, content] : cases)
        EXPECT_EQ(LoadError(Write(name, content)), "Bitmap image is not valid") << name;
}

TEST_F(BitmapFiles, EveryDepthGivesExactlyTheColoursItHolds)
{
    // Each image holds white, black and two other colours, in the order of
    // RunLength8Case; where a depth cannot hold those two, others it can.
    struct Case {
        const char* name;
        BmpSpec spec;
        TColor third;
        TColor fourth;
    };
    const std::vector<TColor> palette = {White, Black, Teal, Olive};
    std::vector<TColor> fullPalette = palette;
    fullPalette.resize(256, Black);
    const Case cases[] = {
        // 1 bit: the second pair is white and black again.
        {"1-bit palette", {.bitCount = 1, .palette = {White, Black}, .pixels = Hex("A0000000" "40000000")}, White, Black},
        {"4-bit palette", {.bitCount = 4, .palette = palette, .pixels = Hex("30100000" "01200000")}, Teal, Olive},
        {"8-bit palette", {.bitCount = 8, .palette = palette, .pixels = Hex("03000100" "00010200")}, Teal, Olive},
        // the oldest header gives no count: its palette has all 256 entries
        {"8-bit, oldest header", {.headerSize = 12, .bitCount = 8, .palette = fullPalette, .pixels = Hex("03000100" "00010200")},
         Teal, Olive},
        {"8-bit run-length", RunLength8Case(), Teal, Olive},
        // bottom: 3 indices as they stand in 2 bytes; top: a run of 2 alternating 0 and 1, a run of one 2
        {"4-bit run-length",
         {.bitCount = 4, .compression = RunLength4Compression, .palette = palette,
          .pixels = Hex("000330100000" "020101200001")},
         Teal, Olive},
        // 5 bits red, green, blue: 16 is 132, 1 is 8, 31 is 255
        {"16-bit 5-5-5", {.bitCount = 16, .pixels = Hex("E003FF7F00000000" "FF7F00003F400000")}, 0xFF0884, 0x00FF00},
        // 5, 6, 5 bits: green 32 of 63 is 130
        {"16-bit 5-6-5 masks",
         {.bitCount = 16, .compression = BitFieldsCompression, .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = Hex("E007FFFF00000000" "FFFF000001840000")},
         0x088284, 0x00FF00},
        {"16-bit 5-6-5 masks in a longer header",
         {.headerSize = 56, .bitCount = 16, .compression = BitFieldsCompression, .masks = {0xF800, 0x07E0, 0x001F, 0},
          .pixels = Hex("E007FFFF00000000" "FFFF000001840000")},
         0x088284, 0x00FF00},
        {"24-bit, oldest header", {.headerSize = 12, .pixels = Hex("0A0B0CFFFFFF000000000000" "FFFFFF000000563412000000")},
         Teal, Olive},
        // the fourth byte is no alpha: 0x80 changes nothing
        {"32-bit", {.bitCount = 32, .pixels = Hex("0A0B0C80FFFFFF8000000080" "FFFFFF8000000080563412FF")}, Teal, Olive},
        // alpha 0 everywhere: the colours stay as they are, not laid on anything
        {"32-bit with an alpha mask",
         {.headerSize = 108, .bitCount = 32, .compression = BitFieldsCompression,
          .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
          .pixels = Hex("0A0B0C00FFFFFF0000000000" "FFFFFF000000000056341200")},
         Teal, Olive},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        const std::string path = Write(std::string(c.name) + ".bmp", BuildBmp(c.spec));
        ASSERT_EQ(LoadError(path), "") << c.name;
        bitmap.LoadFromFile(path);
        ASSERT_EQ(bitmap.Width(), 3) << c.name;
        ASSERT_EQ(bitmap.Height(), 2) << c.name;
        const TColor expected[2][3] = {{White, Black, c.third}, {c.fourth, White, Black}};
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) { return expected[y][x]; })) << c.name;
    }
}

TEST_F(BitmapFiles, SpecialFilesAreRefusedAtOnceWithoutBeingRead)
{
    // A named pipe with no writer would block a plain open; the devices
    // would be read without end.
    const std::string pipe = PathOf("resim_3_2.bmp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/null"),
                                    std::string("/dev/urandom")})
        EXPECT_EQ(LoadError(path), "Cannot open file " + path);
}

TEST_F(BitmapFiles, AFileLargerThanAnyImageIsRefusedFromItsSize)
{
    // Valid headers for a small image, then holes up to one byte past the
    // limit: refused before it is read, without taking memory for it.
    const std::string path = Write("huge.bmp", EncodeBmp(FixturePixels, 24, RowOrder::BottomUp));
    ASSERT_EQ(truncate(path.c_str(), off_t(MaxImageFileBytes + 1)), 0);
    EXPECT_EQ(LoadError(path), "Bitmap image is not valid");
    ASSERT_EQ(truncate(path.c_str(), off_t(MaxImageFileBytes)), 0);
    EXPECT_EQ(LoadError(path), "") << "trailing bytes within the limit are allowed";
}

// A run or a string of indices stops at the row's end: nothing of it is drawn
// beyond, and the rows after it take their own codes.
TEST_F(BitmapFiles, RunLengthCodesStopAtTheRowsEnd)
{
    const std::vector<TColor> palette = {White, Black, Teal, Olive};
    struct Case {
        const char* name;
        BmpSpec spec;
        TColor expected[2][3]; // top row, then bottom row
    };
    const Case cases[] = {
        // bottom: a run of 200 of index 1, then the row's end; top: 3 of index 2
        {"8-bit run beyond the row",
         {.bitCount = 8, .compression = RunLength8Compression, .palette = palette, .pixels = Hex("C8010000" "0302" "0001")},
         {{Teal, Teal, Teal}, {Black, Black, Black}}},
        // bottom: 7 alternating 2 and 3, then a move 5 right that leaves the row; top: 1 of index 3
        {"4-bit run beyond the row, then a move",
         {.bitCount = 4, .compression = RunLength4Compression, .palette = palette,
          .pixels = Hex("0723" "00020500" "0000" "0130" "0001")},
         {{Olive, White, White}, {Teal, Olive, Teal}}},
        // bottom: 5 indices as they stand (and a byte to pad), then a run that finds the row full
        {"8-bit string beyond the row",
         {.bitCount = 8, .compression = RunLength8Compression, .palette = palette,
          .pixels = Hex("00050302010302" "00" "0901" "0000" "0101" "0001")},
         {{Black, White, White}, {Olive, Teal, Black}}},
    };
    for (const Case& c : cases) {
        const std::string path = Write(std::string(c.name) + ".bmp", BuildBmp(c.spec));
        ASSERT_EQ(LoadError(path), "") << c.name;
        TBitmap bitmap;
        bitmap.LoadFromFile(path);
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) { return c.expected[y][x]; })) << c.name;
    }
}

// About 60 MB of runs of 255 (the most a file may hold is 65 MB): the rows
// hold 1 or 100 pixels, so nearly all of it draws nothing. Such a file is
// answered after one pass over its bytes, as any other: refused when its
// stream ends before its last row, read when a code ends the image.
TEST_F(BitmapFiles, AFileOfLongRunsIsDecodedInOnePassOverItsBytes)
{
    constexpr int Runs = 30'000'000;
    const QByteArray runs = QByteArray("\xFF\x01", 2).repeated(Runs);
    const QByteArray endOfImage = Hex("0001");
    constexpr TColor RunColour = 0x010101; // palette entry 1
    constexpr TColor Unreached = 0x000000; // palette entry 0
    struct Case {
        const char* name;
        int width;
        int height;
        bool endsTheImage;
    };
    const Case cases[] = {
        {"one pixel", 1, 1, false},
        {"one pixel, with the code that ends the image", 1, 1, true},
        {"100 x 80", ImageWidthForRuns, ImageHeightForRuns, false},
        {"100 x 80, with the code that ends the image", ImageWidthForRuns, ImageHeightForRuns, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("runs.bmp");
        {
            QFile file(QString::fromStdString(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(RunLength8File(c.width, c.height, QByteArray()));
            file.write(runs);
            if (c.endsTheImage)
                file.write(endOfImage);
            ASSERT_LT(file.size(), MaxImageFileBytes);
        }
        TBitmap bitmap;
        if (!c.endsTheImage) {
            // A one-pixel image is complete after its first run, but its
            // stream never ends its row.
            EXPECT_EQ(LoadError(path), "Bitmap image is not valid");
            continue;
        }
        bitmap.LoadFromFile(path);
        ASSERT_EQ(bitmap.Width(), c.width);
        ASSERT_EQ(bitmap.Height(), c.height);
        // The runs all fall on the bottom row; the rows above take entry 0.
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int, int y) { return y == c.height - 1 ? RunColour : Unreached; }));
    }
}

// The failing allocation is answered as the loader's error, naming the file;
// the bitmap keeps what it held. Each case runs in a fresh child process whose
// memory is cut short: first the decoded pixels find no room, then (with room
// for them) the bitmap's own.
TEST_F(BitmapFiles, AnImageThereIsNoMemoryForIsAnErrorNamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an address space without limit";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 1 KB that claims 4096 x 4096 pixels: 48 MB once decoded, and as much again in the bitmap.
    const std::string path = Write("large.bmp", RunLength8File(4096, 4096, Hex("0001")));
    constexpr long MegaByte = 1024L * 1024;
    struct Case {
        const char* what;
        long headroom;
        std::function<void(TBitmap&)> grow;
        std::string error; // a pattern
    };
    const Case cases[] = {
        {"loading, no room for the decoded pixels", 16 * MegaByte,
         [&](TBitmap& bitmap) { bitmap.LoadFromFile(path); }, "Not enough memory to read file .*/large\\.bmp"},
        {"loading, no room for the bitmap's pixels", 72 * MegaByte,
         [&](TBitmap& bitmap) { bitmap.LoadFromFile(path); }, "Not enough memory to read file .*/large\\.bmp"},
        {"giving it a size", 16 * MegaByte, [](TBitmap& bitmap) { bitmap.SetSize(4096, 4096); }, "std::bad_alloc"},
    };
    for (const Case& c : cases) {
        const auto growCutShort = [&] {
            TBitmap bitmap;
            Paint(bitmap, 7, 9, Pattern);
            if (!LimitAddressSpaceGrowth(c.headroom))
                std::_Exit(1);
            std::string error = "none";
            try {
                c.grow(bitmap);
            } catch (const ImageReadError& failure) {
                error = failure.Failure() == ImageReadFailure::NoMemory ? failure.Message() : "another failure";
            } catch (const std::bad_alloc& failure) {
                error = failure.what();
            }
            const bool kept = bitmap.Width() == 7 && bitmap.Height() == 9 && PixelsFollow(bitmap, Pattern);
            std::fprintf(stderr, "answer: %s; %s\n", error.c_str(), kept ? "kept its pixels" : "lost its pixels");
            std::_Exit(0);
        };
        EXPECT_EXIT(growCutShort(), ::testing::ExitedWithCode(0), "answer: " + c.error + "; kept its pixels")
            << c.what;
    }
}
