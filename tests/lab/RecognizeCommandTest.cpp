// quelvara-lab recognize: the computer's choice over a seeded set of poses,
// its report, its samples as CSV and its plot.

#include "LabProcess.h"
#include "images/ImageSet.h"
#include "sample/PoseWalks.h"
#include "lab/RecognitionPlot.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "sample/SampleRenderer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <map>
#include <regex>
#include <set>

namespace {

// One data row of the recognize command's CSV; the margin stays text because it is empty when a
// sample gets no choice.
struct CsvRow {
    int object = 0;
    Pose pose;
    int chosen = 0;
    std::string margin;
};

// Returns the data rows, each holding the five fields in header order; a row with another field
// count is reported as a failure and skipped, and an empty file gives no rows.
std::vector<CsvRow> ReadCsv(const std::string& fileName)
{
    QFile file(QString::fromStdString(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
    const std::vector<std::string> lines = LinesOf(file.readAll().toStdString());
    std::vector<CsvRow> rows;
    if (lines.empty()) {
        ADD_FAILURE() << "empty CSV";
        return rows;
    }
    // The header fixes the field order that the row built below relies on.
    EXPECT_EQ(lines[0], "object,angle,scale_step,chosen,margin");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = FieldsOf(lines[i], ',');
        if (fields.size() != 5) {
            ADD_FAILURE() << lines[i];
            continue;
        }
        rows.push_back({std::stoi(fields[0]), {std::stoi(fields[1]), std::stoi(fields[2])}, std::stoi(fields[3]),
                        fields[4]});
    }
    return rows;
}

// The game's view of one sample, measured as its computer's move measures
// it: the sample drawn on white, every candidate measured anew and compared
// in ObjectIndex order.
struct GameChoice {
    // Object index of the choice, -1 until one is set.
    int chosen = -1;
    // Lead of the best other candidate over the chosen one's value.
    float margin = 0;
};

// The sample is rendered from source's pixels at the width and height of walked, then compared
// with every candidate; values is filled in object order, so values[object] belongs to
// candidates[object].
GameChoice ChoiceAsTheGameMakesIt(const TBitmap& source, const TBitmap& walked, Pose pose,
                                  const std::vector<std::unique_ptr<TBitmap>>& candidates)
{
    TBitmap sample;
    sample.SetSize(SampleSize, SampleSize);
    // Every pixel starts as BackgroundColor, the white the sample is drawn on.
    FillView(sample.MutableView(), BackgroundColor);
    RenderPose(source.View(), walked.Width(), walked.Height(), pose.angle, ScaleOfStep(pose.scaleStep),
               sample.MutableView(), BackgroundColor);
    const ShapeMoments measured = ComputeShapeMoments(sample.View());
    ComputerChoice choice;
    std::vector<float> values;
    for (int object = 0; object < ObjectCount; ++object) {
        values.push_back(ComputeFarkKareToplam(measured, ComputeShapeMoments(candidates[object]->View())));
        choice.Consider(ObjectRowOf(object), ObjectColumnOf(object), values.back());
    }
    GameChoice result;
    // The choice holds a row and column; ObjectIndexOf turns them back into the object index the
    // CSV uses.
    result.chosen = ObjectIndexOf(choice.Row(), choice.Column());
    float runnerUp = ComputerChoice::NoChoiceValue;
    // Only the chosen index is skipped, so another object with the same value makes the margin
    // exactly zero.
    for (int object = 0; object < ObjectCount; ++object)
        if (object != result.chosen)
            runnerUp = std::min(runnerUp, values[object]);
    result.margin = runnerUp - values[result.chosen];
    return result;
}

// Images are pushed in object order, so the vector index is the object index that
// ChoiceAsTheGameMakesIt uses for candidates.
std::vector<std::unique_ptr<TBitmap>> LoadShipped(const char* prefix)
{
    std::vector<std::unique_ptr<TBitmap>> images;
    for (int object = 0; object < ObjectCount; ++object) {
        images.push_back(std::make_unique<TBitmap>());
        LoadObjectImage(*images.back(), ShippedImage(ImageFileName(prefix, ObjectRowOf(object), ObjectColumnOf(object))));
    }
    return images;
}

// Each test gets its own temporary folder, removed with the fixture; Path names a file inside it.
class LabRecognize : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    QTemporaryDir dir;
};

// Times samples against Arial candidates fail often, so both kinds of
// choice are checked: every row is the object, pose and choice the game
// makes, with the runner-up's lead to the bit.
TEST_F(LabRecognize, ChoosesAsTheGameOnASeededPoseSet)
{
    constexpr int Poses = 3;
    constexpr int Seed = 5;
    const LabRun run = RunLabProgram({"recognize", "--letters", "--times", "--images", ShippedImages(), "--poses",
                                      std::to_string(Poses), "--seed", std::to_string(Seed), "--csv", Path("s.csv")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Standard error is captured here, not a terminal, so any output on it would be a fault of the
    // run.
    EXPECT_EQ(run.err, "") << "no progress bar when standard error is no terminal";
    const std::vector<CsvRow> rows = ReadCsv(Path("s.csv"));
    ASSERT_EQ(rows.size(), std::size_t(ObjectCount * Poses));

    const auto arial = LoadShipped("arial_");
    const auto times = LoadShipped("times_");
    const std::vector<Pose> poses = RandomPoses(Poses, Seed);
    int wrong = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        // Rows are grouped by object, all poses of one object before the next: with 3 poses, row 7
        // is object 2 at poses[1].
        const int object = int(i) / Poses;
        SCOPED_TRACE(::testing::Message() << "object " << object << " pose " << row.pose.angle << "/" << row.pose.scaleStep);
        EXPECT_EQ(row.object, object);
        EXPECT_EQ(row.pose, poses[i % Poses]);
        // The Times image gives the sample, the Arial image of the same object gives the
        // dimensions it is rendered at, and the Arial images are the candidates.
        const GameChoice game = ChoiceAsTheGameMakesIt(*times[object], *arial[object], row.pose, arial);
        EXPECT_EQ(row.chosen, game.chosen);
        // Comparing the float bits demands that the CSV's margin text reads back to exactly the
        // margin computed here, not merely a close value.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::strtof(row.margin.c_str(), nullptr)),
                  std::bit_cast<std::uint32_t>(game.margin));
        wrong += row.chosen != object;
    }
    // Both bounds together make sure the seeded set tests wrong and right choices alike.
    EXPECT_GT(wrong, 0) << "the set holds wrong choices too";
    EXPECT_LT(wrong, int(rows.size()));

    // The report counts what the rows hold.
    const int right = int(rows.size()) - wrong;
    // The report's accuracy line must carry the right count and total the rows give.
    EXPECT_NE(run.out.find("(" + std::to_string(right) + " of " + std::to_string(rows.size()) + " samples)"),
              std::string::npos)
        << run.out;
}

// Only --threads differs between the three runs, so the report and the CSV must be byte for byte
// the same whatever the thread count.
TEST_F(LabRecognize, TheNumberOfThreadsChangesNothing)
{
    std::vector<std::string> outputs;
    std::vector<QByteArray> csvs;
    for (const char* threads : {"1", "2", "3"}) {
        const std::string csv = Path(std::string("t") + threads + ".csv");
        const LabRun run = RunLabProgram({"recognize", "--letters", "--images", ShippedImages(), "--poses", "20",
                                          "--seed", "9", "--threads", threads, "--csv", csv});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        outputs.push_back(run.out);
        QFile file(QString::fromStdString(csv));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        csvs.push_back(file.readAll());
    }
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
    EXPECT_EQ(csvs[1], csvs[0]);
    EXPECT_EQ(csvs[2], csvs[0]);
}

// A CSV of many chunks (about 200 KB, written a part at a time) holds every
// sample once, in order, each row whole.
TEST_F(LabRecognize, CsvOfManyChunksHoldsEverySampleOnceInOrder)
{
    constexpr int Poses = 300;
    constexpr int Seed = 4;
    const LabRun run = RunLabProgram({"recognize", "--images", ShippedImages(), "--poses", std::to_string(Poses),
                                      "--seed", std::to_string(Seed), "--csv", Path("m.csv")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    QFile file(QString::fromStdString(Path("m.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A floor of 128 KiB makes sure the run wrote enough for the CSV to be written in several
    // parts.
    ASSERT_GT(bytes.size(), 2 * 64 * 1024);
    // A final newline means the last row was written whole.
    EXPECT_TRUE(bytes.endsWith('\n'));

    const std::vector<CsvRow> rows = ReadCsv(Path("m.csv"));
    ASSERT_EQ(rows.size(), std::size_t(ObjectCount * Poses));
    const std::vector<Pose> poses = RandomPoses(Poses, Seed);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are counted from 1 after the header; the first wrong row stops the check.
        ASSERT_EQ(rows[i].object, int(i) / Poses) << "row " << i + 1;
        ASSERT_EQ(rows[i].pose, poses[i % Poses]) << "row " << i + 1;
        // With the shipped images every sample is expected to get a choice, so -1 may not appear
        // here.
        ASSERT_TRUE(rows[i].chosen >= 0 && rows[i].chosen < ObjectCount) << "row " << i + 1;
        ASSERT_FALSE(rows[i].margin.empty()) << "row " << i + 1;
    }
}

// The report gives the accuracy overall and per object, where each object
// fails, and the confusions, all agreeing with the samples.
TEST_F(LabRecognize, ReportAgreesWithTheSamples)
{
    // No --seed is given, so the report must name the default seed.
    const LabRun run = RunLabProgram({"recognize", "--letters", "--times", "--images", ShippedImages(), "--poses",
                                      "10", "--csv", Path("r.csv")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<CsvRow> rows = ReadCsv(Path("r.csv"));
    // right counts right choices per object; confusions holds only wrong choices, keyed by
    // (object, chosen).
    std::array<int, ObjectCount> right{};
    std::map<std::pair<int, int>, int> confusions;
    for (const CsvRow& row : rows) {
        right[row.object] += row.chosen == row.object;
        if (row.chosen != row.object)
            ++confusions[{row.object, row.chosen}];
    }
    EXPECT_NE(run.out.find("seed 1)"), std::string::npos) << "the default seed is said";
    for (int object = 0; object < ObjectCount; ++object) {
        // "13 K kedi   <right>   10   <accuracy>  <fails at>"
        const std::regex line("(^|\\n)" + std::to_string(object) + " \\S+ \\S+ +(\\d+) +10 +[0-9.]+% +([^\\n]*)");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(run.out, match, line)) << object;
        EXPECT_EQ(std::stoi(match[2]), right[object]) << object;
        // The failure text is '-' exactly when all 10 samples of the object are right.
        EXPECT_EQ(match[3] == "-", right[object] == 10) << object << ": " << match[3];
    }
    // The most frequent confusion comes first, with its count.
    const auto most = std::max_element(confusions.begin(), confusions.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // The seedless run of Times letters is expected to hold at least one confusion.
    ASSERT_NE(most, confusions.end());
    const std::size_t listed = run.out.find("most frequent confusions");
    ASSERT_NE(listed, std::string::npos);
    const std::regex first("\\n  (\\d+) \\S+ \\S+ +-> (\\d+) \\S+ \\S+ +(\\d+) ");
    std::smatch match;
    // Searching only after the heading keeps the per-object lines from matching the entry pattern.
    const std::string tail = run.out.substr(listed);
    ASSERT_TRUE(std::regex_search(tail, match, first)) << tail;
    const std::pair<int, int> listedFirst(std::stoi(match[1]), std::stoi(match[2]));
    EXPECT_EQ(confusions[listedFirst], most->second);
    EXPECT_EQ(std::stoi(match[3]), most->second);
}

// The plot shows every sample at its pose in its object's map, green when
// right and red when wrong; the poses not sampled stay grey.
TEST_F(LabRecognize, PlotMapsEverySampleAtItsPose)
{
    const LabRun run = RunLabProgram({"recognize", "--letters", "--times", "--images", ShippedImages(), "--poses",
                                      "40", "--seed", "3", "--csv", Path("p.csv"), "--plot", Path("p.png")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const QImage plot(QString::fromStdString(Path("p.png")));
    ASSERT_FALSE(plot.isNull());
    std::set<std::pair<int, int>> sampled;
    int wrong = 0;
    for (const CsvRow& row : ReadCsv(Path("p.csv"))) {
        // PosePixel gives one pixel for each object and pose, inside that object's map, and it
        // must lie within the image.
        const QPoint at = PosePixel(row.object, row.pose);
        ASSERT_TRUE(plot.rect().contains(at));
        EXPECT_EQ(plot.pixel(at), row.chosen == row.object ? RightPoseColor : WrongPoseColor)
            << row.object << " " << row.pose.angle << "/" << row.pose.scaleStep;
        sampled.insert({row.object, PoseIndexOf(row.pose)});
        wrong += row.chosen != row.object;
    }
    EXPECT_GT(wrong, 0);
    int unsampledChecked = 0;
    // Every 97th pose index is tried, which keeps the loop short; unsampledChecked shows that some
    // unsampled pose was in fact found and checked.
    for (int object = 0; object < ObjectCount; ++object)
        for (int index = 0; index < PoseCount(); index += 97)
            if (!sampled.count({object, index})) {
                EXPECT_EQ(plot.pixel(PosePixel(object, PoseAt(index))), UnsampledPoseColor);
                ++unsampledChecked;
            }
    EXPECT_GT(unsampledChecked, 0);
    // The maps do not overlap one another.
    for (int a = 0; a < ObjectCount; ++a)
        for (int b = a + 1; b < ObjectCount; ++b)
            EXPECT_FALSE(PoseMapRect(a).intersects(PoseMapRect(b))) << a << " " << b;
}

// The plot's texts stand where they belong: the title, the legend, each
// object's name beside its row and above its column, the count in every cell
// that is not zero (and nothing in the others), each pose map's title and
// its angle and scale axes. The SVG holds the same texts as text.
TEST_F(LabRecognize, PlotShowsItsTexts)
{
    // The two runs differ only in the plot's file name; neither gives --seed, so both draw the
    // same samples and the SVG must carry the accuracy the PNG run reports.
    const std::vector<std::string> arguments{"recognize", "--letters", "--times", "--images", ShippedImages(),
                                             "--poses", "20", "--csv", Path("t.csv")};
    std::vector<std::string> png = arguments, svg = arguments;
    png.insert(png.end(), {"--plot", Path("t.png")});
    svg.insert(svg.end(), {"--plot", Path("t.svg")});
    const LabRun pngRun = RunLabProgram(png);
    ASSERT_EQ(pngRun.exitStatus, 0) << pngRun.err;
    const QImage plot(QString::fromStdString(Path("t.png")));
    ASSERT_FALSE(plot.isNull());

    // Text is drawn in a near-black grey; nothing else in the plot is that dark.
    const auto darkPixels = [&plot](const QRect& rect) {
        int dark = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                dark += qGray(plot.pixel(x, y)) < 0x60;
        return dark;
    };
    // SomeText is the least count of dark pixels taken to be text; larger texts must reach
    // multiples of it.
    constexpr int SomeText = 12;
    EXPECT_GT(darkPixels(TitleRect()), 40 * SomeText);
    EXPECT_GT(darkPixels(LegendRect()), 10 * SomeText);
    for (int object = 0; object < ObjectCount; ++object) {
        SCOPED_TRACE(object);
        EXPECT_GT(darkPixels(RowLabelRect(object)), SomeText);
        EXPECT_GT(darkPixels(ColumnLabelRect(object)), SomeText);
        EXPECT_GT(darkPixels(PoseMapTitleRect(object)), SomeText);
        EXPECT_GT(darkPixels(AngleAxisRect(object)), 5 * SomeText);
        EXPECT_GT(darkPixels(ScaleAxisRect(object)), 3 * SomeText);
    }

    std::map<std::pair<int, int>, int> counts;
    for (const CsvRow& row : ReadCsv(Path("t.csv")))
        ++counts[{row.object, row.chosen}];
    int written = 0;
    for (int object = 0; object < ObjectCount; ++object)
        for (int chosen = 0; chosen < ObjectCount; ++chosen) {
            // The fill is read from the first pixel inside the lines, and marked counts every
            // pixel that differs from it.
            const QRect cell = CellRect(object, chosen).adjusted(1, 1, -1, -1); // inside the grid lines
            const QRgb fill = plot.pixel(cell.topLeft());
            int marked = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    marked += plot.pixel(x, y) != fill;
            // A cell with a count, right choices on the diagonal included, must show text; a cell
            // without one must be plain PlotBackground.
            if (counts.count({object, chosen})) {
                EXPECT_GT(marked, SomeText) << object << " -> " << chosen;
                ++written;
            } else {
                EXPECT_EQ(fill, PlotBackground) << object << " -> " << chosen;
                EXPECT_EQ(marked, 0) << object << " -> " << chosen;
            }
        }
    // At most ObjectCount cells can be right-choice cells, so a larger count proves that confusion
    // cells were written too.
    EXPECT_GT(written, ObjectCount);

    const LabRun svgRun = RunLabProgram(svg);
    ASSERT_EQ(svgRun.exitStatus, 0) << svgRun.err;
    QFile file(QString::fromStdString(Path("t.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const std::smatch accuracy = [&] {
        std::smatch match;
        // 600 samples are the 20 poses of every object.
        std::regex_search(pngRun.out, match, std::regex("accuracy: (\\S+) \\((\\d+) of 600 samples\\)"));
        return match;
    }();
    // Three parts, the whole match and its two groups, exist only when the accuracy line was
    // found.
    ASSERT_EQ(accuracy.size(), 3u) << pngRun.out;
    // The '>' and '<' around a label make it match only as the whole content of a text element,
    // not as part of some other number.
    for (const std::string& expected :
         std::vector<std::string>{"<svg", "Recognition of Times letters against Arial candidates", accuracy[1].str(),
                                  ">13 K kedi<", ">359<", ">1.49<", ">0.71<", "pose not sampled"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// An image set of the test's own, copied from the shipped one and changed.
class LabRecognizeOwnSet : public LabRecognize {
protected:
    // Copies the shipped images of one prefix, all ObjectCount of them, into the test's folder
    // under their own names.
    void CopyShipped(const char* prefix)
    {
        for (int object = 0; object < ObjectCount; ++object) {
            const std::string name = ImageFileName(prefix, ObjectRowOf(object), ObjectColumnOf(object));
            ASSERT_TRUE(QFile::copy(QString::fromStdString(ShippedImage(name)), QString::fromStdString(Path(name))));
        }
    }

    // The copied file is removed and written anew as an all-white BMP of the image size.
    void MakeWhite(const std::string& name)
    {
        QImage white(ImageWidth, ImageHeight, QImage::Format_RGB888);
        white.fill(Qt::white);
        QFile::remove(QString::fromStdString(Path(name)));
        ASSERT_TRUE(white.save(QString::fromStdString(Path(name)), "BMP"));
    }
};

// A candidate without shape cannot be compared with, and a sample drawn from
// a white Times letter has nothing to measure.
TEST_F(LabRecognizeOwnSet, ACandidateWithoutShapeIsFailedWorkNamingIt)
{
    // The white candidate must end the run with status 1 before any report, naming its file on
    // standard error.
    CopyShipped("resim_");
    MakeWhite("resim_2_2.bmp");
    const LabRun run = RunLabProgram({"recognize", "--images", dir.path().toStdString(), "--poses", "1"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("resim_2_2.bmp"), std::string::npos) << run.err;
}

TEST_F(LabRecognizeOwnSet, ASampleWithoutShapeGetsNoChoiceAndCountsWrong)
{
    // The white Times image is object 3's sample source; its two poses give the two samples
    // without a shape pixel.
    CopyShipped("arial_");
    CopyShipped("times_");
    MakeWhite("times_0_3.bmp");
    const LabRun run = RunLabProgram({"recognize", "--letters", "--times", "--images", dir.path().toStdString(),
                                      "--poses", "2", "--csv", Path("w.csv")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("samples without a shape pixel (no choice, counted wrong): 2\n"), std::string::npos)
        << run.out;
    int withoutChoice = 0;
    for (const CsvRow& row : ReadCsv(Path("w.csv"))) {
        // Only object 3's samples lack a choice; they are written with chosen -1 and an empty
        // margin.
        EXPECT_EQ(row.chosen == -1, row.object == 3) << row.object;
        if (row.chosen == -1) {
            EXPECT_EQ(row.margin, "");
            ++withoutChoice;
        }
    }
    EXPECT_EQ(withoutChoice, 2);
}

TEST_F(LabRecognize, RefusesWrongCommandLines)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    // A refused command line ends with status 2, unlike failed work, which ends with 1; the
    // messages show --poses allowed from 1 to 19800 and --seed from 0 to 2147483647.
    const Case cases[] = {
        {{}, "--poses"},
        {{"--poses", "5", "--all-poses"}, "--poses"},
        {{"--all-poses", "--seed", "3"}, "--seed"},
        {{"--poses", "0"}, "--poses"},
        {{"--poses", "19801"}, "--poses"},
        // A whole number too large for the program's integers is one all the same.
        {{"--poses", "1000000000000"}, "--poses 1000000000000 is out of range (a whole number from 1 to 19800)"},
        {{"--poses", "5", "--seed", "99999999999"},
         "--seed 99999999999 is out of range (a whole number from 0 to 2147483647)"},
        {{"--poses", "12x"}, "--poses '12x' is not a whole number (a whole number from 1 to 19800)"},
        {{"--poses", "5", "--seed", "-1"}, "--seed"},
        {{"--poses", "5", "--threads", "0"}, "--threads"},
        {{"--poses", "5", "--times"}, "--letters"},
        {{"--poses", "5", "--csv"}, "--csv"},
        {{"--poses", "5", "--all"}, "--all"},
    };
    for (const Case& c : cases) {
        // Each case starts from a valid recognize with the shipped images, so only the listed
        // arguments can be at fault.
        std::vector<std::string> arguments{"recognize", "--images", ShippedImages()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

// The names file of an image set that is a named pipe is named, not waited
// on for ever.
TEST_F(LabRecognizeOwnSet, ANamesFileThatIsNoRegularFileIsNamed)
{
    CopyShipped("resim_");
    // Opening a named pipe for reading blocks until a writer comes, so the names file must be
    // refused with status 1 and its path named.
    ASSERT_EQ(mkfifo(Path("nesneler.txt").c_str(), 0600), 0);
    const LabRun run = RunLabProgram({"recognize", "--images", dir.path().toStdString(), "--poses", "1"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(Path("nesneler.txt") + ": not a regular file"), std::string::npos) << run.err;
}

// A file that cannot be written is found out before the long work starts.
TEST_F(LabRecognize, AnOutputThatCannotBeWrittenFailsBeforeTheRun)
{
    // The same unwritable target in a missing folder is tried for each option, with --all-poses
    // asking for the full run; the refusal, with status 1, an empty standard output and the path
    // named, must come first.
    for (const char* option : {"--csv", "--plot"}) {
        const std::string target = Path("no/such/folder/out.png");
        const LabRun run = RunLabProgram({"recognize", "--images", ShippedImages(), "--all-poses", option, target});
        EXPECT_EQ(run.exitStatus, 1) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    }
}

} // namespace
