// The classroom: the game played with the keyboard alone and with a finger,
// answered by sight alone when asked, in full screen, started with a set
// folder and with remembered settings, and ending with an exit status that
// tells a failed start. Every drop, whatever made it, is judged and answered
// as a drop of the mouse.

#include "app/EntryPoint.h"
#include "app/PlayerSettings.h"
#include "game/dragdrop/DragDropFixture.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/UserSettings.h"
#include "support/ImageSetCopy.h"
#include "support/WorkingDirectory.h"

#include <QPointingDevice>
#include <QSettings>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The trailing space is part of the prompt; the box text in the set-folder tests is compared with
// it exactly.
const std::string PromptText = "Dizin adı giriniz ";

// The user's configuration folder, a new empty one for as long as it lives.
class ConfigHome {
public:
    // An unset variable is kept as an empty string.
    ConfigHome() : previous_(std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "")
    {
        // While this lives, settings are read and written in the temporary folder and never in the
        // user's own configuration.
        setenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit().constData(), 1);
    }
    // The destructor body runs before folder_ is destroyed, so the variable is restored before the
    // temporary folder is removed.
    ~ConfigHome() { setenv("XDG_CONFIG_HOME", previous_.c_str(), 1); }

private:
    QTemporaryDir folder_;
    std::string previous_;
};

class Classroom : public DragDropTest {
protected:
    void TearDown() override
    {
        // Launch is cleared so that options one test sets before starting cannot reach the next
        // test.
        Launch = {};
        DragDropTest::TearDown();
    }

    // Ends the program started, for a test that starts it again.
    void EndProgram()
    {
        // Only ProgramTest's teardown runs here, which ends the program and keeps the
        // drag-and-drop fixture alive. Clearing Launch makes the next Start begin from its
        // defaults unless the caller sets it again.
        ProgramTest::TearDown();
        Launch = {};
    }

    // A key pressed where the keyboard is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        // Keys go to the widget that has focus. When nothing has focus they go to the window, like
        // a key pressed with the window active.
        QTest::keyClick(focused ? focused : ContainerWidgetOf(Form()), key, modifiers);
        // A few event rounds are pumped so the key is handled before the test reads the game.
        gui::Pump(5);
    }

    // Brings the keyboard's cursor onto the cell with the arrow keys.
    void CursorTo(int cell)
    {
        if (!Form().SurfaceFocused())
            Key(Qt::Key_Down); // the first arrow only brings the keyboard to the board
        // The cell's column is cell % BoardColumns and its row is cell / BoardColumns. The cursor
        // first moves sideways to the column, then up or down to the row, one key at a time.
        while (Form().Session().KeyboardCell() % BoardColumns < cell % BoardColumns)
            Key(Qt::Key_Right);
        while (Form().Session().KeyboardCell() % BoardColumns > cell % BoardColumns)
            Key(Qt::Key_Left);
        while (Form().Session().KeyboardCell() / BoardColumns < cell / BoardColumns)
            Key(Qt::Key_Down);
        while (Form().Session().KeyboardCell() / BoardColumns > cell / BoardColumns)
            Key(Qt::Key_Up);
    }

    // Another cell than the current object's.
    int WrongCell() { return (CurrentCell() + 7) % ObjectCount; }

    // The container widget is the native window that receives the touch events and whose size is
    // compared with the screen.
    QWidget* Window() { return ContainerWidgetOf(Form()); }

    // This is what is shown on screen, scaled and with frames over the board. The surface copy
    // instead holds the game's own drawing.
    QImage Screen() { return gui::GrabClientArea(Form()); }
};

TEST_F(Classroom, AWholeGameIsPlayedWithTheKeyboardAlone)
{
    // A fixed seed gives the same arrangement and order of objects on every run.
    ASSERT_TRUE(Start({.seed = 20240}));
    // Tab goes round the buttons and the options, then to the board.
    for (int presses = 0; !Form().SurfaceFocused() && presses < 20; ++presses)
        Key(Qt::Key_Tab);
    // Twenty presses are enough to go round every button and option; otherwise the board is never
    // reached.
    ASSERT_TRUE(Form().SurfaceFocused());
    // The cursor shows on the screen, a frame over the board.
    const QImage shown = Screen();
    // The cursor frame starts on cell 0. Its left corner and its right edge at mid-height are
    // blue.
    EXPECT_EQ(gui::ColorAt(shown, 0, 0), clBlue);
    EXPECT_EQ(gui::ColorAt(shown, CellWidth - 1, CellHeight / 2), clBlue);
    // It lies over the board, not in it.
    EXPECT_TRUE(CellShows(0, ImageKind::PictureSilhouette, TheGame().Arrangement()[0]));

    for (int placement = 1; placement <= ObjectCount; ++placement) {
        const int object = TheGame().CurrentObject().ObjectIndex;
        const int cell = CurrentCell();
        CursorTo(cell);
        Key(Qt::Key_Return);
        // Every right drop plays one sound, so the count of sound calls equals the placements made
        // so far.
        ASSERT_EQ(sounds.calls.size(), std::size_t(placement)) << "placement " << placement;
        // The last placement ends the game and starts the next one, so the placed count and cell
        // are checked only before it.
        if (placement < ObjectCount) {
            ASSERT_EQ(TheGame().PlacedCount(), placement);
            ASSERT_TRUE(CellShows(cell, ImageKind::Picture, object)) << "placement " << placement;
        }
    }
    // One message is shown, once all the objects are placed: the end of the first game and the
    // number of the next.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Hepsi Yerleştirildi... 2. Oyun"});
    EXPECT_EQ(sounds.FileNames(), std::vector<std::string>(ObjectCount, ShippedImageDirectory() + "/dogru.wav"));
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
}

// What a drop came to, on the window and in the game.
struct Answer {
    // These hold the sound files played, the messages shown, the placed count and every board
    // pixel, so that two drops compare as wholes.
    std::vector<std::string> sounds;
    std::vector<std::string> messages;
    int placed;
    std::vector<TColor> board;
    bool operator==(const Answer&) const = default;
};

TEST_F(Classroom, AKeyboardDropIsAnsweredAsAClickOnThatCell)
{
    struct Case {
        const char* what;
        bool soundOn;
        bool right;
    } cases[] = {{"right, with sounds", true, true},
                 {"wrong, with sounds", true, false},
                 {"right, silent", false, true},
                 {"wrong, silent", false, false}};
    for (const Case& c : cases) {
        // The two answers are indexed by the bool: 0 for the mouse click and 1 for the keyboard.
        Answer answers[2];
        for (const bool byKeyboard : {false, true}) {
            dialogs.Clear();
            sounds.calls.clear();
            // The same seed gives both runs the same current object and arrangement, so
            // CurrentCell and WrongCell name the same cells.
            ASSERT_TRUE(Start({.seed = 99}));
            if (!c.soundOn)
                gui::ClickControl(*Form().SilentCheckBox);
            const int cell = c.right ? CurrentCell() : WrongCell();
            if (byKeyboard) {
                CursorTo(cell);
                Key(Qt::Key_Space);
            } else {
                gui::Click(Form(), CellCentre(cell));
            }
            Answer& answer = answers[byKeyboard];
            // The board is left empty here and filled pixel by pixel just below.
            answer = {sounds.FileNames(), dialogs.Messages(), TheGame().PlacedCount(), {}};
            for (int y = 0; y < BoardHeight; ++y)
                for (int x = 0; x < BoardWidth; ++x)
                    answer.board.push_back(SurfacePixel(x, y));
            // The program is ended so that the next run starts fresh with the same seed.
            EndProgram();
        }
        EXPECT_EQ(answers[1], answers[0]) << c.what;
        EXPECT_EQ(answers[0].placed, c.right ? 1 : 0) << c.what;
    }
}

TEST_F(Classroom, AFingerDragsTheObjectOntoItsCell)
{
    ASSERT_TRUE(Start());
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int cell = CurrentCell();
    // The touch device is made once and kept for the whole process, so repeated runs reuse it.
    static QPointingDevice* touchScreen = QTest::createTouchDevice();
    const QPoint from = SampleBoxCentre();
    QTest::touchEvent(Window(), touchScreen).press(0, from);
    for (const QPoint& point : StepsTo(from, CellCentre(cell), 6))
        QTest::touchEvent(Window(), touchScreen).move(0, point);
    // The object follows the finger, drawn where it is held.
    gui::Pump();
    EXPECT_TRUE(ThePainter().Dragging());
    // While the finger is held on the cell's centre, the object image is drawn with its corner
    // where ImageCornerAt puts it for that point.
    EXPECT_EQ(ThePainter().LastDragPosition(), ImageCornerAt(CellCentre(cell).x(), CellCentre(cell).y()));
    QTest::touchEvent(Window(), touchScreen).release(0, CellCentre(cell));
    gui::Pump();

    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_TRUE(CellShows(cell, ImageKind::Picture, object));
    EXPECT_EQ(sounds.FileNames(), std::vector<std::string>{ShippedImageDirectory() + "/dogru.wav"});
}

TEST_F(Classroom, VisualFeedbackAnswersByAFrameAndSendsAWrongObjectBack)
{
    ASSERT_TRUE(Start());
    // Ctrl+G switches visual feedback on and announces it in a message box.
    Key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(Form().Session().VisualFeedback());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    // The rfind from position 0 checks only that the message begins with this text.
    EXPECT_EQ(dialogs.Messages()[0].rfind("Görsel geri bildirim açık", 0), 0u);
    dialogs.Clear();

    // A wrong drop: no sound, no box; a red frame round the cell, and the
    // window as it was before the drag.
    const int wrong = WrongCell();
    // The surface is copied before the drag, to show that a wrong drop puts every board pixel back
    // as it was.
    const SurfaceCopy before = CopySurface();
    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), CellCentre(wrong), 6));
    EXPECT_TRUE(sounds.calls.empty());
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    // No drag image is left after the wrong drop.
    EXPECT_EQ(ThePainter().LastDragPosition(), NoDragPosition);
    for (int y = 0; y < BoardHeight; ++y)
        for (int x = 0; x < BoardWidth; ++x)
            ASSERT_EQ(SurfacePixel(x, y), before.At(x, y)) << x << ", " << y;
    const TPoint corner = CellCorner(wrong);
    // The red frame is found on the screen one pixel inside the cell's left edge, while the
    // surface equals the copy. So the frame lies over the board's drawing, not in it.
    EXPECT_EQ(gui::ColorAt(Screen(), corner.X + 1, corner.Y + CellHeight / 2), clRed);

    // A right one: a green frame, the object placed.
    const int right = CurrentCell();
    const int object = TheGame().CurrentObject().ObjectIndex;
    gui::Click(Form(), CellCentre(right));
    EXPECT_TRUE(sounds.calls.empty());
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_TRUE(CellShows(right, ImageKind::Picture, object));
    const TPoint rightCorner = CellCorner(right);
    EXPECT_EQ(gui::ColorAt(Screen(), rightCorner.X + 1, rightCorner.Y + CellHeight / 2), clLime);
    // About a second later the frame has gone.
    EXPECT_TRUE(WaitFor([&] {
        return gui::ColorAt(Screen(), rightCorner.X + 1, rightCorner.Y + CellHeight / 2) != clLime;
    }, 3000));

    // Pressing Ctrl+G again switches the feedback off and announces that with one message.
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(Form().Session().VisualFeedback());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Görsel geri bildirim kapalı."});
}

TEST_F(Classroom, F11ShowsTheGameInFullScreenWhereItPlaysAsBeforeAndEscapeLeavesIt)
{
    ASSERT_TRUE(Start());
    // The windowed screen image is kept for its size, to know when Escape has brought the window
    // back.
    const QImage asIs = Screen();
    const SurfaceCopy before = CopySurface();
    Key(Qt::Key_F11);
    const QSize screen = Window()->screen()->geometry().size();
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == screen; }));
    EXPECT_EQ(Form().WindowState(), TWindowState::wsFullScreen);
    // Full screen changes only how the picture is shown; the surface the game draws on keeps every
    // pixel.
    EXPECT_EQ(CopySurface().pixels, before.pixels);

    // A click where the picture shows the cell's centre is a click there.
    const double scale = Form().Scale();
    // The scaled client area is centred and the leftover space is split evenly. For example, a
    // 1920-wide screen at scale 1.5 shows 1266 pixels starting at x = 327.
    const QPoint origin((screen.width() - int(std::lround(Form().ClientWidth() * scale))) / 2,
                        (screen.height() - int(std::lround(Form().ClientHeight() * scale))) / 2);
    const int cell = CurrentCell();
    const int object = TheGame().CurrentObject().ObjectIndex;
    const QPoint centre = CellCentre(cell);
    // A board point maps to the screen as origin plus point times scale, truncated to whole
    // pixels.
    gui::Click(Form(), origin + QPoint(int(centre.x() * scale), int(centre.y() * scale)));
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_TRUE(CellShows(cell, ImageKind::Picture, object));

    Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == asIs.size(); }));
    EXPECT_EQ(Form().WindowState(), TWindowState::wsNormal);
    // Leaving full screen restores the dialog border, scale 1 and the client size of 844 x 552.
    EXPECT_EQ(Form().BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_EQ(Form().Scale(), 1);
    EXPECT_EQ(Form().ClientWidth(), 844);
    EXPECT_EQ(Form().ClientHeight(), 552);
}

TEST_F(Classroom, RememberedOptionsStartTheGameAsTheyWereLeft)
{
    // Settings put into Launch before Start act as the remembered ones the program reads when it
    // starts.
    Launch.settings.soundOn = false;
    Launch.settings.letterMode = true;
    Launch.settings.useArial = false;
    Launch.settings.randomArrangement = false;
    Launch.settings.visualFeedback = true;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Form().SilentCheckBox->Checked());
    EXPECT_TRUE(Form().TimesRadioButton->Checked());
    EXPECT_FALSE(Form().ArialRadioButton->Checked());
    EXPECT_TRUE(Form().LettersRadioButton->Checked());
    EXPECT_FALSE(Form().PicturesRadioButton->Checked());
    EXPECT_FALSE(Form().ShuffleCheckBox->Checked());
    EXPECT_FALSE(TheGame().SoundOn());
    EXPECT_TRUE(TheGame().LetterMode());
    EXPECT_FALSE(TheGame().UseArial());
    EXPECT_FALSE(TheGame().RandomArrangement());
    EXPECT_TRUE(Form().Session().VisualFeedback());
    // The first game is already one of letters.
    for (int cell = 0; cell < ObjectCount; ++cell)
        EXPECT_TRUE(CellShows(cell, ImageKind::ArialSilhouette, TheGame().Arrangement()[cell])) << cell;
}

TEST_F(Classroom, EachOptionIsWrittenAsItChangesAndWhatTheGameDoesNotKnowIsKept)
{
    // The temporary configuration folder makes the settings file this test reads and writes a new
    // one.
    const ConfigHome config;
    const QString file = QString::fromStdString(TUserSettings(SettingsProgramName).FileName());
    {
        // A newer version's setting.
        QSettings newer(file, QSettings::IniFormat);
        // A key the game does not know is written before the start, so that the end can show it
        // survives every write. The block closes before Start.
        newer.setValue("future/theme", "high-contrast");
    }
    TUserSettings stored(SettingsProgramName);
    // The program writes its settings to this store as they change.
    Launch.rememberIn = &stored;
    ASSERT_TRUE(Start());

    // What the file holds now, read as the next start reads it.
    const auto remembered = [] {
        // Every check reads the file anew through a fresh settings object, as a later start would.
        // Any warning means the file no longer reads cleanly.
        std::ostringstream warnings;
        const PlayerSettings settings = ReadPlayerSettings(TUserSettings(SettingsProgramName), warnings);
        EXPECT_EQ(warnings.str(), "");
        return settings;
    };
    PlayerSettings expected;
    // The set being played is stored as its normalised path.
    expected.lastImageSet = std::filesystem::path(ShippedImageDirectory()).lexically_normal().string();
    EXPECT_EQ(remembered(), expected) << "the set being played is written at start";

    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<void(PlayerSettings&)> changes;
    } steps[] = {
        {"Sessiz", [&] { gui::ClickControl(*Form().SilentCheckBox); }, [](PlayerSettings& s) { s.soundOn = false; }},
        {"Harf", [&] { gui::ClickControl(*Form().LettersRadioButton); }, [](PlayerSettings& s) { s.letterMode = true; }},
        {"Times", [&] { gui::ClickControl(*Form().TimesRadioButton); }, [](PlayerSettings& s) { s.useArial = false; }},
        {"Rasgele", [&] { gui::ClickControl(*Form().ShuffleCheckBox); },
         [](PlayerSettings& s) { s.randomArrangement = false; }},
        {"Ctrl+G", [&] { Key(Qt::Key_G, Qt::ControlModifier); }, [](PlayerSettings& s) { s.visualFeedback = true; }},
        {"F11",
         [&] {
             Key(Qt::Key_F11);
             ASSERT_TRUE(WaitFor([&] { return Form().WindowState() == TWindowState::wsFullScreen; }));
         },
         [](PlayerSettings& s) { s.fullScreen = true; }},
    };
    // The changes add up in expected, so each check compares every setting and catches one step
    // undoing an earlier one.
    for (const Step& step : steps) {
        step.act();
        step.changes(expected);
        EXPECT_EQ(remembered(), expected) << "written at once, without closing: " << step.what;
    }
    // Closing the window must not write anything that differs from what was already written.
    Form().Close();
    gui::Pump();
    EXPECT_EQ(remembered(), expected);
    // Writing the game's settings keeps the unknown key as it was.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("future/theme").toString(), "high-contrast");
}

TEST_F(Classroom, ASetOfLettersAlonePlaysInLetterModeWithoutChangingTheRememberedObjectType)
{
    const ConfigHome config;
    ImageSetCopy set;
    // This set holds letters only and says so in its info file, so the game starts in letter mode
    // without the player choosing it.
    set.Write("kunye.txt", "objects: letters\nemoji: Noto Color Emoji\nsans: DejaVu Sans\nserif: DejaVu Serif\n");
    TUserSettings stored(SettingsProgramName);
    Launch.rememberIn = &stored;
    Launch.imageSet = set.Path();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TheGame().LetterMode());
    const auto rememberedLetters = [] {
        std::ostringstream warnings;
        return ReadPlayerSettings(TUserSettings(SettingsProgramName), warnings).letterMode;
    };
    // Letter mode chosen by the set is not stored as the player's choice.
    EXPECT_FALSE(rememberedLetters()) << "the set chose letters, not the player";
    gui::ClickControl(*Form().PicturesRadioButton);
    EXPECT_FALSE(rememberedLetters());
    gui::ClickControl(*Form().LettersRadioButton);
    // Letters are stored only once the player clicks them, here after going to Pictures and back.
    EXPECT_TRUE(rememberedLetters()) << "the player chose letters";
}

TEST_F(Classroom, ASizedWindowIsRememberedAtTheSizeThePlayerLeftItEvenFromFullScreen)
{
    const ConfigHome config;
    TUserSettings stored(SettingsProgramName);
    Launch.rememberIn = &stored;
    Launch.settings.windowSize = WindowSize{1000, 660};
    ASSERT_TRUE(Start());
    EXPECT_EQ(Form().BorderStyle(), TBorderStyle::bsSizeable);
    EXPECT_EQ(Window()->size(), QSize(1000, 660));
    // This resize stands in for the player dragging the window's edge. The size to remember is the
    // one in place before going to full screen.
    Window()->resize(1100, 700); // as the player drags the window's edge
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == QSize(1100, 700); }));
    Key(Qt::Key_F11);
    ASSERT_TRUE(WaitFor([&] { return Form().WindowState() == TWindowState::wsFullScreen; }));
    Form().Close();
    gui::Pump();

    std::ostringstream warnings;
    const PlayerSettings remembered = ReadPlayerSettings(TUserSettings(SettingsProgramName), warnings);
    // Full screen does not overwrite the remembered window size. The flags record full screen and
    // no maximized window.
    EXPECT_EQ(remembered.windowSize, (WindowSize{1100, 700}));
    EXPECT_TRUE(remembered.fullScreen);
    EXPECT_FALSE(remembered.maximized);
}

TEST_F(Classroom, OnANarrowScreenTheGameStartsInFullScreenOrAtAnotherSize)
{
    struct Case {
        const char* what;
        bool fullScreen;
        std::optional<WindowSize> size;
    } cases[] = {{"full screen", true, std::nullopt}, {"a window of 700 x 460", false, WindowSize{700, 460}}};
    for (const Case& c : cases) {
        Launch = {};
        Launch.settings.fullScreen = c.fullScreen;
        Launch.settings.windowSize = c.size;
        dialogs.Clear();
        // An 800-wide screen is narrower than the 844-wide client area. Both remembered layouts
        // must start with no message and without asking to quit.
        ASSERT_TRUE(Start({.screenWidth = 800})) << c.what;
        EXPECT_TRUE(dialogs.Messages().empty()) << c.what;
        EXPECT_FALSE(Application->QuitRequested()) << c.what;
        if (c.size) {
            EXPECT_EQ(Form().BorderStyle(), TBorderStyle::bsSizeable) << c.what;
            EXPECT_EQ(Window()->size(), QSize(700, 460)) << c.what;
            // A smaller window shows the game scaled down, while the client area the game draws
            // keeps its 844 width.
            EXPECT_LT(Form().Scale(), 1) << c.what;
        }
        EXPECT_EQ(Form().ClientWidth(), 844) << c.what;
        EndProgram();
    }
}

class SetFolders : public Classroom {
protected:
    // This member is declared before nowhere, so it exists when nowhere is built from its path.
    // nowhere is a path inside it that no test creates.
    QTemporaryDir unrelated;
    const std::string nowhere = unrelated.path().toStdString() + "/none";
};

TEST_F(SetFolders, TheFolderNamedOnTheCommandLineIsPlayedFromAnyWorkingDirectory)
{
    ImageSetCopy set;
    // The working directory is changed for this scope only, so a set in it cannot be found by
    // accident.
    WorkingDirectory elsewhere(unrelated.path().toStdString());
    Launch.imageSet = set.Path();
    ASSERT_TRUE(Start({.fallbackDirectory = ShippedImageDirectory()}));
    // The folder named on the command line is used with a trailing slash, and no box asks for
    // another.
    EXPECT_EQ(Form().Session().Images().Directory(), set.Path() + "/");
    EXPECT_TRUE(dialogs.Boxes().empty());
}

TEST_F(SetFolders, AFolderWithoutASetIsNamedByThePromptThatAsksForAnother)
{
    ImageSetCopy set;
    WorkingDirectory elsewhere(unrelated.path().toStdString());
    Launch.imageSet = nowhere;
    // The queued answer is given to the prompt that asks for a folder.
    dialogs.QueueAnswer(set.Path());
    ASSERT_TRUE(Start({.fallbackDirectory = ShippedImageDirectory()}));
    ASSERT_EQ(dialogs.Boxes().size(), 1u);
    // The box names the folder that has no set, its missing first image, and then the prompt.
    EXPECT_EQ(dialogs.Boxes()[0].text, nowhere + " dizininde resim_0_0.bmp yok.\n" + PromptText);
    EXPECT_EQ(Form().Session().Images().Directory(), set.Path() + "/");
}

TEST_F(SetFolders, TheSetPlayedLastComesAfterTheWorkingDirectoryAndBeforeTheInstalledOne)
{
    ImageSetCopy last;
    ImageSetCopy here;
    struct Case {
        const char* what;
        std::string workingDirectory;
        std::string lastPlayed;
        std::string found;
    } cases[] = {
        {"a set in the working directory", here.Path(), last.Path(), "./"},
        {"none there", unrelated.path().toStdString(), last.Path(), last.Path() + "/"},
        {"the last one gone", unrelated.path().toStdString(), nowhere, ShippedImageDirectory() + "/"},
    };
    // The cases run in the search order. A set in the working directory is found as "./". Failing
    // that, the last played set is used, and failing that, the installed one.
    for (const Case& c : cases) {
        WorkingDirectory in(c.workingDirectory);
        Launch = {};
        Launch.settings.lastImageSet = c.lastPlayed;
        ASSERT_TRUE(Start({.fallbackDirectory = ShippedImageDirectory()})) << c.what;
        EXPECT_EQ(Form().Session().Images().Directory(), c.found) << c.what;
        EXPECT_TRUE(dialogs.Boxes().empty()) << c.what;
        EndProgram();
    }
}

TEST_F(SetFolders, AnErrorBoxAtStartUpEndsWithStatusOneAndItsTextOnStandardError)
{
    const ConfigHome config;
    ImageSetCopy damaged;
    damaged.Remove("arial_2_3.bmp");
    WorkingDirectory elsewhere(unrelated.path().toStdString());
    std::ostringstream out;
    std::ostringstream err;
    // A set missing one image fails to start with status 1. The error box's text goes to standard
    // error with a newline, and no form is left behind.
    EXPECT_EQ(RunQuelvara({damaged.Path()}, out, err), 1);
    const std::string box = "Cannot open file " + damaged.Path() + "/arial_2_3.bmp.";
    ASSERT_EQ(dialogs.Boxes().size(), 1u);
    EXPECT_EQ(dialogs.Boxes()[0].kind, RecordedBox::Kind::Error);
    EXPECT_EQ(dialogs.Boxes()[0].text, box);
    EXPECT_EQ(err.str(), box + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(Form1, nullptr);

    // A cancelled prompt is the user's choice: status 0, nothing said.
    dialogs.Clear();
    // Cancelling the prompt for the missing folder ends the run with status 0 and writes nothing
    // to standard error.
    dialogs.QueueAnswer(std::nullopt);
    std::ostringstream quiet;
    EXPECT_EQ(RunQuelvara({nowhere}, out, quiet), 0);
    EXPECT_EQ(quiet.str(), "");
}

TEST_F(SetFolders, ADamagedSettingsFileIsToldAtStartAndKeptUntilResetSettingsStartsItAnew)
{
    const ConfigHome config;
    const std::string file = TUserSettings(SettingsProgramName).FileName();
    // The section header is never closed, so the file cannot be read as settings.
    const std::string damaged = "[options\nsound=false\n";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << damaged;
    WorkingDirectory elsewhere(unrelated.path().toStdString());
    const auto run = [&](const std::vector<std::string>& arguments, std::string& said) {
        dialogs.Clear();
        // The set folder named is missing, so every run also cancels the prompt for another.
        dialogs.QueueAnswer(std::nullopt); // the prompt for the missing set, cancelled
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunQuelvara(arguments, out, err);
        said = err.str();
        return status;
    };
    const auto fileText = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // Turkish, the language this test program speaks without the installed
    // catalogues.
    std::string said;
    EXPECT_EQ(run({"--language", "tr", nowhere}, said), 0);
    EXPECT_EQ(said, "quelvara: the settings file " + file +
                        " is damaged; its settings are not used, and it is not written over (quelvara "
                        "--reset-settings starts it anew)\n");
    // A damaged file is only reported. The language given on the command line is not written into
    // it either.
    EXPECT_EQ(fileText(), damaged) << "nothing written over it, the language neither";

    // --reset-settings starts a new file, which then holds the language given on the same command
    // line.
    EXPECT_EQ(run({"--reset-settings", "--language", "tr", nowhere}, said), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(RememberedLanguage(), "tr");
    EXPECT_EQ(fileText().find("[options"), std::string::npos) << fileText();

    EXPECT_EQ(run({"--reset-settings", nowhere}, said), 0);
    // A later reset without --language clears the stored language as well.
    EXPECT_EQ(RememberedLanguage(), "") << "the language is forgotten with the rest";
}

} // namespace

