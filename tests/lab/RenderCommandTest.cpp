// quelvara-lab render: one sample written as a 24-bit BMP file, and the
// command lines it refuses.

#include "LabProcess.h"
#include "images/ImageDirectory.h"
#include "images/ImageSet.h"
#include "lab/RenderCommand.h"
#include "platform/graphics/SysUtils.h"
#include "sample/SampleRenderer.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Byte offsets in a BMP file: the 14-byte file header is followed by the info header, whose width
// (4 bytes) sits at 18, height (4 bytes) at 22 and bit count (2 bytes) at 28.
constexpr int BmpBitCountOffset = 28;
constexpr int BmpWidthOffset = 18;
constexpr int BmpHeightOffset = 22;

// Reads size bytes from offset as a little-endian number, going from the highest byte down and
// shifting each one in, so the bit-count bytes 0x18, 0x00 at 28 give 24; the uint8_t cast stops a
// signed char from filling the high bits with ones.
int LittleEndianAt(const QByteArray& bytes, int offset, int size)
{
    int value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[offset + i]);
    return value;
}

// Each test gets its own temporary directory; Path joins a name onto it and Exists checks for that
// file, so outputs of one test never meet another's.
class LabRender : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
    QTemporaryDir dir;
};

// The file is a 24-bit BMP of the sample and reads back to the very pixels
// the lab drew, in each of the three kinds of sample.
TEST_F(LabRender, WritesTheSampleAsA24BitBmp)
{
    // modeOptions are appended to the command line, while mode, object and pose also drive the
    // in-process render the file is compared with.
    struct Case {
        std::vector<std::string> modeOptions;
        ObjectMode mode;
        int object;
        Pose pose;
    };
    // One case per kind of sample; the first passes no mode option, so pictures are the default.
    // 359 and 54 are the highest angle and scale step, as 360 and 55 are refused below.
    const Case cases[] = {
        {{}, ObjectMode::Pictures, 13, {215, 25}},
        {{"--letters"}, ObjectMode::ArialLetters, 0, {90, 0}},
        {{"--letters", "--times"}, ObjectMode::TimesLetters, 29, {359, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeTitle(c.mode));
        std::vector<std::string> arguments{"render",        "--object",   std::to_string(c.object),
                                           "--angle",       std::to_string(c.pose.angle),
                                           "--scale-step",  std::to_string(c.pose.scaleStep),
                                           "--images",      ShippedImages(),
                                           "-o",            Path("sample.bmp")};
        // The mode options come after -o, so the command takes options in any order.
        arguments.insert(arguments.end(), c.modeOptions.begin(), c.modeOptions.end());
        const LabRun run = RunLabProgram(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // A successful render prints nothing on either stream.
        EXPECT_EQ(run.out + run.err, "");

        QFile file(QString::fromStdString(Path("sample.bmp")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The header must reach past the two bit-count bytes at 28 and 29 before they are read.
        ASSERT_GT(bytes.size(), BmpBitCountOffset + 2);
        // A positive height here also rules out a top-down file, which BMP stores with a negative
        // height.
        EXPECT_EQ(LittleEndianAt(bytes, BmpBitCountOffset, 2), 24);
        EXPECT_EQ(LittleEndianAt(bytes, BmpWidthOffset, 4), SampleSize);
        EXPECT_EQ(LittleEndianAt(bytes, BmpHeightOffset, 4), SampleSize);

        // Reading the file back and comparing it with a render made here from the same image set
        // and pose checks every pixel, not just the header.
        TBitmap written;
        written.LoadFromFile(Path("sample.bmp"));
        const ImageSet images = LoadModeImages(c.mode, ShippedImages());
        EXPECT_EQ(PixelsOf(written), PixelsOf(*RenderSampleImage(images, c.mode, c.object, c.pose)));
    }
}

// Without --images the game's lookup finds the set in the working directory.
TEST_F(LabRender, FindsTheImageSetInTheWorkingDirectory)
{
    // The shared arguments end at "-o", so each run appends its own output path; the second run
    // also gives --images after it.
    const std::vector<std::string> pose{"render", "--object", "7", "--angle", "33", "--scale-step", "40", "-o"};
    std::vector<std::string> found = pose;
    found.push_back(Path("found.bmp"));
    std::vector<std::string> given = pose;
    given.insert(given.end(), {Path("given.bmp"), "--images", ShippedImages()});
    // The first run's working directory is the shipped set; equal pixels show the lookup loaded
    // that same set.
    ASSERT_EQ(RunLabProgram(found, ShippedImages()).exitStatus, 0);
    ASSERT_EQ(RunLabProgram(given).exitStatus, 0);
    TBitmap a;
    TBitmap b;
    a.LoadFromFile(Path("found.bmp"));
    b.LoadFromFile(Path("given.bmp"));
    EXPECT_EQ(PixelsOf(a), PixelsOf(b));
}

TEST_F(LabRender, WithoutAnImageSetItFailsNamingWhatIsMissing)
{
    // An empty directory given, and none found by the lookup.
    const LabRun given = RunLabProgram({"render", "--object", "0", "--angle", "0", "--scale-step", "0", "--images",
                                        dir.path().toStdString(), "-o", Path("out.bmp")});
    // Failed work exits with 1, apart from the 2 of a wrong command line.
    EXPECT_EQ(given.exitStatus, 1);
    // The message names the full path of the image file that is missing from the given directory.
    EXPECT_NE(given.err.find(Path("resim_0_0.bmp")), std::string::npos) << given.err;
    EXPECT_FALSE(Exists("out.bmp"));

    // The lookup half needs no set to be found; an installed set would let the run succeed, so the
    // test is skipped.
    if (FileExists(InstalledImageDirectory() + "/resim_0_0.bmp"))
        GTEST_SKIP() << "an image set is installed at " << InstalledImageDirectory();
    // No --images, and the empty directory as working directory: the message points the user to
    // --images.
    const LabRun looked = RunLabProgram(
        {"render", "--object", "0", "--angle", "0", "--scale-step", "0", "-o", Path("out.bmp")}, dir.path().toStdString());
    EXPECT_EQ(looked.exitStatus, 1);
    EXPECT_NE(looked.err.find("--images"), std::string::npos) << looked.err;
    EXPECT_FALSE(Exists("out.bmp"));
}

TEST_F(LabRender, AFileThatCannotBeWrittenIsFailedWork)
{
    // The folders in the output path do not exist, so writing fails after the sample is drawn; the
    // message names that path.
    const LabRun run = RunLabProgram({"render", "--object", "0", "--angle", "0", "--scale-step", "0", "--images",
                                      ShippedImages(), "-o", Path("no/such/folder/out.bmp")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("no/such/folder/out.bmp"), std::string::npos) << run.err;
}

// Each wrong command line is refused with a message naming what is wrong,
// before any file is read or written.
TEST_F(LabRender, RefusesArgumentsOutOfRangeOrMissing)
{
    struct Case {
        std::vector<std::string> arguments; // after the command
        std::string named;                  // the message names this
    };
    // The cases show the rules: object 0 to 29, angle 0 to 359, scale step 0 to 54, and whole
    // numbers only. Each of the three options is required. --times needs --letters, which takes no
    // value. An unknown option or a stray word is named, and so is an option left without a value.
    const Case cases[] = {
        {{"--object", "30", "--angle", "0", "--scale-step", "0"}, "--object"},
        {{"--object", "-1", "--angle", "0", "--scale-step", "0"}, "--object"},
        {{"--object", "1x", "--angle", "0", "--scale-step", "0"}, "--object"},
        {{"--object", "0", "--angle", "360", "--scale-step", "0"}, "--angle"},
        {{"--object", "0", "--angle", "-1", "--scale-step", "0"}, "--angle"},
        {{"--object", "0", "--angle", "0", "--scale-step", "55"}, "--scale-step"},
        {{"--object", "0", "--angle", "0", "--scale-step", ""}, "--scale-step"},
        {{"--angle", "0", "--scale-step", "0"}, "--object"},
        {{"--object", "0", "--scale-step", "0"}, "--angle"},
        {{"--object", "0", "--angle", "0"}, "--scale-step"},
        {{"--object", "0", "--angle", "0", "--scale-step", "0", "--times"}, "--letters"},
        {{"--object", "0", "--angle", "0", "--scale-step", "0", "--letters=yes"}, "--letters"},
        {{"--object", "0", "--angle", "0", "--scale-step", "0", "--mirror"}, "--mirror"},
        {{"--object", "0", "--angle", "0", "--scale-step", "0", "extra"}, "extra"},
        {{"--object", "0", "--angle", "0", "--scale-step"}, "--scale-step"},
    };
    for (const Case& c : cases) {
        // A valid image set and output come first, so the only fault is in the case's arguments;
        // status 2 with no out.bmp shows the refusal comes before any writing.
        std::vector<std::string> arguments{"render", "--images", ShippedImages(), "-o", Path("out.bmp")};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_FALSE(Exists("out.bmp"));
    }
    // Without -o there is nowhere to write, and the refusal names "-o".
    const LabRun noOutput =
        RunLabProgram({"render", "--object", "0", "--angle", "0", "--scale-step", "0", "--images", ShippedImages()});
    EXPECT_EQ(noOutput.exitStatus, 2);
    EXPECT_NE(noOutput.err.find("-o"), std::string::npos) << noOutput.err;
}

} // namespace
