// quelvara-lab with bad files and harsh conditions: outputs that cannot be
// written, interruptions, a full standard output, too little memory, odd file
// names and images too large for the game's exact sums.

#include "LabProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string OldContents = "the old file\n";

class LabFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream file(Path(name), std::ios::binary);
        file << bytes;
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(Path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // The names in the directory, byte for byte.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.push_back(entry.path().filename().native());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A one-row PNG of black pixels: its column sum is width * (width - 1) / 2.
    void WriteBlackRow(const std::string& name, int width) const
    {
        QImage row(width, 1, QImage::Format_RGB888);
        row.fill(Qt::black);
        ASSERT_TRUE(row.save(QString::fromStdString(Path(name)), "PNG"));
    }

    QTemporaryDir dir;
};

std::vector<std::string> RenderTo(const std::string& target)
{
    return {"render", "--object", "3", "--angle", "30", "--scale-step", "7", "--images", ShippedImages(), "-o",
            target};
}

std::vector<std::string> RecognizeTo(const std::string& option, const std::string& target, const char* poses = "3")
{
    return {"recognize", "--images", ShippedImages(), "--poses", poses, option, target};
}

// Each output is written in full or not at all: when writing fails part-way
// (here: the files may grow to 4 KiB only), the old file stays as it was, no
// temporary file is left, and the message says what failed and why.
TEST_F(LabFiles, AnOutputThatFailsPartWayLeavesTheOldFile)
{
    const struct Case {
        const char* what;
        std::string out;
        std::vector<std::string> arguments;
    } cases[] = {
        {"render -o", "out.bmp", RenderTo(Path("out.bmp"))},                           // a BMP of 120 KB
        {"recognize --csv", "out.csv", RecognizeTo("--csv", Path("out.csv"), "200")}, // 6000 rows
        {"recognize --plot", "out.png", RecognizeTo("--plot", Path("out.png"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.out, OldContents);
        const LabRun run = RunLabProgram(c.arguments, LabConditions{.fileSizeLimit = 4096});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find("cannot write " + Path(c.out) + ": File too large"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(c.out), OldContents);
        EXPECT_EQ(Names(), std::vector<std::string>{c.out});
        std::filesystem::remove(Path(c.out));
    }
}

// An output that cannot be made at all is found out before any work, naming
// the file and the reason.
TEST_F(LabFiles, AnOutputThatCannotBeCreatedIsNamedWithTheReason)
{
    for (const char* option : {"--csv", "--plot"}) {
        const LabRun run = RunLabProgram(RecognizeTo(option, Path("missing/out.png"), "19800"));
        EXPECT_EQ(run.exitStatus, 1) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_NE(run.err.find("cannot create " + Path("missing/out.png") + ": No such file or directory"),
                  std::string::npos)
            << run.err;
    }
    std::filesystem::create_directory(Path("folder.bmp"));
    const LabRun render = RunLabProgram(RenderTo(Path("folder.bmp")));
    EXPECT_EQ(render.exitStatus, 1);
    EXPECT_NE(render.err.find("cannot create " + Path("folder.bmp") + ": Is a directory"), std::string::npos)
        << render.err;
}

// A finished output replaces the old file, also through a symbolic link,
// which stays; a device is written as it is.
TEST_F(LabFiles, AFinishedOutputReplacesTheOldFile)
{
    WriteFile("out.bmp", OldContents);
    std::filesystem::create_symlink("out.bmp", Path("link.bmp"));
    for (const char* name : {"out.bmp", "link.bmp"}) {
        WriteFile("out.bmp", OldContents);
        const LabRun run = RunLabProgram(RenderTo(Path(name)));
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(QImage(QString::fromStdString(Path("out.bmp"))).size(), QSize(200, 200)) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(Path("link.bmp"))) << name;
        EXPECT_EQ(Names(), (std::vector<std::string>{"link.bmp", "out.bmp"})) << name;
    }

    const LabRun toDevice = RunLabProgram(RenderTo("/dev/null"));
    EXPECT_EQ(toDevice.exitStatus, 0) << toDevice.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// Two outputs of one run that name the same file, by any path, would leave
// only the last one written: the run is refused before any work.
TEST_F(LabFiles, TwoOutputsNamingTheSameFileAreRefused)
{
    WriteFile("c.csv", OldContents);
    std::filesystem::create_directory(Path("sub"));
    std::filesystem::create_symlink(Path("c.csv"), Path("link.csv"));
    const std::pair<std::string, std::string> cases[] = {
        {Path("c.csv"), Path("c.csv")},
        {Path("c.csv"), Path("sub/../c.csv")},
        {Path("link.csv"), Path("c.csv")},
        {Path("new.png"), Path("sub/../new.png")}, // not there yet
    };
    for (const auto& [csv, plot] : cases) {
        SCOPED_TRACE(csv + " and " + plot);
        const LabRun run =
            RunLabProgram({"recognize", "--images", ShippedImages(), "--poses", "1", "--csv", csv, "--plot", plot});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--csv and --plot name the same file"), std::string::npos) << run.err;
        EXPECT_TRUE(ReadFile("c.csv") == OldContents) << "c.csv was replaced";
        EXPECT_FALSE(std::filesystem::exists(Path("new.png")));
    }
}

// A picture is written in the format its name's ending says; a name with
// another ending, or none, is refused with the endings that are written,
// before any work. A device takes the command's first format.
TEST_F(LabFiles, APictureNameWithAnEndingThatIsNotWrittenIsRefused)
{
    const std::vector<std::string> explain = {"explain",     "--images", ShippedImages(), "--object", "3",
                                              "--angle",     "30",       "--scale-step",  "7",        "-o"};
    const std::vector<std::string> plot = {"recognize", "--images", ShippedImages(), "--poses", "1", "--plot"};
    const std::vector<std::string> render = RenderTo("");
    const auto with = [](std::vector<std::string> arguments, const std::string& target) {
        if (arguments.back().empty())
            arguments.pop_back();
        arguments.push_back(target);
        return arguments;
    };
    const struct Case {
        std::vector<std::string> arguments;
        std::string named; // the file and the endings; empty when it is written
    } cases[] = {
        {with(plot, Path("p.gif")), Path("p.gif") + ": a picture is written as .png or .svg"},
        {with(plot, Path("p")), Path("p") + ": a picture is written as .png or .svg"},
        {with(explain, Path("e.bmp")), Path("e.bmp") + ": a picture is written as .png"},
        {with(render, Path("r.png")), Path("r.png") + ": a picture is written as .bmp"},
        {with(plot, Path("p.PNG")), ""},
        {with(explain, Path("e.png")), ""},
        {with(plot, "/dev/null"), ""},
        {with(explain, "/dev/null"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const LabRun run = RunLabProgram(c.arguments);
        if (c.named.empty()) {
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(c.arguments.back()));
    }
    // What is written is what the ending says.
    EXPECT_EQ(QImageReader(QString::fromStdString(Path("p.PNG"))).format(), "png");
    EXPECT_EQ(QImageReader(QString::fromStdString(Path("e.png"))).format(), "png");
}

// Ctrl+C, a termination request, a hang-up or a quit in the middle of a long
// run stops it with the shell's status for the signal (128 + its number); the
// old outputs stay and nothing is left half-written. The first two come once
// the run has begun, the others as soon as the temporary outputs are there.
TEST_F(LabFiles, AnInterruptedRunLeavesTheOldOutputs)
{
    const auto temporaryOutputs = [this] { return Names().size() > 2; };
    const struct Case {
        int signalNumber;
        int exitStatus;
        std::function<bool()> signalWhen;
    } cases[] = {{SIGINT, 130, {}}, {SIGTERM, 143, {}}, {SIGHUP, 129, temporaryOutputs},
                 {SIGQUIT, 131, temporaryOutputs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signalNumber);
        WriteFile("samples.csv", OldContents);
        WriteFile("plot.png", OldContents);
        const LabRun run = RunLabProgram({"recognize", "--images", ShippedImages(), "--all-poses", "--csv",
                                          Path("samples.csv"), "--plot", Path("plot.png")},
                                         LabConditions{.signalNumber = c.signalNumber, .signalWhen = c.signalWhen});
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quelvara-lab recognize: interrupted\n");
        EXPECT_EQ(ReadFile("samples.csv"), OldContents);
        EXPECT_EQ(ReadFile("plot.png"), OldContents);
        EXPECT_EQ(Names(), (std::vector<std::string>{"plot.png", "samples.csv"}));
    }
}

// Also when the command's writing failed long before the end, the reason is
// given.
TEST_F(LabFiles, AStandardOutputThatCannotBeWrittenIsFailedWork)
{
    const std::vector<std::string> commands[] = {
        {"moments", ShippedImage("resim_0_0.bmp")},
        {"recognize", "--images", ShippedImages(), "--poses", "1"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        SCOPED_TRACE(arguments[0]);
        const LabRun run = RunLabProgram(arguments, LabConditions{.standardOutput = "/dev/full"});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "quelvara-lab: cannot write standard output: No space left on device\n");
    }
}

// An image too large for the memory there is: named, and the files after it
// are still measured.
TEST_F(LabFiles, MomentsGoesOnAfterAFileItHasNoMemoryFor)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an address space without limit";
#endif
    // 4096 x 4096 pixels, the most the lab reads: 2 MB as Qt reads it (a bit
    // a pixel), 64 MB laid on white and 48 MB as the game's 24-bit pixels, in
    // a small file. The address space is limited so that the first large
    // allocation fails: Qt's conversions on worker threads would wait forever
    // for a thread that cannot start.
    QImage large(4096, 4096, QImage::Format_Mono);
    large.fill(1);
    ASSERT_TRUE(large.save(QString::fromStdString(Path("large.png")), "PNG"));
    const std::string small = ShippedImage("resim_0_0.bmp");
    constexpr long MegaByte = 1024L * 1024;
    const LabRun run = RunLabProgram({"moments", Path("large.png"), small},
                                     LabConditions{.addressSpaceLimit = 100 * MegaByte,
                                                   // Qt's reader would refuse the image itself.
                                                   .environment = {"QT_IMAGEIO_MAXALLOC=1024"}});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find(Path("large.png") + ": not enough memory"), std::string::npos) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(FieldsOf(lines[1], '\t')[0], small);
}

// A small BMP that claims the most pixels read, 4096 x 4096: 48 MB once
// decoded and as much again as the game's bitmap. With too little memory for
// either, it is named and the file after it is still measured.
TEST_F(LabFiles, MomentsGoesOnAfterABmpItHasNoMemoryFor)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an address space without limit";
#endif
    std::string palette;
    for (int i = 0; i < 256; ++i)
        palette += std::string{char(i), char(i), char(i), '\0'};
    const std::string endOfImage("\x00\x01", 2);
    const auto little = [](std::uint32_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    constexpr std::uint32_t HeadersSize = 14 + 40;
    constexpr std::uint32_t Side = 4096;
    const std::uint32_t pixelOffset = HeadersSize + std::uint32_t(palette.size());
    const std::string bmp = "BM" + little(pixelOffset + 2) + little(0) + little(pixelOffset) + little(40) +
                            little(Side) + little(Side) + std::string("\x01\x00\x08\x00", 4) + little(1) +
                            little(2) + little(2835) + little(2835) + little(256) + little(0) + palette + endOfImage;
    WriteFile("large.bmp", bmp);
    const std::string small = ShippedImage("resim_0_0.bmp");
    constexpr long MegaByte = 1024L * 1024;
    for (const long limit : {100 * MegaByte, 120 * MegaByte, 135 * MegaByte, 150 * MegaByte}) {
        const LabRun run = RunLabProgram({"moments", Path("large.bmp"), small},
                                         LabConditions{.addressSpaceLimit = limit});
        EXPECT_EQ(run.exitStatus, 1) << limit / MegaByte << " MB: " << run.err;
        EXPECT_NE(run.err.find(Path("large.bmp") + ": not enough memory to read and measure it"), std::string::npos)
            << limit / MegaByte << " MB: " << run.err;
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 2u) << limit / MegaByte << " MB: " << run.out;
        EXPECT_EQ(FieldsOf(lines[1], '\t')[0], small);
    }
}

// Errors about an image name its file, also when they come from the game's
// loader, whose own message does not.
TEST_F(LabFiles, ErrorsAboutAnImageNameItsFile)
{
    QDir(dir.path()).mkdir("set");
    for (const QString& name : QDir(QString::fromStdString(ShippedImages())).entryList({"resim_*.bmp"}))
        ASSERT_TRUE(QFile::copy(QString::fromStdString(ShippedImages()) + "/" + name, dir.path() + "/set/" + name));
    const std::string damaged = Path("set/resim_2_3.bmp");
    QFile::remove(QString::fromStdString(damaged));
    WriteFile("set/resim_2_3.bmp", "BM not a bitmap at all");
    const std::vector<std::string> commands[] = {
        {"moments", damaged},
        {"render", "--object", "0", "--angle", "0", "--scale-step", "0", "--images", Path("set"), "-o", Path("o.bmp")},
        {"recognize", "--images", Path("set"), "--poses", "1"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 1) << arguments[0];
        EXPECT_NE(run.err.find(damaged + ": Bitmap image is not valid"), std::string::npos) << run.err;
    }
}

// A name that is not valid UTF-8 (here Latin-1 "é") is a name like any other.
TEST_F(LabFiles, FileNamesThatAreNotUtf8OpenLikeAnyOther)
{
    const std::string latin1 = "caf\xe9";
    std::filesystem::create_directory(Path(latin1));
    for (const char* name : {"resim_0_1.bmp", "arial_0_1.bmp"})
        std::filesystem::copy_file(ShippedImage(name), Path(latin1 + "/" + name));
    WriteBlackRow("row.png", 10);
    std::filesystem::rename(Path("row.png"), Path(latin1 + ".png"));

    const std::string bmp = Path(latin1 + "/resim_0_1.bmp");
    const LabRun moments = RunLabProgram({"moments", bmp, Path(latin1 + ".png")});
    ASSERT_EQ(moments.exitStatus, 0) << moments.err;
    const std::vector<std::string> lines = LinesOf(moments.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(FieldsOf(lines[1], '\t')[0], bmp);
    EXPECT_EQ(FieldsOf(lines[2], '\t')[1], "10");

    // An image directory and an output of such names.
    const std::string output = Path(latin1 + ".bmp");
    const LabRun render = RunLabProgram(
        {"render", "--object", "1", "--angle", "0", "--scale-step", "20", "--images", Path(latin1), "-o", output});
    EXPECT_EQ(render.exitStatus, 1); // only two of the files are there
    EXPECT_NE(render.err.find(Path(latin1 + "/resim_0_0.bmp")), std::string::npos) << render.err;
    for (int object = 0; object < 30; ++object) {
        const std::string name = "resim_" + std::to_string(object / 6) + "_" + std::to_string(object % 6) + ".bmp";
        std::filesystem::copy_file(ShippedImage(name), Path(latin1 + "/" + name),
                                   std::filesystem::copy_options::skip_existing);
    }
    const LabRun rendered = RunLabProgram(
        {"render", "--object", "1", "--angle", "0", "--scale-step", "20", "--images", Path(latin1), "-o", output});
    ASSERT_EQ(rendered.exitStatus, 0) << rendered.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(output));
}

// Beyond 2^24 the game's 32-bit sums round: the game's values are printed
// all the same, with a warning. Up to 2^24 itself every sum is exact. A row
// of w black pixels has the column sum w (w - 1) / 2, 16,776,528 for
// w = 5793; one more pixel in the row below, at column c, adds c to it, and
// c = 688 brings it to 2^24 exactly.
TEST_F(LabFiles, MomentsWarnsWhereTheGamesSumsAreNotExact)
{
    constexpr std::int64_t ExactLimit = std::int64_t{1} << 24;
    const struct Case {
        int rowWidth;
        int pixelBelow; // its column, or -1 for none
        bool warned;
    } cases[] = {{5793, -1, false}, {5793, 688, false}, {5793, 689, true}, {5794, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rowWidth << " and " << c.pixelBelow);
        const std::int64_t columnSum = std::int64_t(c.rowWidth) * (c.rowWidth - 1) / 2 + std::max(c.pixelBelow, 0);
        ASSERT_EQ(columnSum > ExactLimit, c.warned);
        QImage rows(c.rowWidth, 2, QImage::Format_RGB888);
        rows.fill(Qt::white);
        for (int x = 0; x < c.rowWidth; ++x)
            rows.setPixel(x, 0, qRgb(0, 0, 0));
        if (c.pixelBelow >= 0)
            rows.setPixel(c.pixelBelow, 1, qRgb(0, 0, 0));
        ASSERT_TRUE(rows.save(QString::fromStdString(Path("rows.png")), "PNG"));
        const LabRun run = RunLabProgram({"moments", Path("rows.png")});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(LinesOf(run.out).size(), 2u);
        EXPECT_EQ(run.err.find("warning: " + Path("rows.png")) != std::string::npos, c.warned) << run.err;
    }
}

} // namespace
