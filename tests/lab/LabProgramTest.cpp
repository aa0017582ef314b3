// The lab against the running game: the same object in the same pose gives
// the same sample pixels, and the same samples get the same choice as the
// computer's move ("Bilgisayar yerleştirsin").

#include "LabProcess.h"
#include "TeacherSets.h"
#include "images/ImageSet.h"
#include "game/Game.h"
#include "game/Offering.h"
#include "support/Pixels.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <regex>

namespace {

struct LabMode {
    const char* name;
    std::vector<std::string> options;
    bool letters;
    bool times;
};

const LabMode Modes[] = {
    {"pictures", {}, false, false},
    {"Arial letters", {"--letters"}, true, false},
    {"Times letters", {"--letters", "--times"}, true, true},
};

int ScaleStepOf(float scale)
{
    for (int step = 0; step < ScaleStepCount; ++step)
        if (ScaleOfStep(step) == scale)
            return step;
    ADD_FAILURE() << "no scale step gives " << scale;
    return 0;
}

class LabAgainstGame : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start({.seed = 20240611})); }

    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Puts the game into the mode by its option buttons, as the player does.
    void ChooseMode(const LabMode& mode)
    {
        if (mode.letters != TheGame().LetterMode())
            gui::ClickControl(mode.letters ? *Form().LettersRadioButton : *Form().PicturesRadioButton);
        if (mode.letters && mode.times == TheGame().UseArial())
            gui::ClickControl(mode.times ? *Form().TimesRadioButton : *Form().ArialRadioButton);
        ASSERT_EQ(TheGame().LetterMode(), mode.letters);
        if (mode.letters) {
            ASSERT_EQ(TheGame().UseArial(), !mode.times);
        }
    }

    // The lab's sample of the game's current object in the game's pose.
    std::vector<PixelColor> LabSampleOfCurrentPose(const LabMode& mode)
    {
        std::vector<std::string> arguments{"render",
                                           "--object",
                                           std::to_string(TheGame().CurrentObject().ObjectIndex),
                                           "--angle",
                                           std::to_string(TheGame().SampleAngle()),
                                           "--scale-step",
                                           std::to_string(ScaleStepOf(TheGame().SampleScale())),
                                           "--images",
                                           ShippedImageDirectory(),
                                           "-o",
                                           Path("sample.bmp")};
        arguments.insert(arguments.end(), mode.options.begin(), mode.options.end());
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        TBitmap sample;
        sample.LoadFromFile(Path("sample.bmp"));
        return PixelsOf(sample);
    }

    QTemporaryDir dir;
};

// Offers made by "Rasgele" with the seeded generator, in each mode; and the
// Times sample the "Times" button draws in the kept pose.
TEST_F(LabAgainstGame, RenderDrawsTheGamesSampleOfTheSamePose)
{
    constexpr int OffersPerMode = 4;
    for (const LabMode& mode : Modes) {
        SCOPED_TRACE(mode.name);
        ChooseMode(mode);
        for (int offer = 0; offer < OffersPerMode; ++offer) {
            // The game clears with the fill colour the last rendering left:
            // white, since every shipped image ends in a white pixel. The
            // lab's sample is cleared white.
            ASSERT_EQ(ColorToRGB(TheGame().SampleImage().FillColor()), BackgroundColor);
            gui::ClickControl(*Form().RandomObjectButton);
            SCOPED_TRACE(::testing::Message() << "object " << TheGame().CurrentObject().ObjectIndex << " at " << TheGame().SampleAngle()
                                              << " degrees, scale " << TheGame().SampleScale());
            EXPECT_EQ(LabSampleOfCurrentPose(mode), PixelsOf(TheGame().SampleImage().View()));
        }
    }
}

// The object the computer chose, read from its message: none means the
// right one.
int ChosenObject(const std::vector<std::string>& messages, int current)
{
    static const std::regex wrong("^Bilgisayar hata yaptı: \\(([0-4])_([0-5])\\)");
    for (const std::string& message : messages) {
        std::smatch match;
        if (std::regex_search(message, match, wrong))
            return ObjectIndexOf(std::stoi(match[1]), std::stoi(match[2]));
        if (message.starts_with("Bilgisayar hiçbir"))
            return -1;
    }
    return current;
}

// For each sample of a small seeded set the lab recognised, the game is put
// on that object in that pose (the typeface buttons draw the kept pose) and
// "Bilgisayar yerleştirsin" is pressed: its choice is the lab's.
TEST_F(LabAgainstGame, RecognizeChoosesAsTheComputersMove)
{
    constexpr int Poses = 2;
    constexpr int Seed = 11;
    int wrongChoices = 0;
    for (const LabMode& mode : Modes) {
        SCOPED_TRACE(mode.name);
        std::vector<std::string> arguments{"recognize", "--images", ShippedImageDirectory(), "--poses",
                                           std::to_string(Poses), "--seed", std::to_string(Seed), "--csv",
                                           Path("choices.csv")};
        arguments.insert(arguments.end(), mode.options.begin(), mode.options.end());
        const LabRun run = RunLabProgram(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        std::ifstream csv(Path("choices.csv"));
        std::string header;
        std::getline(csv, header);
        ChooseMode(mode);
        int rows = 0;
        for (std::string line; std::getline(csv, line); ++rows) {
            const std::vector<std::string> fields = FieldsOf(line, ',');
            ASSERT_EQ(fields.size(), 5u) << line;
            const int object = std::stoi(fields[0]);
            const int labChoice = std::stoi(fields[3]);
            SCOPED_TRACE(line);

            TheGame().SetCurrentObject(object);
            TheGame().SetPose(std::stoi(fields[1]), ScaleOfStep(std::stoi(fields[2])));
            // Away and back: the sample is drawn again in the kept pose.
            const bool times = mode.letters && mode.times;
            gui::ClickControl(times ? *Form().ArialRadioButton : *Form().TimesRadioButton);
            gui::ClickControl(times ? *Form().TimesRadioButton : *Form().ArialRadioButton);
            ASSERT_EQ(TheGame().CurrentObject().ObjectIndex, object);

            dialogs.Clear();
            gui::ClickControl(*Form().ComputerPlacesButton);
            EXPECT_EQ(ChosenObject(dialogs.Messages(), object), labChoice);
            wrongChoices += labChoice != object;
        }
        EXPECT_EQ(rows, Poses * ObjectCount);
    }
    EXPECT_GT(wrongChoices, 0) << "the samples include wrong choices, which the computer reports";
}

// A set made by make-set from drawings and Cyrillic letters is played by
// starting the game in its folder, or by typing the folder at the game's
// prompt: the game takes it and shows its images.
class TeacherSetInGame : public ProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    QTemporaryDir dir;
};

TEST_P(TeacherSetInGame, PlaysAMadeSet)
{
    const bool startedInTheFolder = GetParam();
    const std::string input = PathIn(dir.path().toStdString(), "drawings");
    const std::string set = PathIn(dir.path().toStdString(), "set");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(input)));
    WriteShapePictures(input);
    const LabRun made = RunLabProgram({"make-set", "--pictures", input, "--letters", CyrillicCapitals, "-o", set});
    ASSERT_EQ(made.exitStatus, 0) << made.err;

    const QString previous = QDir::currentPath();
    // Elsewhere: a folder without an image set, so that the game asks.
    ASSERT_TRUE(QDir::setCurrent(startedInTheFolder ? QString::fromStdString(set) : dir.path()));
    if (!startedInTheFolder)
        dialogs.QueueAnswer(set);
    const bool started = Start({.fallbackDirectory = "/nonexistent"});
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(Form().Session().Images().Directory(), startedInTheFolder ? std::string("./") : set + "/");
    EXPECT_EQ(dialogs.Boxes().size(), startedInTheFolder ? 0u : 1u);

    for (const int object : {1, 7, 29}) { // not 0: Cyrillic А is drawn as Latin A
        SCOPED_TRACE(object);
        const int row = ObjectRowOf(object);
        const int column = ObjectColumnOf(object);
        for (const auto& [kind, prefix] : {std::pair{ImageKind::Picture, "resim_"}, std::pair{ImageKind::ArialLetter, "arial_"},
                                           std::pair{ImageKind::TimesLetter, "times_"}}) {
            TBitmap made;
            made.LoadFromFile(PathIn(set, ImageFileName(prefix, row, column)));
            TBitmap shipped;
            shipped.LoadFromFile(PathIn(ShippedImageDirectory(), ImageFileName(prefix, row, column)));
            EXPECT_EQ(PixelsOf(ImageOf(kind, row, column)), PixelsOf(made)) << prefix;
            EXPECT_NE(PixelsOf(made), PixelsOf(shipped)) << prefix;
        }
    }
    // The board shows the drawings' silhouettes.
    EXPECT_TRUE(CellShows(CellOf(0), ImageOf(ImageKind::PictureSilhouette, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(StartedInItsFolderOrGivenAtThePrompt, TeacherSetInGame, ::testing::Bool());

} // namespace
