// The game in English, and every caption and row fitting its place in every
// language the game speaks. The program runs in the test process as its entry
// point starts it, once the language is chosen.

#include "app/AuxiliaryCommands.h"
#include "app/LanguageChoice.h"
#include "game/Board.h"
#include "game/DragDrop.h"
#include "game/Game.h"
#include "game/ValueRows.h"
#include "game/dragdrop/DragDropFixture.h"
#include "game/measuring/SampleFixtures.h"
#include "images/ImageSet.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/ToolkitLanguage.h"
#include "platform/graphics/Translation.h"
#include "support/CatalogueFiles.h"
#include "support/ImageSetCopy.h"
#include "support/ProgramFixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace sample_fixtures;

// The running program, its sounds recorded, ending each test in Turkish.
class LanguagesTest : public DragDropTest {
protected:
    // The fixture's own teardown runs first. Then the program's catalogue and the toolkit's texts
    // both go back to the source language, with no catalogue directory given, so the next test
    // starts from the same language whatever this one chose.
    void TearDown() override
    {
        DragDropTest::TearDown();
        UseLanguage(SourceLanguage, "");
        UseToolkitLanguage(SourceLanguage);
    }

    // The program started in the language, as the entry point starts it.
    bool StartIn(const std::string& language, const StartOptions& options = {})
    {
        // EXPECT rather than ASSERT: a catalogue that fails to load is reported with the
        // language's name, yet the program is still started and Start's result returned for the
        // caller to check.
        EXPECT_TRUE(UseLanguage(language, BuiltCatalogueDirectory())) << language;
        // Both languages are set before Start, so the window is created with the chosen language's
        // captions.
        UseToolkitLanguage(language);
        return Start(options);
    }

    // Every control of the window, those in the group boxes too.
    std::vector<TControl*> Controls()
    {
        // The top-level children come first, with the group boxes themselves kept since they carry
        // captions too; each box's children are appended after all of them. Only one level of
        // boxes is searched.
        std::vector<TControl*> controls = Form().Children();
        // Loops over Form().Children() again rather than over controls, because inserting into the
        // vector being iterated would invalidate its iterators.
        for (TControl* control : Form().Children())
            if (auto* box = dynamic_cast<TGroupBox*>(control))
                controls.insert(controls.end(), box->Children().begin(), box->Children().end());
        return controls;
    }

    // Whether the surface shows the text where it stands, pixel for pixel as
    // the window's font and brush write it.
    bool Shows(const PlacedText& text)
    {
        // A bitmap the size the window's canvas measures for the text is drawn with the window's
        // font and brush. Its pixels are then compared one by one with the surface at the text's
        // place, and the first difference returns false. An empty text gives a zero-size bitmap,
        // so the loops never run and the result is true.
        const TCanvas& window = *Form().Canvas();
        TBitmap expected;
        expected.SetSize(window.TextWidth(text.text), window.TextHeight(text.text));
        TCanvas& canvas = *expected.Canvas();
        // The brush must match too: a different background colour would make every pixel around
        // the glyphs differ.
        canvas.Font = window.Font;
        canvas.Brush = window.Brush;
        canvas.TextOut(0, 0, text.text);
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x)
                if (canvas.Pixels(x, y) != SurfacePixel(text.x + x, text.y + y))
                    return false;
        return true;
    }
};

// The languages the built game speaks: Turkish and every catalogue.
std::vector<std::string> Spoken()
{
    return SpokenLanguages(BuiltCatalogueDirectory());
}

// The part of a control in which its style writes the caption, cut to what
// its parent shows inside its frame (a radio button reaches past its group
// box), and the caption's width in the control's font.
struct CaptionFit {
    // The caption's horizontal advance in the control's own font; a caption fits when this is at
    // most room.
    int textWidth = 0;
    // Width of the caption area after it is cut to the parent's visible inside; 0 when the two do
    // not overlap at all.
    int room = 0;
};

CaptionFit FitOf(const TControl& control)
{
    QWidget* widget = WidgetOf(control);
    const QStyle* style = widget->style();
    const QString caption = QString::fromStdString(control.Caption());
    // The style's frame width is used twice: to inset a push button's text and to trim the
    // parent's rectangle.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    QRect area;
    // The option is filled as the box would fill it to paint itself, so subControlRect returns the
    // label's real place. For example, a label at left 8 in a 200-wide box gives an area from x 8
    // that is 184 pixels wide.
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = caption;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title starts at the label's place and may run as far from the
        // right edge.
        area = QRect(label.left(), 0, box->width() - 2 * label.left(), box->height());
    } else if (qobject_cast<QPushButton*>(widget)) {
        // Half the button margin plus the frame is kept free on each side. With a margin of 6 and
        // a frame of 2, the inset is 5, and a 100-wide button leaves 90 pixels.
        const int inset = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) / 2 + frame;
        area = widget->rect().adjusted(inset, 0, -inset, 0);
    } else {
        // Check boxes and radio buttons: the contents rectangle is the part right of the indicator
        // where the caption is written.
        QStyleOptionButton option;
        option.initFrom(widget);
        option.text = caption;
        const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
        area = style->subElementRect(checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                     &option, widget);
    }
    QWidget* parent = widget->parentWidget();
    // The parent's inside is moved into the widget's own coordinates by subtracting the widget's
    // position, so it can be intersected with area. For a widget at (10, 20) in a 200 x 100 parent
    // with frame 2, shown becomes (-8, -18, 196, 96).
    const QRect shown = parent->rect().adjusted(frame, frame, -frame, -frame).translated(-widget->pos());
    return {widget->fontMetrics().horizontalAdvance(caption), area.intersected(shown).width()};
}

// A 100 x 80 BMP file in which every pixel is white.
QByteArray WhiteImageBmp()
{
    // RGB888 has no alpha, so every pixel is plain white when saved as BMP.
    QImage white(ImageWidth, ImageHeight, QImage::Format_RGB888);
    white.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "BMP");
    return bytes;
}

} // namespace

TEST_F(LanguagesTest, EveryCaptionFitsItsControlInEveryLanguage)
{
    // Each language gets a fresh program: started, checked, then torn down before the next one.
    for (const std::string& language : Spoken()) {
        ASSERT_TRUE(StartIn(language)) << language;
        for (TControl* control : Controls()) {
            // Hidden controls are skipped; their captions are not on screen.
            if (!control->Visible())
                continue;
            const CaptionFit fit = FitOf(*control);
            // A caption that measures zero fails here rather than passing the room check
            // trivially.
            EXPECT_GT(fit.textWidth, 0) << language << ": " << control->Caption();
            EXPECT_LE(fit.textWidth, fit.room) << language << ": \"" << control->Caption() << "\" needs "
                                               << fit.textWidth << " pixels, its control has " << fit.room;
        }
        // Ends this language's program so the next StartIn begins anew; the fixture's TearDown
        // still runs once after the last language.
        ProgramTest::TearDown();
    }
}

TEST_F(LanguagesTest, TheTextsUnderTheBoardKeepClearOfEachOtherInEveryLanguage)
{
    for (const std::string& language : Spoken()) {
        // Every failure inside this iteration is tagged with its language.
        SCOPED_TRACE(language);
        ASSERT_TRUE(StartIn(language));
        const TCanvas& canvas = *Form().Canvas();
        // The inside text covers the longer text it is written over.
        EXPECT_GE(canvas.TextWidth(DragDropText(InsideText)), canvas.TextWidth(DragDropText(NotInsideText)));

        // Each label ends before the first value of its row, and the first
        // measure before the second.
        const std::vector<PlacedText> sample = SampleRowTexts(TheGame().SampleMoments());
        // The candidate comparison supplies the value rows whose labels are checked below.
        const CandidateComparison candidate = TheGame().CompareWithCandidate(0, 0);
        // Each label is paired with the x where the next text of its row begins.
        const struct Label {
            PlacedText text;
            int nextX;
        } labels[] = {
            {sample[0], PixelCountColumn},
            {candidate.rows[0], PixelCountColumn},
            {candidate.rows[1], InvariantColumn(1)},
            {candidate.rows[candidate.rows.size() - 2], FarkKareToplamColumn},
        };
        for (const Label& label : labels) {
            // Every label starts at the same column.
            EXPECT_EQ(label.text.x, LabelColumn) << label.text.text;
            // Strictly less: a label that ends exactly where the next value begins counts as
            // touching. A label at x 10 that is 60 wide ends at 70, so a next x of 70 fails.
            EXPECT_LT(label.text.x + canvas.TextWidth(label.text.text), label.nextX) << label.text.text;
        }
        ProgramTest::TearDown();
    }
}

TEST_F(LanguagesTest, InEnglishEveryControlShowsItsOwnCaption)
{
    ASSERT_TRUE(StartIn("en"));
    // Every control of the window with its English caption; group boxes are included.
    const std::map<TControl*, std::string> captions = {
        {Form().PreviousObjectButton, "Previous"},
        {Form().NextObjectButton, "Next"},
        {Form().RefreshButton, "Refresh view"},
        {Form().RandomObjectButton, "Random"},
        {Form().SilentCheckBox, "Silent"},
        {Form().ComputerPlacesButton, "Let the computer place it"},
        {Form().ComputerPlacesAllButton, "Let the computer place ALL"},
        {Form().TypefaceGroup, "Typeface"},
        {Form().ArialRadioButton, "Arial"},
        {Form().TimesRadioButton, "Times"},
        {Form().ObjectTypeGroup, "Objects"},
        {Form().PicturesRadioButton, "Pictures"},
        {Form().LettersRadioButton, "Letters"},
        {Form().DiagnosticsButton, "Button7"},
        {Form().AboutButton, "About the program"},
        {Form().ShuffleCheckBox, "Shuffle"},
    };
    // Equal sizes and at() together tie the map to the window one to one. at() throws for a
    // control missing from the map, which fails the test.
    EXPECT_EQ(captions.size(), Controls().size());
    for (TControl* control : Controls())
        EXPECT_EQ(control->Caption(), captions.at(control));
    EXPECT_EQ(Form().Caption(), "Quelvara");
}

TEST_F(LanguagesTest, InEnglishTheDropsAreAnsweredAndTheRowsWrittenInEnglish)
{
    ASSERT_TRUE(StartIn("en"));
    EXPECT_TRUE(Shows({LabelColumn, SampleRowTop, "Sample:"}));
    // One cell width across and half a cell down; the ASSERT confirms that a drop there is not
    // inside one cell. The image's centre offset is subtracted because TestDrop takes the image's
    // corner.
    const QPoint across{CellWidth, CellHeight / 2};
    ASSERT_FALSE(TheGame().TestDrop(across.x() - ImageCentreX, across.y() - ImageCentreY).inside);
    gui::MoveTo(Form(), across);
    // WaitFor repeats the pixel comparison until the indicator has been repainted.
    EXPECT_TRUE(WaitFor([&] { return Shows({DropIndicatorPosition.X, DropIndicatorPosition.Y, "Not inside"}); }));
    gui::MoveTo(Form(), CellCentre(CurrentCell()));
    // "Inside" is padded with 12 spaces, 18 characters in all, so that it covers the longer "Not
    // inside" drawn before at the same place.
    EXPECT_TRUE(
        WaitFor([&] { return Shows({DropIndicatorPosition.X, DropIndicatorPosition.Y, "Inside            "}); }));

    gui::ClickControl(*Form().SilentCheckBox); // messages instead of sounds
    const int cell = CurrentCell();
    // The next cell, wrapping to 0 after the last, is wrong; the point across cells is refused;
    // the current cell is right. The three messages follow in that order.
    gui::Click(Form(), CellCentre((cell + 1) % ObjectCount));
    gui::Click(Form(), across);
    gui::Click(Form(), CellCentre(cell));
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"Wrong", "The shape is not inside one cell", "Right"}));
    // With Silent checked, no sound is played.
    EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(LanguagesTest, InEnglishTheComputerTellsItsMistakeAndTheGameItsEnd)
{
    ASSERT_TRUE(StartIn("en"));
    // Object 1_4 is offered, while the sample shows picture 2_3 in the pose set below. The
    // computer's message names both and prints the pose as 215|1.07.
    const int object = ObjectIndexOf(1, 4);
    TheGame().SetCurrentObject(object);
    SampleShowsUpright(ImageOf(ImageKind::Picture, 2, 3));
    MeasureSampleAndShowRow();
    TheGame().SetPose(215, ScaleOfStep(25));
    // Cleared so only the computer's message is compared.
    dialogs.Clear();
    gui::ClickControl(*Form().ComputerPlacesButton);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{
                                      "The computer made a mistake: (2_3),(215|1.07) I am putting it in its right place: (1_4)"});
    EXPECT_TRUE(Shows({LabelColumn, CandidateRowTop, "Object:"}));
    EXPECT_TRUE(Shows({LabelColumn, RatioRowTop, "Ratio: "}));

    dialogs.Clear();
    gui::ClickControl(*Form().ComputerPlacesAllButton);
    ASSERT_FALSE(dialogs.Messages().empty());
    // After every object is placed, the last message announces the next game.
    EXPECT_EQ(dialogs.Messages().back(), "All placed... Game 2");
}

TEST_F(LanguagesTest, InEnglishTheAboutBoxKeepsItsTwentyEightSpaces)
{
    ASSERT_TRUE(StartIn("en"));
    gui::ClickControl(*Form().AboutButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string text = dialogs.Messages()[0];
    const std::string goal = "GOAL: Find the shape's match by clicking the shape in the big white box at the lower "
                             "right and dragging it to the left";
    // Guards the two substr calls: the size differences below would wrap around as unsigned values
    // if the text were shorter.
    ASSERT_GT(text.size(), goal.size() + 28);
    EXPECT_EQ(text.substr(text.size() - goal.size()), goal);
    // Exactly 28 spaces stand right before the goal sentence.
    EXPECT_EQ(text.substr(text.size() - goal.size() - 28, 28), std::string(28, ' '));
    EXPECT_TRUE(text.starts_with("Quelvara 1.0: a placement game")) << text;
}

TEST_F(LanguagesTest, InEnglishStartUpAsksAndRefusesInEnglish)
{
    QTemporaryDir empty;
    // A path inside the empty folder that does not exist.
    const std::string nowhere = empty.path().toStdString() + "/none";
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory is moved to the empty folder, so no image set is found there either.
    std::filesystem::current_path(empty.path().toStdString());
    // First answer: the path that does not exist. Second: no answer, so the start gives up and
    // returns false.
    dialogs.QueueAnswer(nowhere);
    dialogs.QueueAnswer(std::nullopt);
    EXPECT_FALSE(StartIn("en", {.fallbackDirectory = nowhere}));
    // Restored before any ASSERT below could return early and leave the process inside a folder
    // that QTemporaryDir deletes.
    std::filesystem::current_path(before);
    ASSERT_EQ(dialogs.Boxes().size(), 2u);
    for (const RecordedBox& box : dialogs.Boxes())
        EXPECT_EQ(box.caption, "resim_0_0.bmp not found");
    // The first box only asks; the second also names the directory that was tried.
    EXPECT_EQ(dialogs.Boxes()[0].text, "Enter the name of the directory");
    EXPECT_EQ(dialogs.Boxes()[1].text, "There is no resim_0_0.bmp in " + nowhere + ".\nEnter the name of the directory");

    // A set with an empty picture is refused in English; the platform's own
    // messages read the same in every language.
    ImageSetCopy set;
    // The copy's resim_3_4.bmp is replaced by a white picture, which is refused by name.
    set.Write("resim_3_4.bmp", WhiteImageBmp());
    dialogs.Clear();
    EXPECT_FALSE(StartIn("en", {.fallbackDirectory = set.Path()}));
    EXPECT_EQ(dialogs.Boxes().back().text, set.Path() + "/resim_3_4.bmp holds no shape: all its pixels are white.");
    // With arial_0_0.bmp removed, the refusal is the platform's own message.
    set.Remove("arial_0_0.bmp");
    dialogs.Clear();
    EXPECT_FALSE(StartIn("en", {.fallbackDirectory = set.Path()}));
    EXPECT_EQ(dialogs.Boxes().back().text, "Cannot open file " + set.Path() + "/arial_0_0.bmp.");

    dialogs.Clear();
    // A screen 1000 wide is below 1024, so the start warns in English but still succeeds; the
    // window is not waited for.
    ASSERT_TRUE(StartIn("en", {.screenWidth = 1000, .waitUntilShown = false}));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"This program runs at a resolution of 1024x768 or more"});
}
