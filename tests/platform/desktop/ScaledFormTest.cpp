// A form shown larger or smaller than its surface: in full screen and in a
// window of another size. The surface and every coordinate stay the form's
// own; the screen shows the surface as one picture at the window's size, its
// pixels enlarged as blocks, its text drawn anew at that size; the mouse is
// mapped back, the controls drawn and hit where the picture shows them, and
// frames lie over the picture, not in the surface.

#include "platform/PixelChecks.h"
#include "platform/desktop/DemoForm.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/WindowMouse.h"

#include "support/Gui.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr TColor Ground = 0x30A050;
constexpr TRect PatternArea{200, 100, 240, 130};
constexpr TPoint TextCorner{20, 420};
const std::string Text = "Aktif: 1234 99 99 -12345";

// Handles events until the condition holds, for at most two seconds.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 2000)
            return false;
        gui::Pump(10);
    }
    return true;
}

// What the form heard of the mouse, where on its surface.
struct MouseHeard {
    std::string what;
    int x, y;
    bool operator==(const MouseHeard&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const MouseHeard& heard)
    {
        return out << heard.what << " (" << heard.x << ", " << heard.y << ")";
    }
};

// The picture's pixels that show a surface area in a window of the given
// size: the same rounding as the layer's, from the scale and the centred
// origin.
QRect PictureOf(const TForm& form, const QRect& area, QSize window)
{
    const double scale = form.Scale();
    const int width = int(std::lround(form.ClientWidth() * scale));
    const int height = int(std::lround(form.ClientHeight() * scale));
    const QPoint origin((window.width() - width) / 2, (window.height() - height) / 2);
    const auto at = [&](int x, int y) {
        return origin + QPoint(int(std::lround(x * scale)), int(std::lround(y * scale)));
    };
    return QRect(at(area.left(), area.top()),
                 at(area.left() + area.width(), area.top() + area.height()) - QPoint(1, 1));
}

// The demo form with a patch of single pixels, a filled rectangle and a line
// of text on it, as the game draws its board, its grid and its rows.
class ScaledForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        ASSERT_TRUE(gui::WaitUntilShown(form));
        TCanvas& canvas = *form.Canvas();
        canvas.Brush.Color = Ground;
        canvas.FillRect({0, 0, 120, 90});
        for (int y = PatternArea.Top; y < PatternArea.Bottom; ++y)
            for (int x = PatternArea.Left; x < PatternArea.Right; ++x)
                canvas.SetPixels(x, y, Pattern(x, y));
        canvas.Brush.Color = clBtnFace;
        canvas.TextOut(TextCorner.X, TextCorner.Y, Text);
        gui::Pump();
        asIs = gui::GrabClientArea(form);
    }

    void TearDown() override
    {
        form.SetWindowState(TWindowState::wsNormal);
        gui::Pump();
    }

    QWidget* Window() { return ContainerWidgetOf(form); }

    QRect PictureOf(const QRect& area, QSize window) { return ::PictureOf(form, area, window); }

    // The form in a window the user may resize, shown at the given size.
    bool ShowSizeable(QSize window)
    {
        form.SetBorderStyle(TBorderStyle::bsSizeable);
        form.SetWindowClientSize(window.width(), window.height());
        form.Show();
        return WaitFor([&] { return Window()->isVisible() && Window()->size() == window; });
    }

    // Whether every picture pixel of every surface pixel in the area shows
    // that surface pixel's colour, as a block.
    ::testing::AssertionResult ShownAsBlocks(const QImage& picture, const QRect& area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRect block = PictureOf(QRect(x, y, 1, 1), picture.size());
                const TColor wanted = ColorToRGB(form.Canvas()->Pixels(x, y));
                for (int py = block.top(); py <= block.bottom(); ++py)
                    for (int px = block.left(); px <= block.right(); ++px)
                        if (gui::ColorAt(picture, px, py) != wanted)
                            return ::testing::AssertionFailure() << "surface pixel " << x << ", " << y << " at "
                                                                 << px << ", " << py;
            }
        return ::testing::AssertionSuccess();
    }

    // How many picture pixels of the text differ from its surface pixels
    // enlarged as blocks: none when the text is only enlarged.
    int TextPixelsDrawnAnew(const QImage& picture)
    {
        const int width = form.Canvas()->TextWidth(Text);
        const int height = form.Canvas()->TextHeight(Text);
        int differing = 0;
        for (int y = TextCorner.Y; y < TextCorner.Y + height; ++y)
            for (int x = TextCorner.X; x < TextCorner.X + width; ++x) {
                const QRect block = PictureOf(QRect(x, y, 1, 1), picture.size());
                const TColor enlarged = form.Canvas()->Pixels(x, y);
                for (int py = block.top(); py <= block.bottom(); ++py)
                    for (int px = block.left(); px <= block.right(); ++px)
                        differing += gui::ColorAt(picture, px, py) != enlarged;
            }
        return differing;
    }

    DemoForm form;
    QImage asIs;
};

TEST_F(ScaledForm, FullScreenShowsTheWholeSurfaceFittedAndLeavingItShowsItAsBefore)
{
    const QSize screen = Window()->screen()->geometry().size();
    form.SetWindowState(TWindowState::wsFullScreen);
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == screen; }));
    EXPECT_EQ(form.WindowState(), TWindowState::wsFullScreen);
    EXPECT_DOUBLE_EQ(form.Scale(), std::min(double(screen.width()) / form.ClientWidth(),
                                            double(screen.height()) / form.ClientHeight()));
    // The surface and its coordinates stay the form's own.
    EXPECT_EQ(form.ClientWidth(), DemoForm::ExpectedClientWidth);
    EXPECT_EQ(form.ClientHeight(), DemoForm::ExpectedClientHeight);

    const QImage picture = gui::GrabClientArea(form);
    ASSERT_EQ(picture.size(), screen);
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(0, 0, 120, 90)));
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(PatternArea.Left, PatternArea.Top, PatternArea.Width(),
                                             PatternArea.Height())));
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(DemoForm::ExpectedClientWidth - 5, 540, 5, 12)));
    // The text is drawn at the picture's size, not its pixels enlarged.
    EXPECT_GT(TextPixelsDrawnAnew(picture), 100);
    // Around the picture, the window's colour.
    const QRect shown = PictureOf(QRect(0, 0, form.ClientWidth(), form.ClientHeight()), screen);
    const TColor face = ColorToRGB(clBtnFace);
    EXPECT_EQ(gui::ColorAt(picture, 0, 0), shown.top() > 0 || shown.left() > 0 ? face : ColorToRGB(Ground));
    EXPECT_EQ(gui::ColorAt(picture, screen.width() - 1, screen.height() - 1), face);

    form.SetWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == asIs.size(); }));
    EXPECT_EQ(form.Scale(), 1);
    EXPECT_EQ(gui::GrabClientArea(form), asIs);
}

TEST_F(ScaledForm, DrawingWhileShownLargerReachesThePictureAndTheSurfaceAlike)
{
    ASSERT_TRUE(ShowSizeable(QSize(1266, 900))); // 1.5 times, with room above and below
    EXPECT_DOUBLE_EQ(form.Scale(), 1.5);

    TCanvas& canvas = *form.Canvas();
    canvas.Brush.Color = 0x0000C0;
    canvas.FillRect({500, 300, 530, 320});
    canvas.Pen.Width = 2;
    canvas.MoveTo(600, 10);
    canvas.LineTo(600, 200);
    TBitmap picturePatch;
    Paint(picturePatch, 12, 7, Pattern);
    canvas.Draw(700, 400, picturePatch);
    const QImage picture = gui::GrabClientArea(form);
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(495, 295, 40, 30)));
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(597, 5, 6, 200)));
    EXPECT_TRUE(ShownAsBlocks(picture, QRect(698, 398, 16, 11)));
    EXPECT_EQ(RowColorAt(picturePatch, 3, 4), canvas.Pixels(703, 404));
}

TEST_F(ScaledForm, WhatADragSavesAndPutsBackStaysCrispText)
{
    form.SetWindowState(TWindowState::wsFullScreen);
    ASSERT_TRUE(WaitFor([&] { return form.Scale() > 1; }));
    const QImage before = gui::GrabClientArea(form);

    // The game's drag: save what lies under the object, draw the object
    // over it pixel by pixel, put back what was saved.
    TCanvas& canvas = *form.Canvas();
    const TRect under{TextCorner.X + 10, TextCorner.Y - 5, TextCorner.X + 110, TextCorner.Y + 75};
    TBitmap saved;
    saved.SetSize(under.Width(), under.Height());
    saved.Canvas()->CopyRect({0, 0, under.Width(), under.Height()}, canvas, under);
    for (int y = under.Top; y < under.Bottom; ++y)
        for (int x = under.Left; x < under.Right; x += 2)
            canvas.SetPixels(x, y, 0x00C000);
    EXPECT_NE(gui::GrabClientArea(form), before);
    canvas.Draw(under.Left, under.Top, saved);
    EXPECT_EQ(gui::GrabClientArea(form), before);
}

TEST_F(ScaledForm, TheMouseIsMappedBackOntoTheSurfaceAndHeardOnlyOverIt)
{
    ASSERT_TRUE(ShowSizeable(QSize(1266, 900)));
    struct Heard {
        int x, y;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> downs;
    std::vector<Heard> ups;
    form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { downs.push_back({x, y}); };
    form.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { ups.push_back({x, y}); };
    const int top = (900 - 828) / 2; // the picture is 1266 x 828, centred

    struct Case {
        QPoint at;      // in the window
        Heard surface; // what the form hears
    } cases[] = {
        {{0, top}, {0, 0}},
        {{1, top + 1}, {0, 0}},
        {{150, top + 75}, {100, 50}},
        {{151, top + 76}, {100, 50}},
        {{1265, top + 827}, {843, 551}},
    };
    for (const Case& c : cases) {
        downs.clear();
        ups.clear();
        window_mouse::Press(form, c.at, Qt::RightButton);
        window_mouse::Release(form, c.at, Qt::RightButton);
        gui::Pump();
        EXPECT_EQ(downs, std::vector{c.surface}) << c.at.x() << ", " << c.at.y();
        EXPECT_EQ(ups, std::vector{c.surface}) << c.at.x() << ", " << c.at.y();
    }
    // Beside the picture there is no surface: only a left drag taken there
    // is heard, beyond the surface's edge.
    downs.clear();
    ups.clear();
    window_mouse::Click(form, QPoint(600, top - 10), Qt::RightButton);
    gui::Pump();
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
    window_mouse::Press(form, QPoint(600, top + 30));
    window_mouse::MoveTo(form, QPoint(600, top - 30));
    window_mouse::Release(form, QPoint(600, top - 30));
    gui::Pump();
    EXPECT_EQ(ups, (std::vector<Heard>{{400, -20}}));
}

// A box opened by a right click during a left drag in a window shown
// larger, closed with Return while the left button is still held: the drag
// goes on, its moves and its release mapped back onto the surface, also
// beside the picture.
TEST_F(ScaledForm, ALeftDragGoesOnAfterABoxInAWindowShownLarger)
{
    ASSERT_TRUE(ShowSizeable(QSize(1266, 900)));
    const int top = (900 - 828) / 2; // the picture is 1266 x 828 (scale 1.5), centred
    using Heard = MouseHeard;
    const auto name = [](TMouseButton button) { return button == TMouseButton::mbLeft ? "left" : "right"; };
    std::vector<Heard> heard;
    form.OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
        heard.push_back({std::string(name(button)) + " down", x, y});
    };
    form.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        if (shift.Left)
            heard.push_back({"left move", x, y});
    };
    form.OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
        heard.push_back({std::string(name(button)) + " up", x, y});
        if (button == TMouseButton::mbRight)
            ShowMessage("Yanlış"); // the desktop's own box
    };
    bool closed = false;
    gui::WhenABoxIsShown([&](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Return);
        closed = true;
    });

    window_mouse::MoveTo(form, QPoint(150, top + 75));
    gui::Pump();
    heard.clear();
    window_mouse::Press(form, QPoint(150, top + 75));
    window_mouse::Press(form, QPoint(150, top + 75), Qt::RightButton);
    window_mouse::Release(form, QPoint(150, top + 75), Qt::RightButton);
    gui::Pump();
    ASSERT_TRUE(closed);
    window_mouse::MoveTo(form, QPoint(300, top + 150));
    window_mouse::MoveTo(form, QPoint(600, top - 30));
    window_mouse::Release(form, QPoint(600, top - 30));
    gui::Pump();
    const std::vector<Heard> expected = {{"left down", 100, 50},  {"right down", 100, 50}, {"right up", 100, 50},
                                         {"left move", 200, 100}, {"left move", 400, -20}, {"left up", 400, -20}};
    EXPECT_EQ(heard, expected);
}

TEST(ScaledFormControls, AreShownAndHitWhereThePictureHasThem)
{
    DemoForm form;
    TButton* button = new TButton(&form);
    button->SetCaption("Düğme");
    button->SetBounds(641, 7, 85, 33);
    TGroupBox* group = new TGroupBox(&form);
    group->SetBounds(640, 184, 89, 65);
    TRadioButton* inGroup = new TRadioButton(group);
    inGroup->SetCaption("Harf");
    inGroup->SetBounds(8, 40, 60, 17);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    form.Show();
    ASSERT_TRUE(gui::WaitUntilShown(form));

    form.SetWindowState(TWindowState::wsFullScreen);
    ASSERT_TRUE(WaitFor([&] { return form.Scale() > 1; }));
    const QSize window = ContainerWidgetOf(form)->size();
    EXPECT_EQ(WidgetOf(*button)->geometry(), PictureOf(form, QRect(641, 7, 85, 33), window));
    const QRect groupShown = PictureOf(form, QRect(640, 184, 89, 65), window);
    EXPECT_EQ(WidgetOf(*group)->geometry(), groupShown);
    EXPECT_EQ(WidgetOf(*inGroup)->geometry(),
              PictureOf(form, QRect(648, 224, 60, 17), window).translated(-groupShown.topLeft()));
    // The program still sees the bounds it gave.
    EXPECT_EQ(button->BoundsRect(), (TRect{641, 7, 726, 40}));
    EXPECT_EQ(inGroup->BoundsRect(), (TRect{8, 40, 68, 57}));

    gui::ClickControl(*button);
    gui::ClickControl(*inGroup);
    gui::Pump();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inGroup->Checked());

    // Back in the form's own size, every control is where it was.
    form.SetWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(WaitFor([&] { return form.Scale() == 1; }));
    EXPECT_EQ(WidgetOf(*button)->geometry(), QRect(641, 7, 85, 33));
    EXPECT_EQ(WidgetOf(*inGroup)->geometry(), QRect(8, 40, 60, 17));
}

TEST_F(ScaledForm, FramesLieOverThePictureAndGoAwayLeavingTheSurfaceAsItWas)
{
    constexpr TRect Cell{102, 82, 204, 164};
    const std::vector<TColor> pixels = [&] {
        std::vector<TColor> all;
        for (int y = Cell.Top; y < Cell.Bottom; ++y)
            for (int x = Cell.Left; x < Cell.Right; ++x)
                all.push_back(form.Canvas()->Pixels(x, y));
        return all;
    }();

    form.ShowFrame(1, Cell, clRed, 4);
    const QImage framed = gui::GrabClientArea(form);
    for (const QPoint& edge : {QPoint(102, 82), QPoint(105, 120), QPoint(203, 163), QPoint(150, 160)})
        EXPECT_EQ(gui::ColorAt(framed, edge.x(), edge.y()), clRed) << edge.x() << ", " << edge.y();
    EXPECT_EQ(gui::ColorAt(framed, 106, 120), gui::ColorAt(asIs, 106, 120));
    std::vector<TColor> after;
    for (int y = Cell.Top; y < Cell.Bottom; ++y)
        for (int x = Cell.Left; x < Cell.Right; ++x)
            after.push_back(form.Canvas()->Pixels(x, y));
    EXPECT_EQ(after, pixels);

    form.HideFrame(1);
    EXPECT_EQ(gui::GrabClientArea(form), asIs);

    // One with a lifetime goes by itself, and at any scale it is as wide as
    // the picture shows its width.
    form.SetWindowState(TWindowState::wsFullScreen);
    ASSERT_TRUE(WaitFor([&] { return form.Scale() > 1; }));
    form.ShowFrame(2, Cell, clLime, 4, 150);
    const QImage shown = gui::GrabClientArea(form);
    const QRect cell = PictureOf(QRect(Cell.Left, Cell.Top, Cell.Width(), Cell.Height()), shown.size());
    const int width = int(std::lround(4 * form.Scale()));
    EXPECT_EQ(gui::ColorAt(shown, cell.left() + width - 1, cell.center().y()), clLime);
    EXPECT_NE(gui::ColorAt(shown, cell.left() + width + 1, cell.center().y()), clLime);
    ASSERT_TRUE(WaitFor([&] { return gui::ColorAt(gui::GrabClientArea(form), cell.left(), cell.top()) != clLime; }));
}

} // namespace
