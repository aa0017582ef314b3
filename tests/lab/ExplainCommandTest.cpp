// quelvara-lab explain: its choice and margin are recognize's for the same
// pose, in every mode, right choices and wrong ones alike.

#include "LabProcess.h"
#include "images/Objects.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <regex>

namespace {

// A mode's name for the trace, and the options that select it on both commands.
struct Mode {
    const char* name;
    std::vector<std::string> options;
};

const Mode Modes[] = {
    {"pictures", {}},
    {"Arial letters", {"--letters"}},
    {"Times letters", {"--letters", "--times"}},
};

// Returns the first capture group, or "(missing)" when the pattern is absent, so the mismatch
// shows in the expectation's message.
std::string Match(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "(missing)";
}

TEST(LabExplain, AgreesWithRecognizeOnTheChoiceAndItsMargin)
{
    QTemporaryDir dir;
    const std::string csv = dir.path().toStdString() + "/samples.csv";
    const std::string picture = dir.path().toStdString() + "/why.png";
    int wrongExplained = 0;
    for (const Mode& mode : Modes) {
        SCOPED_TRACE(mode.name);
        // A fixed seed makes recognize write the same rows on every run.
        std::vector<std::string> recognize{"recognize", "--images", ShippedImages(), "--poses", "2", "--seed", "11",
                                           "--csv", csv};
        recognize.insert(recognize.end(), mode.options.begin(), mode.options.end());
        const LabRun run = RunLabProgram(recognize);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        QFile file(QString::fromStdString(csv));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::vector<std::string> lines = LinesOf(file.readAll().toStdString());

        // The first right and the first wrong choice of the mode, and one more.
        std::vector<std::vector<std::string>> rows;
        bool right = false, wrong = false;
        // Starts at 1 to skip the CSV header row.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> fields = FieldsOf(lines[i], ',');
            // Field 0 is the right object and field 3 the chosen one; fields 1 and 2 give the
            // angle and scale step, and field 4 the margin.
            const bool isRight = fields[0] == fields[3];
            // Picks the first right row, the first wrong row, and the middle row. With 9 lines,
            // the middle is i = 4, which may be picked even if it repeats a kind already seen.
            if ((isRight && !right) || (!isRight && !wrong) || i == lines.size() / 2) {
                rows.push_back(fields);
                (isRight ? right : wrong) = true;
            }
        }
        for (const std::vector<std::string>& fields : rows) {
            // The trace shows the object field's first word together with the pose.
            SCOPED_TRACE(FieldsOf(fields[0], ' ')[0] + " at " + fields[1] + "/" + fields[2]);
            std::vector<std::string> explain{"explain", "--images", ShippedImages(), "--object", fields[0],
                                             "--angle", fields[1], "--scale-step", fields[2], "-o", picture};
            explain.insert(explain.end(), mode.options.begin(), mode.options.end());
            const LabRun why = RunLabProgram(explain);
            ASSERT_EQ(why.exitStatus, 0) << why.err;
            EXPECT_EQ(Match(why.out, "\\nchosen: (\\d+) "), fields[3]) << why.out;
            EXPECT_EQ(Match(why.out, "\\nmargin: (\\S+) "), fields[4]) << why.out;
            // The first of the five is the choice; the right object is marked.
            EXPECT_EQ(Match(why.out, "\\n#1  (\\d+) "), fields[3]);
            // The line marked as the right object must carry the right object's number.
            EXPECT_EQ(Match(why.out, "\\n#\\d+  (\\d+) [^\\n]*<- the right object"), fields[0]);
            EXPECT_FALSE(QImage(QString::fromStdString(picture)).isNull());
            wrongExplained += fields[0] != fields[3];
        }
    }
    // Across all modes, at least one wrong choice must have been explained.
    EXPECT_GT(wrongExplained, 0);
}

TEST(LabExplain, NeedsTheWholePose)
{
    const LabRun run = RunLabProgram({"explain", "--object", "3", "--angle", "10"});
    // Exit code 2 together with the message shows that a pose without a scale step is refused.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("explain needs --scale-step S"), std::string::npos) << run.err;
}

} // namespace
