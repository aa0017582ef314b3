// The keyboard and touch on a form: the form hears every key before the
// control with the focus and may keep it from it; its surface is a stop of
// the Tab order that a click never focuses; a finger drags as the left
// button does, and a second finger is not heard while one drags.

#include "platform/desktop/DemoForm.h"
#include "platform/desktop/NativeWidget.h"

#include "support/Gui.h"

#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FormInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        first->SetCaption("Bir");
        first->SetBounds(641, 7, 85, 33);
        first->SetTabOrder(0);
        last->SetCaption("Son");
        last->SetBounds(641, 50, 85, 33);
        last->SetTabOrder(1);
        first->OnClick = [this](TObject*) { clicked.push_back("Bir"); };
        form.OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
            keys.push_back(key);
            ctrlHeld = shift.Ctrl;
            if (key == keepFromControls)
                key = 0;
        };
        form.OnFocusChange = [this](TObject*) { focusChanges.push_back(form.SurfaceFocused()); };
        form.Show();
        ASSERT_TRUE(gui::WaitUntilShown(form));
        QApplication::setActiveWindow(ContainerWidgetOf(form));
    }

    // A key pressed where the keyboard is: at the focused widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : ContainerWidgetOf(form), key, modifiers);
        gui::Pump();
    }

    DemoForm form;
    TButton* first = new TButton(&form);
    TButton* last = new TButton(&form);
    std::vector<unsigned short> keys;
    std::vector<std::string> clicked;
    std::vector<bool> focusChanges;
    unsigned short keepFromControls = 0;
    bool ctrlHeld = false;
};

TEST_F(FormInput, KeysReachTheFormFirstWhichMayKeepThemFromTheFocusedControl)
{
    WidgetOf(*first)->setFocus();
    gui::Pump();
    Press(Qt::Key_Space);
    EXPECT_EQ(keys, std::vector<unsigned short>{VK_SPACE});
    EXPECT_EQ(clicked, std::vector<std::string>{"Bir"}); // the button had it too

    keys.clear();
    clicked.clear();
    keepFromControls = VK_SPACE;
    Press(Qt::Key_Space);
    EXPECT_EQ(keys, std::vector<unsigned short>{VK_SPACE});
    EXPECT_TRUE(clicked.empty());

    keys.clear();
    const std::pair<Qt::Key, unsigned short> named[] = {
        {Qt::Key_Left, VK_LEFT},   {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Up, VK_UP},     {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_F11, VK_F11},
        {Qt::Key_G, 'G'},
    };
    std::vector<unsigned short> expected;
    for (const auto& [key, code] : named) {
        keepFromControls = code; // arrows would otherwise move the focus
        Press(key);
        expected.push_back(code);
    }
    EXPECT_EQ(keys, expected);
    Press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(ctrlHeld);
}

TEST_F(FormInput, TheSurfaceIsTheLastTabStopAndAClickDoesNotFocusIt)
{
    form.SetSurfaceTabStop(true);
    WidgetOf(*last)->setFocus();
    gui::Pump();
    focusChanges.clear();
    Press(Qt::Key_Tab);
    EXPECT_TRUE(form.SurfaceFocused());
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(focusChanges, std::vector<bool>{true});
    Press(Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), first);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form.SurfaceFocused());

    WidgetOf(*last)->setFocus();
    gui::Pump();
    QTest::mouseClick(ContainerWidgetOf(form), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    gui::Pump();
    EXPECT_FALSE(form.SurfaceFocused());
    form.FocusSurface();
    gui::Pump();
    EXPECT_TRUE(form.SurfaceFocused());
}

struct Heard {
    char kind; // 'd'own, 'm'ove, 'u'p
    TMouseButton button;
    int x, y;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << h.kind << int(h.button) << "(" << h.x << ", " << h.y << ")";
}

TEST_F(FormInput, AFingerDragsAsTheLeftButtonAndASecondFingerIsNotHeard)
{
    std::vector<Heard> heard;
    form.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) { heard.push_back({'d', b, x, y}); };
    form.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        // A finger that stays where it is may be told again: heard once.
        const Heard move{'m', TMouseButton::mbLeft, x, y};
        if (shift.Left && (heard.empty() || !(heard.back() == move)))
            heard.push_back(move);
    };
    form.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) { heard.push_back({'u', b, x, y}); };

    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* window = ContainerWidgetOf(form);
    QTest::touchEvent(window, screen).press(0, QPoint(700, 380));
    QTest::touchEvent(window, screen).move(0, QPoint(600, 300));
    // A second finger comes down and moves while the first drags.
    QTest::touchEvent(window, screen).move(0, QPoint(600, 300)).press(1, QPoint(100, 100));
    QTest::touchEvent(window, screen).move(0, QPoint(400, 200)).move(1, QPoint(120, 140));
    QTest::touchEvent(window, screen).move(0, QPoint(400, 200)).release(1, QPoint(120, 140));
    QTest::touchEvent(window, screen).release(0, QPoint(400, 200));
    gui::Pump();

    const std::vector<Heard> expected = {
        {'d', TMouseButton::mbLeft, 700, 380},
        {'m', TMouseButton::mbLeft, 600, 300},
        {'m', TMouseButton::mbLeft, 400, 200},
        {'u', TMouseButton::mbLeft, 400, 200},
    };
    EXPECT_EQ(heard, expected);
}

} // namespace
