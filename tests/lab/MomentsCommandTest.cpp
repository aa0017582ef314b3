// quelvara-lab moments: the game's own measurements of image files, printed
// so that every 32-bit value reads back exactly.

#include "LabProcess.h"
#include "images/ImageSet.h"
#include "lab/MomentsCommand.h"
#include "platform/graphics/BitmapFile.h"
#include "recognition/Moments.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>

namespace {

constexpr int MomentsFieldCount = 18; // the file name and 17 values

std::vector<float> FloatsOf(const ShapeMoments& m)
{
    // The order here must match the order of the printed columns after the pixel count, since the
    // read-back floats are compared with this vector position by position.
    return {m.centroidX, m.centroidY, m.eta02, m.eta11, m.eta20, m.eta03, m.eta12, m.eta21, m.eta30,
            m.phi1,      m.phi2,      m.phi3,  m.phi4,  m.phi5,  m.phi6,  m.phi7};
}

std::vector<std::uint32_t> BitsOf(const std::vector<float>& values)
{
    // Comparing bit patterns instead of floats makes the check exact: -0.0f and 0.0f differ here,
    // though they compare equal as floats.
    std::vector<std::uint32_t> bits;
    for (float value : values)
        bits.push_back(std::bit_cast<std::uint32_t>(value));
    return bits;
}

// A printed line read back: the pixel count and the floats as strtof gives them.
struct ReadBack {
    std::string file;
    std::int32_t pixelCount = 0;
    std::vector<float> floats;
};

ReadBack ReadLine(const std::string& line)
{
    // Splits on tabs only, so a line with the wrong number of fields fails here and returns an
    // empty ReadBack (pixel count 0, no floats), which makes the caller's later comparisons fail
    // as well.
    const std::vector<std::string> fields = FieldsOf(line, '\t');
    ReadBack back;
    if (fields.size() != MomentsFieldCount) {
        ADD_FAILURE() << "a line of " << fields.size() << " fields: " << line;
        return back;
    }
    back.file = fields[0];
    // std::stoi throws on a field that does not start with a number, which ends the test with an
    // error rather than a plain failure.
    back.pixelCount = std::stoi(fields[1]);
    for (std::size_t i = 2; i < fields.size(); ++i) {
        char* end = nullptr;
        // Requiring end to reach the terminating NUL means strtof must take the whole field, so a
        // value printed with trailing characters fails.
        back.floats.push_back(std::strtof(fields[i].c_str(), &end));
        EXPECT_EQ(*end, '\0') << fields[i];
    }
    return back;
}

ShapeMoments GameMeasurement(const std::string& fileName)
{
    // The game's own loader and measurement serve as the reference that the lab's printed values
    // are checked against.
    TBitmap image;
    LoadObjectImage(image, fileName);
    return ComputeShapeMoments(image.View());
}

std::vector<std::string> ShippedImageNames()
{
    std::vector<std::string> names;
    // Three prefixes times ObjectCount objects, each mapped to its row and column to build the
    // shipped file name.
    for (const char* prefix : {"resim_", "arial_", "times_"})
        for (int object = 0; object < ObjectCount; ++object)
            names.push_back(ImageFileName(prefix, ObjectRowOf(object), ObjectColumnOf(object)));
    return names;
}

TEST(LabMoments, AgreesBitForBitWithTheGameOnEveryShippedImage)
{
    std::vector<std::string> arguments{"moments"};
    for (const std::string& name : ShippedImageNames())
        arguments.push_back(ShippedImage(name));
    const LabRun run = RunLabProgram(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = LinesOf(run.out);
    // arguments[0] is "moments", and it lines up with the header, so line i of the output belongs
    // to arguments[i]; this is why the loop below can use the same index for both.
    ASSERT_EQ(lines.size(), arguments.size()) << "a header and a line per file";
    EXPECT_EQ(lines[0], MomentsHeader());
    EXPECT_EQ(FieldsOf(lines[0], '\t').size(), std::size_t(MomentsFieldCount));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(arguments[i]);
        const ReadBack back = ReadLine(lines[i]);
        const ShapeMoments game = GameMeasurement(arguments[i]);
        EXPECT_EQ(back.file, arguments[i]);
        EXPECT_EQ(back.pixelCount, game.pixelCount);
        EXPECT_EQ(BitsOf(back.floats), BitsOf(FloatsOf(game)));
    }
}

// Every float the record can hold, printed and read back, is the same 32-bit
// value: the awkward ones by name, then many drawn at random.
TEST(LabMoments, PrintedFloatsReadBackToTheSameBits)
{
    // Values whose shortest decimal form is easy to get wrong: neighbours one ulp apart, the
    // largest, the smallest normal and denormal, and negative zero, whose sign must survive
    // printing.
    std::vector<float> values{0.1f,
                              std::nextafter(0.1f, 1.0f),
                              1.0f / 3,
                              std::nextafter(1.0f, 2.0f),
                              16777215.0f,
                              FLT_MAX,
                              FLT_MIN,
                              FLT_TRUE_MIN, // the smallest denormal
                              -0.0f,
                              -2.47606636e-07f,
                              8.589973e9f};
    // A fixed seed keeps the random values the same from run to run, so a failure can be repeated.
    std::mt19937 engine(20240611);
    // Drawing raw 32-bit patterns covers every exponent, denormals included; infinities and NaNs
    // are dropped because the check is for finite values. The total is a multiple of 16, so the
    // loop below fills whole records.
    while (values.size() < 16 * 1000) {
        const float value = std::bit_cast<float>(std::uint32_t(engine()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Each pass fills the 16 float fields of one record from 16 consecutive values, prints it and
    // reads it back.
    for (std::size_t first = 0; first < values.size(); first += 16) {
        ShapeMoments m;
        float* fields[] = {&m.centroidX, &m.centroidY, &m.eta02, &m.eta11, &m.eta20, &m.eta03, &m.eta12, &m.eta21,
                           &m.eta30,     &m.phi1,      &m.phi2,  &m.phi3,  &m.phi4,  &m.phi5,  &m.phi6,  &m.phi7};
        for (std::size_t k = 0; k < 16; ++k)
            *fields[k] = values[first + k];
        const ReadBack back = ReadLine(MomentsLine("x", m));
        ASSERT_EQ(BitsOf(back.floats), BitsOf(FloatsOf(m))) << MomentsLine("x", m);
    }
}

class LabMomentsFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    // The temporary directory and the files written into it are removed with the fixture.
    QTemporaryDir dir;
};

// A shape of black pixels and one half-covered red one, on transparency in a
// PNG and on white in a BMP: transparency is background, the blended pixel
// shape, so both measure alike.
TEST_F(LabMomentsFiles, PngTransparencyIsBackgroundAsWhiteIsInABmp)
{
    constexpr int Width = 23;
    constexpr int Height = 17;
    QImage png(Width, Height, QImage::Format_ARGB32);
    png.fill(Qt::transparent); // stored as 0x00000000: black unless laid on white
    QImage bmp(Width, Height, QImage::Format_RGB888);
    bmp.fill(Qt::white);
    // Rows 3 to 11, starting at x = 2 + y / 3 and ending at 14: three rows of 12, three of 11 and
    // three of 10 give 99 pixels, and the red pixel below makes 100.
    int shapePixels = 0;
    for (int y = 3; y < 12; ++y)
        for (int x = 2 + y / 3; x < 15; ++x, ++shapePixels) {
            png.setPixel(x, y, qRgba(0, 0, 0, 255));
            bmp.setPixel(x, y, qRgb(0, 0, 0));
        }
    // Red at alpha 128 laid on white gives 255 - 255 * 128 / 255 = 127 in green and blue, so the
    // BMP pixel is the PNG pixel composited on white, and it is expected to count as shape.
    png.setPixel(20, 15, qRgba(255, 0, 0, 128));
    bmp.setPixel(20, 15, qRgb(255, 127, 127));
    ++shapePixels;
    ASSERT_TRUE(png.save(QString::fromStdString(Path("shape.png")), "PNG"));
    ASSERT_TRUE(bmp.save(QString::fromStdString(Path("shape.bmp")), "BMP"));

    const LabRun run = RunLabProgram({"moments", Path("shape.png"), Path("shape.bmp")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const ReadBack fromPng = ReadLine(lines[1]);
    const ReadBack fromBmp = ReadLine(lines[2]);
    EXPECT_EQ(fromPng.pixelCount, shapePixels);
    EXPECT_EQ(fromPng.pixelCount, fromBmp.pixelCount);
    EXPECT_EQ(BitsOf(fromPng.floats), BitsOf(fromBmp.floats));
}

// Files that cannot be measured are named on standard error; the others are
// still measured, in order, and the exit status says something failed.
TEST_F(LabMomentsFiles, AFileThatCannotBeReadIsNamedAndTheOthersAreDone)
{
    // An all-white image has no shape pixel, so it is refused with that message rather than
    // measured.
    QImage white(10, 10, QImage::Format_RGB888);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(QString::fromStdString(Path("white.bmp")), "BMP"));
    {
        std::ofstream text(Path("notes.bmp"));
        text << "not an image\n";
    }
    const std::string picture = ShippedImage("resim_1_2.bmp");
    const std::string letter = ShippedImage("times_4_5.bmp");
    const LabRun run =
        RunLabProgram({"moments", Path("missing.bmp"), picture, Path("notes.bmp"), Path("white.bmp"), letter});
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(ReadLine(lines[1]).file, picture);
    EXPECT_EQ(ReadLine(lines[2]).file, letter);
    const std::vector<std::string> errors = LinesOf(run.err);
    ASSERT_EQ(errors.size(), 3u) << run.err;
    EXPECT_NE(errors[0].find(Path("missing.bmp")), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(Path("notes.bmp")), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find(Path("white.bmp")), std::string::npos) << errors[2];
    EXPECT_NE(errors[2].find("no shape pixel"), std::string::npos) << errors[2];
}

// PNG chunks carry a CRC-32 of their type and data.
std::uint32_t Crc32(const QByteArray& bytes)
{
    // Bit-at-a-time reflected CRC-32 as PNG uses it: start at all ones, finish with the
    // complement.
    std::uint32_t crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Special files, files too large and files cut short are each refused at
// once, named, and the other files are still done.
TEST_F(LabMomentsFiles, BadImageFilesAreRefusedAtOnceAndTheOthersAreDone)
{
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::black);
    const QString pngPath = QString::fromStdString(Path("small.png"));
    ASSERT_TRUE(small.save(pngPath, "PNG"));
    QByteArray png;
    {
        QFile file(pngPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    // The header chunk after the signature: length, "IHDR", width, height, ..., CRC.
    constexpr int HeaderChunkType = 12;
    constexpr int HeaderChunkData = 16;
    QByteArray manyPixels = png;
    // PNG stores width and height as big-endian 32-bit values, width at offset 16 and height at
    // 20.
    manyPixels.replace(HeaderChunkData, 8, QByteArray("\x00\x00\x10\x01\x00\x00\x10\x00", 8)); // 4097 x 4096
    // The chunk CRC covers the 4-byte type and the 13 bytes of IHDR data, so it must be recomputed
    // after the size is changed, or the file would fail as corrupt instead of as too many pixels.
    const std::uint32_t crc = Crc32(manyPixels.mid(HeaderChunkType, 4 + 13));
    // The CRC follows the 13 data bytes, at offset 29, written big-endian.
    for (int i = 0; i < 4; ++i)
        manyPixels[HeaderChunkData + 13 + i] = char(crc >> (24 - 8 * i));
    const auto write = [&](const std::string& name, const QByteArray& bytes) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    };
    const std::string pipe = Path("pipe.png");
    // A named pipe with no writer; the expected result is a refusal with the open message, not a
    // run that waits on the pipe.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = write("huge.png", png);
    // Extends the valid PNG with zero bytes to one past the limit, so only its size can cause the
    // refusal.
    ASSERT_EQ(truncate(huge.c_str(), off_t(MaxImageFileBytes + 1)), 0);

    const std::pair<std::string, std::string> cases[] = {
        {pipe, "Cannot open file " + pipe},
        {"/dev/zero", "Cannot open file /dev/zero"},
        {huge, huge + ": larger than the largest image file read (68157440 bytes)"},
        {write("many.png", manyPixels), Path("many.png") + ": 4097 x 4096 pixels, more than the largest image read (16777216 pixels)"},
        // The PNG library's own word on it is part of the lab's message.
        {write("cut.png", png.left(png.size() - 20)),
         Path("cut.png") + ": not a readable PNG image (libpng error: Read Error)"},
    };
    std::vector<std::string> arguments = {"moments"};
    for (const auto& [file, message] : cases)
        arguments.push_back(file);
    // The one good file goes last; its 4 x 3 black pixels are all shape, hence a pixel count of
    // 12.
    arguments.push_back(pngPath.toStdString());
    const LabRun run = RunLabProgram(arguments);
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(ReadLine(lines[1]).pixelCount, 12);
    // Every line is the lab's own: none of the image library's comes first.
    const std::vector<std::string> errors = LinesOf(run.err);
    // Exactly one line per bad file, each carrying the program's prefix, so no line from the image
    // library may be printed first.
    ASSERT_EQ(errors.size(), std::size(cases)) << run.err;
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], "quelvara-lab moments: " + cases[i].second);
}

TEST(LabMoments, WithoutFilesOrWithAnUnknownOptionItIsBadUsage)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"moments"}, std::vector<std::string>{"moments", "--scale", ShippedImage("resim_0_0.bmp")}}) {
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

} // namespace
