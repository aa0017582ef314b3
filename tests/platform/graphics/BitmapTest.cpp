// Bitmaps: their size and white new pixels, the byte order of their rows, and
// loading BMP files, good and bad, written by the tests into a temporary
// directory.

#include "platform/PixelChecks.h"

#include "platform/graphics/Exception.h"
#include "platform/graphics/Graphics.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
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
    };
    for (const auto& [name, content] : cases)
        EXPECT_EQ(LoadError(Write(name, content)), "Bitmap image is not valid") << name;
}
