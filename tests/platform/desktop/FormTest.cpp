// The form: its client size and fixed dialog frame, the paint handler, its
// surface as the screen shows it, and the mouse events it hears.

#include "platform/PixelChecks.h"
#include "platform/desktop/DemoForm.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/WindowMouse.h"

#include "support/Gui.h"

#include "platform/desktop/Dialogs.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One event as the form's handlers heard it. A move has no button of its
// own; it records whether the left button was held.
struct MouseEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    TMouseButton button;
    bool leftHeld;
    int x;
    int y;
    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

MouseEvent Down(TMouseButton button, int x, int y)
{
    return {MouseEvent::Kind::Down, button, false, x, y};
}
MouseEvent Up(TMouseButton button, int x, int y)
{
    return {MouseEvent::Kind::Up, button, false, x, y};
}
MouseEvent Move(int x, int y, bool leftHeld)
{
    return {MouseEvent::Kind::Move, TMouseButton::mbLeft, leftHeld, x, y};
}
constexpr bool LeftHeld = true;
constexpr bool NoButton = false;

std::ostream& operator<<(std::ostream& out, const MouseEvent& e)
{
    const char* buttons[] = {"left", "right", "middle"};
    if (e.kind == MouseEvent::Kind::Move)
        out << "move" << (e.leftHeld ? " with left held" : "");
    else
        out << (e.kind == MouseEvent::Kind::Down ? "down " : "up ") << buttons[int(e.button)];
    return out << " (" << e.x << ", " << e.y << ")";
}

constexpr TMouseButton Left = TMouseButton::mbLeft;
constexpr TMouseButton Right = TMouseButton::mbRight;
constexpr TMouseButton Middle = TMouseButton::mbMiddle;

// A shown demo form that records every mouse event it hears, with a button,
// a check box and a group box on it.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        button->SetCaption("Düğme");
        button->SetBounds(641, 7, 85, 33);
        check->SetCaption("Kutu");
        check->SetBounds(644, 256, 79, 13);
        group->SetCaption("Grup");
        group->SetBounds(640, 300, 89, 65);
        form.OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
            events.push_back(Down(b, x, y));
        };
        form.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
            events.push_back(Move(x, y, shift.Left));
        };
        form.OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
            events.push_back(Up(b, x, y));
        };
        form.Show();
        ASSERT_TRUE(gui::WaitUntilShown(form));
        events.clear();
    }

    QPoint OnButton() { return window_mouse::OnControl(form, *button, QPoint(20, 15)); }

    // Brings the pointer to a place with no button held, as a hand does
    // before pressing there, and forgets the moves that took it there.
    void PointerAt(QPoint at)
    {
        window_mouse::MoveTo(form, at);
        gui::Pump();
        events.clear();
    }

    // Presses the left button at (100, 100), drags to (150, 160) and clicks
    // the right button there, whose release opens a real box (as a wrong drop
    // does), answered by answerBox; true once the box was shown and answered.
    bool RightClickDuringALeftDrag(std::function<void(QWidget&)> answerBox)
    {
        form.OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
            events.push_back(Up(b, x, y));
            if (b == Right)
                ShowMessage("Yanlış"); // the desktop's own box: no scripted host here
        };
        // Shared with the box's answer, which may come after this returns
        // when no box was shown in time.
        const auto answered = std::make_shared<bool>(false);
        gui::WhenABoxIsShown([answered, answerBox](QWidget& box) {
            answerBox(box);
            *answered = true;
        });
        PointerAt(QPoint(100, 100));
        window_mouse::Press(form, QPoint(100, 100));
        window_mouse::MoveTo(form, QPoint(150, 160));
        window_mouse::Press(form, QPoint(150, 160), Qt::RightButton);
        window_mouse::Release(form, QPoint(150, 160), Qt::RightButton);
        gui::Pump();
        return *answered;
    }

    DemoForm form;
    TButton* button = new TButton(&form); // owned by the form
    TCheckBox* check = new TCheckBox(&form);
    TGroupBox* group = new TGroupBox(&form);
    std::vector<MouseEvent> events;
};

Qt::MouseButton QtButton(TMouseButton button)
{
    return button == Left ? Qt::LeftButton : button == Right ? Qt::RightButton : Qt::MiddleButton;
}

} // namespace

TEST(FormTest, ClientAreaIsTheOuterSizeLessTheFrameAndStaysFixedInTheDialogFrame)
{
    for (const bool frameFirst : {false, true}) {
        TForm form(Application);
        if (frameFirst)
            form.SetBorderStyle(TBorderStyle::bsDialog);
        form.SetWidth(DemoForm::OuterWidth);
        form.SetHeight(DemoForm::OuterHeight);
        if (!frameFirst)
            form.SetBorderStyle(TBorderStyle::bsDialog);
        EXPECT_EQ(form.ClientWidth(), DemoForm::ExpectedClientWidth);
        EXPECT_EQ(form.ClientHeight(), DemoForm::ExpectedClientHeight);

        form.Show();
        ASSERT_TRUE(gui::WaitUntilShown(form));
        QWidget* window = ContainerWidgetOf(form);
        const QSize client(DemoForm::ExpectedClientWidth, DemoForm::ExpectedClientHeight);
        EXPECT_EQ(window->size(), client);
        EXPECT_EQ(window->minimumSize(), client);
        EXPECT_EQ(window->maximumSize(), client);
        window->resize(1000, 700);
        gui::Pump();
        EXPECT_EQ(window->size(), client) << "frame set first: " << frameFirst;
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(gui::GrabClientArea(form).size(), client);
    }
}

TEST(FormTest, PaintHandlerRunsOnceWhenTheLoopRunsAfterShow)
{
    DemoForm form;
    int paints = 0;
    form.OnPaint = [&](TObject*) { ++paints; };
    form.Show();
    EXPECT_EQ(paints, 0) << "ran inside Show";
    ASSERT_TRUE(gui::WaitUntilShown(form));
    EXPECT_EQ(paints, 1);

    // The surface keeps its pixels: repaints of the window do not ask the
    // program to draw again, nor does showing it again.
    ContainerWidgetOf(form)->repaint();
    ContainerWidgetOf(form)->update();
    ContainerWidgetOf(form)->hide();
    gui::Pump();
    form.Show();
    ASSERT_TRUE(gui::WaitUntilShown(form));
    EXPECT_EQ(paints, 1);
}

TEST(FormTest, ScreenShowsTheFormColourAndWhatIsDrawnOnTheCanvas)
{
    constexpr TColor Drawn = 0x2040C0;
    DemoForm form;
    TBitmap picture;
    Paint(picture, 20, 10, Pattern);
    bool drewInPaint = false;
    form.OnPaint = [&](TObject*) {
        form.Canvas()->Brush.Color = 0x00AA00;
        form.Canvas()->FillRect({0, 0, 5, 5});
        drewInPaint = true;
    };
    form.Show();
    // Drawn after Show, before the loop runs: as the program's start-up does.
    form.Canvas()->Brush.Color = Drawn;
    form.Canvas()->FillRect({100, 100, 200, 150});
    form.Canvas()->Draw(630, 280, picture);
    form.Canvas()->Brush.Color = clBtnFace;
    ASSERT_TRUE(gui::WaitUntilShown(form));
    ASSERT_TRUE(drewInPaint);

    const QImage screen = gui::GrabClientArea(form);
    ASSERT_EQ(screen.width(), DemoForm::ExpectedClientWidth);
    const TColor face = StyleButtonFace();
    struct Probe {
        int x;
        int y;
        TColor colour;
    };
    const Probe probes[] = {
        {100, 100, Drawn},     {199, 149, Drawn},     {200, 120, face}, {150, 150, face},
        {99, 120, face},       {0, 0, 0x00AA00},      {4, 4, 0x00AA00}, {5, 5, face},
        {630, 280, Pattern(0, 0)}, {649, 289, Pattern(19, 9)}, {650, 285, face},
        {843, 551, face},      {400, 400, face},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(gui::ColorAt(screen, p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;

    // Drawing while the loop runs reaches the screen as well.
    form.Canvas()->Brush.Color = Drawn;
    form.Canvas()->FillRect({300, 10, 310, 20});
    form.Canvas()->SetPixels(320, 10, 0x0000FF);
    const QImage later = gui::GrabClientArea(form);
    EXPECT_EQ(gui::ColorAt(later, 305, 15), Drawn);
    EXPECT_EQ(gui::ColorAt(later, 320, 10), TColor(0x0000FF));
    EXPECT_EQ(gui::ColorAt(later, 310, 15), face);
}

TEST_F(ShownForm, MouseButtonsReachTheHandlersWithClientCoordinates)
{
    for (const TMouseButton b : {Left, Right, Middle}) {
        PointerAt(QPoint(10, 20));
        window_mouse::Press(form, QPoint(10, 20), QtButton(b));
        window_mouse::Release(form, QPoint(10, 20), QtButton(b));
        gui::Pump();
        const std::vector<MouseEvent> expected = {Down(b, 10, 20), Up(b, 10, 20)};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(ShownForm, LeftDragIsHeardEvenBeyondTheClientArea)
{
    const int beyondRight = DemoForm::ExpectedClientWidth + 30;
    const int beyondBottom = DemoForm::ExpectedClientHeight + 10;
    const QPoint releases[] = {{-20, 300}, {300, -15}, {beyondRight, beyondBottom}, {200, 210}};
    for (const QPoint& at : releases) {
        PointerAt(QPoint(100, 100));
        window_mouse::Press(form, QPoint(100, 100));
        window_mouse::MoveTo(form, QPoint(150, 160));
        window_mouse::MoveTo(form, at);
        window_mouse::Release(form, at);
        gui::Pump();
        const std::vector<MouseEvent> expected = {
            Down(Left, 100, 100), Move(150, 160, LeftHeld), Move(at.x(), at.y(), LeftHeld), Up(Left, at.x(), at.y())};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(ShownForm, LeftDragReleasedOverAControlReachesTheForm)
{
    PointerAt(QPoint(100, 100));
    window_mouse::Press(form, QPoint(100, 100));
    window_mouse::MoveTo(form, OnButton());
    window_mouse::Release(form, OnButton());
    gui::Pump();
    const std::vector<MouseEvent> expected = {Down(Left, 100, 100), Move(OnButton().x(), OnButton().y(), LeftHeld),
                                              Up(Left, OnButton().x(), OnButton().y())};
    EXPECT_EQ(events, expected);
}

TEST_F(ShownForm, OtherButtonsReleasedBeyondTheClientAreaOrOverAControlAreNotHeard)
{
    for (const TMouseButton b : {Right, Middle}) {
        for (const QPoint& at : {QPoint(-20, 300), QPoint(DemoForm::ExpectedClientWidth + 5, 100), OnButton()}) {
            PointerAt(QPoint(100, 100));
            window_mouse::Press(form, QPoint(100, 100), QtButton(b));
            window_mouse::MoveTo(form, at); // no capture: the form hears no move out there
            window_mouse::Release(form, at, QtButton(b));
            gui::Pump();
            const std::vector<MouseEvent> expected = {Down(b, 100, 100)};
            EXPECT_EQ(events, expected) << "released at " << at.x() << ", " << at.y();
        }
    }
}

TEST_F(ShownForm, MovesWithNoButtonHeldAreHeardOverTheSurfaceOnly)
{
    window_mouse::MoveTo(form, QPoint(10, 10));
    window_mouse::MoveTo(form, QPoint(400, 300));
    window_mouse::MoveTo(form, OnButton());
    gui::Pump();
    const std::vector<MouseEvent> expected = {Move(10, 10, NoButton), Move(400, 300, NoButton)};
    EXPECT_EQ(events, expected);
}

TEST_F(ShownForm, PressesOnAControlDoNotReachTheForm)
{
    const QPoint onCheckBoxBesideItsCaption =
        window_mouse::OnControl(form, *check, QPoint(WidgetOf(*check)->width() - 3, 6));
    const QPoint insideGroupBox = window_mouse::OnControl(form, *group, QPoint(40, 40));
    for (const QPoint& at : {OnButton(), onCheckBoxBesideItsCaption, insideGroupBox}) {
        for (const TMouseButton b : {Left, Right, Middle}) {
            PointerAt(at);
            window_mouse::Press(form, at, QtButton(b));
            window_mouse::Release(form, at, QtButton(b));
            gui::Pump();
            EXPECT_TRUE(events.empty()) << ::testing::PrintToString(Down(b, at.x(), at.y())) << " heard as "
                                        << ::testing::PrintToString(events);
        }
    }
}

// A right click during a left drag opens a real box (as a wrong drop does);
// the box is closed with Return while the left button is still held. The
// drag goes on: its moves, also beyond the client area, and the left release
// reach the form.
TEST_F(ShownForm, ALeftDragGoesOnAfterABoxOpenedAndClosedDuringIt)
{
    ASSERT_TRUE(RightClickDuringALeftDrag([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }));
    const QPoint beyondLeft(-20, 300);
    window_mouse::MoveTo(form, QPoint(200, 210));
    window_mouse::MoveTo(form, beyondLeft);
    window_mouse::Release(form, beyondLeft);
    gui::Pump();
    const std::vector<MouseEvent> expected = {
        Down(Left, 100, 100),      Move(150, 160, LeftHeld),   Down(Right, 150, 160),     Up(Right, 150, 160),
        Move(200, 210, LeftHeld), Move(-20, 300, LeftHeld), Up(Left, -20, 300)};
    EXPECT_EQ(events, expected);
}

// The left button let go while the box is open: the form does not hear that
// release (the box has the input), and the capture is over once the box is
// closed: moves beyond the client area are no longer heard, and the mouse is
// not held by the form.
TEST_F(ShownForm, ALeftButtonLetGoWhileABoxIsOpenEndsTheCapture)
{
    ASSERT_TRUE(RightClickDuringALeftDrag([this](QWidget& box) {
        window_mouse::Release(form, QPoint(150, 160));
        QTest::keyClick(&box, Qt::Key_Return);
    }));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    window_mouse::MoveTo(form, QPoint(-20, 300));
    window_mouse::MoveTo(form, QPoint(200, 210));
    gui::Pump();
    const std::vector<MouseEvent> expected = {Down(Left, 100, 100), Move(150, 160, LeftHeld), Down(Right, 150, 160),
                                              Up(Right, 150, 160), Move(200, 210, NoButton)};
    EXPECT_EQ(events, expected);
}
