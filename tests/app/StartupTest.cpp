// Start-up: where the image set is found, what happens when it cannot be
// loaded, the narrow-screen refusal, and the window that start-up builds.

#include "game/Board.h"
#include "game/Game.h"
#include "images/ImageSet.h"
#include "support/ImageSetCopy.h"
#include "support/ProgramFixture.h"
#include "support/WorkingDirectory.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>

namespace {

// Caption of every directory prompt. It names resim_0_0.bmp, the file whose presence decides
// whether a directory is accepted: in the only-marker cases below, a directory holding just that
// file is taken, and loading then fails at the next file.
const std::string PromptCaption = "resim_0_0.bmp dosyası bulunamadı";
// The trailing space is part of the expected text. A repeated prompt ends with this same text
// after a line naming the rejected directory.
const std::string PromptText = "Dizin adı giriniz ";
// Expected both as a plain message after a normal start and in place of the directory prompt when
// no set is found.
const std::string NarrowScreenMessage = "Bu program 1024x768 ve üstü çözünürlüklerde çalışır";

// Each test calls Start with its own options, such as the fallback directory or the screen width,
// so the fixture does not start the program for them.
class StartupTest : public ProgramTest {
protected:
    // Made the working directory in several tests, so the working directory cannot supply the
    // image set.
    QTemporaryDir emptyDirectory;
    // A path under the empty directory that these tests never create. Given as the fallback, it
    // makes the installed-set lookup fail as well.
    const std::string nowhere = emptyDirectory.path().toStdString() + "/none";

    // Reduces the recorded boxes to their kinds, in order, so a test can assert the whole sequence
    // at once, e.g. exactly {Prompt} with no Error box after it.
    std::vector<RecordedBox::Kind> Kinds() const
    {
        std::vector<RecordedBox::Kind> kinds;
        for (const RecordedBox& box : dialogs.Boxes())
            kinds.push_back(box.kind);
        return kinds;
    }
};

using Kind = RecordedBox::Kind;

// A 100 x 80 BMP file in which every pixel is white.
QByteArray WhiteImageBmp()
{
    // Sized from ImageWidth and ImageHeight so the file passes the 100 x 80 size check and is
    // refused only for having no shape pixel.
    QImage white(ImageWidth, ImageHeight, QImage::Format_RGB888);
    white.fill(Qt::white);
    // The image is saved into an in-memory buffer, giving BMP bytes that ImageSetCopy::Write can
    // drop into a set as a file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "BMP");
    return bytes;
}

TEST_F(StartupTest, TakesTheWorkingDirectoryFirstWithoutAsking)
{
    ImageSetCopy copy;
    // Makes the copy the working directory, so the set is found there before the fallback is
    // tried.
    WorkingDirectory inCopy(copy.Path());
    // The installed set is there too; the working directory still wins.
    ASSERT_TRUE(Start({.fallbackDirectory = ShippedImageDirectory()}));
    // A set found in the working directory is recorded as the relative "./", not as the copy's
    // absolute path.
    EXPECT_EQ(Form().Session().Images().Directory(), "./");
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_TRUE(Form().Visible());
}

TEST_F(StartupTest, FallsBackToTheInstalledImageSet)
{
    WorkingDirectory inEmpty(emptyDirectory.path().toStdString());
    ASSERT_TRUE(Start({.fallbackDirectory = ShippedImageDirectory()}));
    // The fallback directory is stored with a "/" appended, and file names are joined straight
    // onto it.
    EXPECT_EQ(Form().Session().Images().Directory(), ShippedImageDirectory() + "/");
    EXPECT_TRUE(dialogs.Boxes().empty());
}

TEST_F(StartupTest, AsksForTheDirectoryWhenNeitherHoldsTheSet)
{
    ImageSetCopy copy;
    struct Case {
        std::string answer;
        std::string directory;
    } cases[] = {
        {copy.Path(), copy.Path() + "/"},
        // A separator typed at the end is kept: the file names follow a doubled one.
        {copy.Path() + "/", copy.Path() + "//"},
    };
    // With an empty working directory and a missing fallback, only the typed answer can supply the
    // set.
    WorkingDirectory inEmpty(emptyDirectory.path().toStdString());
    for (const Case& c : cases) {
        // Cleared on each round, so the box count and box texts describe this start alone.
        dialogs.Clear();
        dialogs.QueueAnswer(c.answer);
        ASSERT_TRUE(Start({.fallbackDirectory = nowhere})) << c.answer;
        ASSERT_EQ(dialogs.Boxes().size(), 1u);
        EXPECT_EQ(dialogs.Boxes()[0].kind, Kind::Prompt);
        EXPECT_EQ(dialogs.Boxes()[0].caption, PromptCaption);
        EXPECT_EQ(dialogs.Boxes()[0].text, PromptText);
        EXPECT_EQ(Form().Session().Images().Directory(), c.directory);
        EXPECT_TRUE(Form().Visible());
        // Called by hand so the next case can Start afresh. Google Test calls TearDown again after
        // the body, so the fixture's TearDown must cope with running twice.
        TearDown();
    }
}

TEST_F(StartupTest, ACancelledPromptOrAnEmptyAnswerEndsTheProgramQuietly)
{
    WorkingDirectory inEmpty(emptyDirectory.path().toStdString());
    // No value stands for a cancelled prompt; the empty string stands for an answer left blank.
    // The program must treat both the same way.
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        dialogs.Clear();
        dialogs.QueueAnswer(answer);
        EXPECT_FALSE(Start({.fallbackDirectory = nowhere}));
        // The prompt, and no error box after it; the window was never made.
        EXPECT_EQ(Kinds(), std::vector{Kind::Prompt}) << answer.has_value();
        // The global form pointer stays null: start-up stopped before the window was built.
        EXPECT_EQ(Form1, nullptr);
    }
}

TEST_F(StartupTest, AnAnswerWithoutTheImageSetIsAskedAgainSayingSo)
{
    ImageSetCopy copy;
    // A set holding only the marker file. The directory is accepted, but loading fails at
    // arial_0_0.bmp.
    ImageSetCopy onlyMarker(true);
    const std::string empty = emptyDirectory.path().toStdString();
    // Text of a repeated prompt: the rejected directory is named, then the usual prompt text
    // follows on a new line.
    const auto notThere = [](const std::string& directory) {
        return directory + " dizininde resim_0_0.bmp yok.\nDizin adı giriniz ";
    };
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> answers;
        std::vector<std::string> prompts;
        bool started;
        std::string error;
    } cases[] = {
        {"found at the third answer", {nowhere, empty, copy.Path()}, {PromptText, notThere(nowhere), notThere(empty)},
         true, ""},
        {"cancelled after a wrong answer", {nowhere, std::nullopt}, {PromptText, notThere(nowhere)}, false, ""},
        // A set that is found but damaged fails as any other, naming the file.
        {"found but damaged", {nowhere, onlyMarker.Path()}, {PromptText, notThere(nowhere)}, false,
         "Cannot open file " + onlyMarker.Path() + "/arial_0_0.bmp."},
    };
    WorkingDirectory inEmpty(empty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        // Answers are queued in order, one consumed per prompt. In the first case nowhere and
        // empty are refused and the copy is accepted, giving three prompts, each after the first
        // naming the previous wrong answer.
        for (const auto& answer : c.answers)
            dialogs.QueueAnswer(answer);
        EXPECT_EQ(Start({.fallbackDirectory = nowhere}), c.started);
        std::vector<std::string> prompts;
        std::vector<std::string> errors;
        // Prompt boxes are checked for the shared caption. Every other box counts as an error, so
        // an unexpected message box would also fail the comparison below.
        for (const RecordedBox& box : dialogs.Boxes()) {
            if (box.kind == Kind::Prompt) {
                EXPECT_EQ(box.caption, PromptCaption);
                prompts.push_back(box.text);
            } else {
                errors.push_back(box.text);
            }
        }
        EXPECT_EQ(prompts, c.prompts);
        // An empty error string in a case means no non-prompt box may appear at all.
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector{c.error});
        if (c.started) {
            // The accepted answer had no trailing separator, so exactly one "/" is added.
            EXPECT_EQ(Form().Session().Images().Directory(), copy.Path() + "/");
            EXPECT_TRUE(Form().Visible());
        }
        TearDown();
    }
}

TEST_F(StartupTest, LoadingStopsAtTheFirstBadFileInLoadingOrder)
{
    // Files are read column by column, and within a column row by row:
    // resim, arial, times of (0,0), then (1,0) ... (4,0), then (0,1) ...
    struct Case {
        const char* what;
        // Changes a fresh copy of the set before start-up. The first case does nothing because its
        // copy already lacks every file after the marker.
        std::function<void(ImageSetCopy&)> damage;
        // "{dir}" marks where the directory appears in the expected text.
        std::string error; // after the directory
    } cases[] = {
        {"only the marker file", [](ImageSetCopy& set) { (void)set; }, "Cannot open file {dir}/arial_0_0.bmp."},
        {"a missing file before a corrupt one",
         [](ImageSetCopy& set) {
             // resim_0_1 is read only after all of column 0, whose last file is times_4_0. So the
             // missing file is reported, and this corrupt one is never reached.
             set.Write("resim_0_1.bmp", "BM this is not a bitmap");
             set.Remove("times_4_0.bmp");
         },
         "Cannot open file {dir}/times_4_0.bmp."},
        {"a corrupt file",
         [](ImageSetCopy& set) { set.Write("arial_2_3.bmp", QByteArray("\x89PNG\r\n\x1a\n", 8)); },
         "{dir}/arial_2_3.bmp: Bitmap image is not valid."},
        {"a file of the wrong size",
         [](ImageSetCopy& set) { set.WriteBmp("times_1_2.bmp", 50, 40); },
         "{dir}/times_1_2.bmp dosyasının boyutu 50 x 40; resimler 100 x 80 olmalı."},
        // An image with no shape pixel has nothing to measure or compare.
        {"a white picture", [](ImageSetCopy& set) { set.Write("resim_3_4.bmp", WhiteImageBmp()); },
         "{dir}/resim_3_4.bmp dosyasında hiç şekil yok: bütün pikselleri beyaz."},
        {"a white letter", [](ImageSetCopy& set) { set.Write("times_0_2.bmp", WhiteImageBmp()); },
         "{dir}/times_0_2.bmp dosyasında hiç şekil yok: bütün pikselleri beyaz."},
        // One shape pixel: a third of its samples would come out empty, and
        // play would stop on the first of them.
        {"a picture of one pixel", [](ImageSetCopy& set) { set.WriteBmp("resim_2_3.bmp", 100, 80); },
         "{dir}/resim_2_3.bmp dosyasındaki şekil çok küçük ya da çok ince: 0 derece döndürülüp 0.71 ölçeğinde "
         "çizilen örnekte hiç şekil pikseli kalmıyor."},
        // The set's credits come after its images.
        {"credits the game cannot read",
         [](ImageSetCopy& set) { set.Write("kunye.txt", "objects: shapes\nsans: A\nserif: B\n"); },
         "{dir}/kunye.txt, satır 1: \"objects: shapes\" anlaşılmadı; her satır \"objects: letters\" (ya da pictures, "
         "ya da pictures and letters), \"emoji: AİLE\", \"sans: AİLE\" ve \"serif: AİLE\" anahtarlarından birini "
         "bir kez verir."},
    };
    for (const Case& c : cases) {
        // Only the marker-file case starts from a set holding just resim_0_0.bmp. Every other case
        // starts from a full copy and damages it.
        ImageSetCopy set(std::string(c.what) == "only the marker file");
        c.damage(set);
        WorkingDirectory inSet(set.Path());
        dialogs.Clear();
        EXPECT_FALSE(Start({.fallbackDirectory = nowhere})) << c.what;
        std::string expected = c.error;
        // The set is found through the working directory, which is recorded as "./", so "{dir}"
        // becomes "." and the text reads, e.g., "./arial_0_0.bmp". Only the first "{dir}" is
        // replaced; each expected text holds one.
        if (const auto at = expected.find("{dir}"); at != std::string::npos)
            expected.replace(at, 5, ".");
        // Exactly one Error box, with no prompt before it, because the marker file was found.
        ASSERT_EQ(Kinds(), std::vector{Kind::Error}) << c.what;
        EXPECT_EQ(dialogs.Boxes()[0].text, expected) << c.what;
        EXPECT_EQ(Form1, nullptr) << c.what;
    }
}

// A set made of letters alone (its credits say so) starts in letter mode:
// the Letters button checked and the board of Arial silhouettes; a set of
// pictures, like the shipped one, in picture mode. About names what drew the
// set.
TEST_F(StartupTest, ASetOfLettersAloneStartsInLetterMode)
{
    const struct Case {
        const char* objects;
        bool letterMode;
        std::string credits; // in the About message
    } cases[] = {
        {"letters", true,
         "quelvara-lab make-set çizmiştir: resimleri Noto Color Emoji yazı tipinden, harfleri DejaVu Sans ve DejaVu "
         "Serif yazı tiplerinden."},
        {"pictures", false,
         "quelvara-lab make-set çizmiştir: resimleri takımı yapanın kendi resimlerinden, harfleri DejaVu Sans ve "
         "DejaVu Serif yazı tiplerinden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        ImageSetCopy set;
        // The letters set also declares an emoji typeface, and its expected credits name that
        // typeface for the pictures. The pictures set leaves the line out, and its credits say the
        // pictures are the set maker's own.
        const std::string emoji = c.letterMode ? "emoji: Noto Color Emoji\n" : "";
        set.Write("kunye.txt", QByteArray::fromStdString("objects: " + std::string(c.objects) + "\n" + emoji +
                                                         "sans: DejaVu Sans\nserif: DejaVu Serif\n"));
        WorkingDirectory inSet(set.Path());
        dialogs.Clear();
        ASSERT_TRUE(Start({.fallbackDirectory = nowhere}));
        EXPECT_EQ(TheGame().LetterMode(), c.letterMode);
        EXPECT_EQ(Form().LettersRadioButton->Checked(), c.letterMode);
        EXPECT_EQ(Form().PicturesRadioButton->Checked(), !c.letterMode);
        // Letter mode shows Arial silhouettes whatever the typeface setting; picture mode shows
        // picture silhouettes.
        const ImageKind silhouette = c.letterMode ? ImageKind::ArialSilhouette : ImageKind::PictureSilhouette;
        for (int cell = 0; cell < ObjectCount; ++cell) {
            // The arrangement maps a cell to the object drawn there; the object's row and column
            // select its image.
            const int object = TheGame().Arrangement()[cell];
            EXPECT_TRUE(CellShows(cell, ImageOf(silhouette, ObjectRowOf(object), ObjectColumnOf(object)))) << cell;
        }
        gui::ClickControl(*Form().AboutButton);
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        // The credits sentence must be followed by 28 spaces and then the next heading, which
        // checks both the wording and its place in the About text.
        EXPECT_NE(dialogs.Messages()[0].find(c.credits + std::string(28, ' ') + "AMAÇ: "), std::string::npos)
            << dialogs.Messages()[0];
        TearDown();
    }
}

TEST_F(StartupTest, AnotherDepthIsConvertedAndAccepted)
{
    ImageSetCopy set;
    // Rewrites one picture as an 8-bit indexed BMP, so the set holds a file of a different depth
    // from the rest.
    QImage eightBit = QImage(QString::fromStdString(set.File("resim_2_2.bmp")))
                          .convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(eightBit.save(QString::fromStdString(set.File("resim_2_2.bmp")), "BMP"));
    WorkingDirectory inSet(set.Path());
    ASSERT_TRUE(Start({.fallbackDirectory = nowhere}));
    const TBitmap& picture = ImageOf(ImageKind::Picture, 2, 2);
    EXPECT_EQ(picture.Width(), ImageWidth);
    EXPECT_EQ(picture.Height(), ImageHeight);
    // The converted file still reads back with BackgroundColor at (0,0), besides keeping the 100 x
    // 80 size.
    EXPECT_EQ(picture.View().At(0, 0), BackgroundColor);
}

TEST_F(StartupTest, ANarrowScreenIsToldThenTheProgramQuitsAfterStartingUp)
{
    struct Case {
        int width;
        bool refused;
    } cases[] = {{1023, true}, {1024, false}, {1280, false}};
    for (const Case& c : cases) {
        dialogs.Clear();
        ASSERT_TRUE(Start({.screenWidth = c.width, .waitUntilShown = false})) << c.width;
        EXPECT_EQ(dialogs.Messages(), c.refused ? std::vector{NarrowScreenMessage} : std::vector<std::string>{})
            << c.width;
        // Quitting is only requested here; start-up still completes, as the next checks show.
        EXPECT_EQ(Application->QuitRequested(), c.refused) << c.width;
        // Start-up ran to its end all the same: the window and its first game.
        EXPECT_TRUE(Form().Visible());
        EXPECT_EQ(TheGame().PlacedCount(), 0);
        // The request waits for the main loop, which it ends as soon as it starts.
        gui::Pump();
        EXPECT_EQ(Application->QuitRequested(), c.refused) << c.width;
        TearDown();
    }
}

TEST_F(StartupTest, ANarrowScreenClosesTheDirectoryPromptAsIfCancelled)
{
    WorkingDirectory inEmpty(emptyDirectory.path().toStdString());
    // With no set found and an 800-pixel screen, Start fails without any answer being queued.
    EXPECT_FALSE(Start({.fallbackDirectory = nowhere, .screenWidth = 800}));
    // The prompt closes at once: the host never sees it.
    // The empty answer it gives ends the program quietly.
    EXPECT_EQ(Kinds(), std::vector{Kind::Message});
    EXPECT_EQ(dialogs.Boxes()[0].text, NarrowScreenMessage);
    EXPECT_EQ(Form1, nullptr);
}

TEST_F(StartupTest, BuildsTheWindowAsDescribed)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Form().Caption(), "Quelvara");
    EXPECT_EQ(Form().BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_EQ(Form().Left(), 50);
    EXPECT_EQ(Form().Top(), 50);
    // The outer 850 x 580 against the client 844 x 552 means the dialog frame takes 6 pixels
    // across and 28 down.
    EXPECT_EQ(Form().Width(), 850);
    EXPECT_EQ(Form().Height(), 580);
    EXPECT_EQ(Form().ClientWidth(), 844);
    EXPECT_EQ(Form().ClientHeight(), 552);

    // Each control by its name in the window's description, and the member
    // that names what it does.
    struct Expected {
        // The control's name as given in the window's description, looked up through ControlNamed.
        const char* name;
        TControl* control;
        std::string caption;
        TRect bounds;
        int tabOrder;
    } controls[] = {
        {"Button1", Form().PreviousObjectButton, "Bir Önceki", {641, 7, 726, 40}, 0},
        {"Button2", Form().NextObjectButton, "Bir Sonraki", {740, 7, 833, 41}, 1},
        {"Button3", Form().RefreshButton, "Görüntüyü tazele", {720, 46, 833, 81}, 2},
        {"Button4", Form().RandomObjectButton, "Rasgele", {641, 47, 713, 81}, 3},
        {"CheckBox1", Form().SilentCheckBox, "Sessiz", {644, 256, 723, 269}, 4},
        {"Button5", Form().ComputerPlacesButton, "Bilgisayar yerleştirsin", {642, 91, 837, 124}, 5},
        {"Button6", Form().ComputerPlacesAllButton, "HEPSİNİ bilgsayar yerleştirsin", {642, 130, 837, 170}, 6},
        {"GroupBox1", Form().TypefaceGroup, "Font Tipi", {744, 184, 833, 249}, 7},
        {"RadioButton1", Form().ArialRadioButton, "Arial", {8, 16, 121, 33}, 0},
        {"RadioButton2", Form().TimesRadioButton, "Times", {8, 40, 121, 57}, 1},
        {"GroupBox2", Form().ObjectTypeGroup, "Nesne Tipi", {640, 184, 729, 249}, 8},
        {"RadioButton3", Form().PicturesRadioButton, "Resim", {8, 16, 121, 33}, 0},
        {"RadioButton4", Form().LettersRadioButton, "Harf", {8, 40, 121, 57}, 1},
        {"Button7", Form().DiagnosticsButton, "Button7", {696, 168, 771, 185}, 9},
        {"Button8", Form().AboutButton, "Program hakkında", {640, 496, 833, 537}, 10},
        {"CheckBox2", Form().ShuffleCheckBox, "Rasgele", {728, 256, 825, 273}, 11},
    };
    // Radio button bounds are relative to their group box, and their tab order restarts at 0
    // inside it, which is why two pairs share the same rectangle.
    for (const Expected& e : controls) {
        EXPECT_EQ(Form().ControlNamed(e.name), e.control) << e.name;
        EXPECT_EQ(e.control->Caption(), e.caption);
        EXPECT_EQ(e.control->BoundsRect(), e.bounds) << e.caption;
        EXPECT_EQ(e.control->TabOrder(), e.tabOrder) << e.caption;
        // Of all the listed controls, only the diagnostics button is hidden; it keeps its default
        // caption "Button7".
        EXPECT_EQ(e.control->Visible(), e.control != Form().DiagnosticsButton) << e.caption;
    }
    // The lookup gives null for a name the description does not hold.
    EXPECT_EQ(Form().ControlNamed("Button9"), nullptr);
    EXPECT_EQ(Form().AboutButton->Font().Height, -19);
    EXPECT_EQ(Form().PreviousObjectButton->Font().Height, -13);
    EXPECT_FALSE(Form().SilentCheckBox->Checked());
    EXPECT_TRUE(Form().ShuffleCheckBox->Checked());
    EXPECT_TRUE(Form().ArialRadioButton->Checked());
    EXPECT_FALSE(Form().TimesRadioButton->Checked());
    EXPECT_TRUE(Form().PicturesRadioButton->Checked());
    EXPECT_FALSE(Form().LettersRadioButton->Checked());
    // The options start in agreement with the controls.
    EXPECT_TRUE(TheGame().SoundOn());
    EXPECT_TRUE(TheGame().RandomArrangement());
    EXPECT_TRUE(TheGame().UseArial());
    EXPECT_FALSE(TheGame().LetterMode());
    EXPECT_EQ(TheGame().GameNumber(), 1);
    // The first paint set the pen for the rest of the run.
    EXPECT_EQ(Form().Canvas()->Pen.Width, GridPenWidth);
    EXPECT_EQ(Form().Canvas()->Brush.Color, clBtnFace);
}

} // namespace
