// Buttons, check boxes, radio buttons and group boxes on a shown form, clicked
// with the mouse through the window system's event path.

#include "platform/desktop/DemoForm.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/WindowMouse.h"

#include "support/Gui.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Controls laid out like those of the program's main window: a check box
// wider than its caption, and radio buttons wider than the group boxes that
// hold them.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        first->SetCaption("Bir");
        first->SetBounds(641, 7, 85, 33);
        first->SetTabOrder(0);
        check->SetCaption("Sessiz");
        check->SetBounds(644, 256, 79, 13);
        check->SetTabOrder(2);
        fonts->SetCaption("Font Tipi");
        fonts->SetBounds(744, 184, 89, 65);
        fonts->SetTabOrder(3);
        arial->SetCaption("Arial");
        arial->SetBounds(8, 16, 113, 17);
        arial->SetChecked(true);
        arial->SetTabOrder(0);
        times->SetCaption("Times");
        times->SetBounds(8, 40, 113, 17);
        times->SetTabOrder(1);
        kinds->SetCaption("Nesne Tipi");
        kinds->SetBounds(640, 184, 89, 65);
        kinds->SetTabOrder(4);
        picture->SetCaption("Resim");
        picture->SetBounds(8, 16, 113, 17);
        picture->SetChecked(true);
        letter->SetCaption("Harf");
        letter->SetBounds(8, 40, 113, 17);
        letter->SetTabOrder(1);
        hidden->SetCaption("Gizli");
        hidden->SetBounds(696, 168, 75, 17);
        hidden->SetVisible(false);
        hidden->SetTabOrder(5);
        last->SetCaption("Son");
        last->SetBounds(640, 496, 193, 41);
        last->SetTabOrder(6);
        second->SetCaption("İki");
        second->SetBounds(740, 7, 93, 34);
        second->SetTabOrder(1);

        for (TRadioButton* radio : {arial, times, picture, letter})
            radio->OnClick = [this](TObject* sender) { clicked.push_back(static_cast<TControl*>(sender)->Caption()); };
        check->OnClick = [this](TObject*) { clicked.push_back(check->Checked() ? "Sessiz on" : "Sessiz off"); };
        hidden->OnClick = [this](TObject*) { clicked.push_back("Gizli"); };

        form.Show();
        ASSERT_TRUE(gui::WaitUntilShown(form));
    }

    // A click at a point of the control given from its left end: `fromLeft`
    // pixels in when positive, `-fromLeft` pixels before the end of the part
    // that shows inside its parent when negative.
    void ClickControl(const TControl& control, int fromLeft)
    {
        const QWidget* widget = WidgetOf(control);
        const int shownWidth = std::min(widget->width(), widget->parentWidget()->width() - widget->x());
        const int x = fromLeft >= 0 ? fromLeft : shownWidth + fromLeft;
        window_mouse::Click(form, window_mouse::OnControl(form, control, QPoint(x, widget->height() / 2)));
        gui::Pump();
    }

    // Controls are owned by their parents and deleted with the form.
    DemoForm form;
    TButton* first = new TButton(&form);
    TCheckBox* check = new TCheckBox(&form);
    TGroupBox* fonts = new TGroupBox(&form);
    TRadioButton* arial = new TRadioButton(fonts);
    TRadioButton* times = new TRadioButton(fonts);
    TGroupBox* kinds = new TGroupBox(&form);
    TRadioButton* picture = new TRadioButton(kinds);
    TRadioButton* letter = new TRadioButton(kinds);
    TButton* hidden = new TButton(&form);
    TButton* last = new TButton(&form);
    TButton* second = new TButton(&form); // made last, second in the tab order
    std::vector<std::string> clicked;
};

// Where on a control the user clicks: near its left end, at its middle (on
// the caption), and near the right end of what shows of it.
constexpr int NearLeftEnd = 3;
constexpr int NearRightEnd = -3;

} // namespace

TEST_F(ControlsTest, CheckBoxTogglesAndRunsItsHandlerOnEveryClickAnywhereOnIt)
{
    const int middle = WidgetOf(*check)->width() / 2;
    const std::vector<std::string> expected = {"Sessiz on", "Sessiz off", "Sessiz on"};
    for (const int at : {NearLeftEnd, middle, NearRightEnd}) {
        clicked.clear();
        check->SetChecked(false);
        for (int i = 0; i < 3; ++i)
            ClickControl(*check, at);
        EXPECT_EQ(clicked, expected) << "clicked " << at << " pixels from the left end";
        EXPECT_TRUE(check->Checked());
    }
}

TEST_F(ControlsTest, SettingACheckBoxRunsNothing)
{
    check->SetChecked(true);
    check->SetChecked(false);
    check->SetChecked(false);
    gui::Pump();
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(check->Checked());
}

TEST_F(ControlsTest, RadioButtonRunsItsHandlerOnlyWhenItBecomesChecked)
{
    struct Step {
        const char* action;
        TRadioButton* radio;
        bool byClick; // else set by the program
        std::vector<std::string> handlers;
        bool arialChecked;
        bool timesChecked;
    };
    const Step steps[] = {
        {"click the unchecked one", times, true, {"Times"}, false, true},
        {"click the checked one", times, true, {}, false, true},
        {"click the other one back", arial, true, {"Arial"}, true, false},
        {"set the unchecked one", times, false, {}, false, true},
        {"set the checked one", times, false, {}, false, true},
        {"click the one set unchecked", arial, true, {"Arial"}, true, false},
    };
    for (const int at : {NearLeftEnd, NearRightEnd}) {
        arial->SetChecked(true);
        for (const Step& step : steps) {
            clicked.clear();
            if (step.byClick)
                ClickControl(*step.radio, at);
            else
                step.radio->SetChecked(true);
            gui::Pump();
            EXPECT_EQ(clicked, step.handlers) << step.action << ", clicked at " << at;
            EXPECT_EQ(arial->Checked(), step.arialChecked) << step.action << ", clicked at " << at;
            EXPECT_EQ(times->Checked(), step.timesChecked) << step.action << ", clicked at " << at;
            // The other group box keeps its own choice.
            EXPECT_TRUE(picture->Checked()) << step.action;
            EXPECT_FALSE(letter->Checked()) << step.action;
        }
    }
}

TEST_F(ControlsTest, HiddenButtonStaysHiddenAfterTheFormIsShown)
{
    EXPECT_FALSE(hidden->Visible());
    EXPECT_FALSE(WidgetOf(*hidden)->isVisible());
    window_mouse::Click(form, window_mouse::OnControl(form, *hidden, QPoint(10, 8)));
    gui::Pump();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ControlsTest, TabKeyMovesTheFocusInTabOrder)
{
    QWidget* window = ContainerWidgetOf(form);
    WidgetOf(*first)->setFocus();
    gui::Pump();
    std::vector<std::string> visited = {first->Caption()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        gui::Pump();
        const QWidget* focused = window->focusWidget();
        std::string name = "?";
        for (const TControl* control : std::initializer_list<const TControl*>{
                 first, second, check, arial, times, picture, letter, hidden, last})
            if (WidgetOf(*control) == focused)
                name = control->Caption();
        visited.push_back(name);
    }
    const std::vector<std::string> expected = {"Bir", "İki", "Sessiz", "Arial", "Resim", "Son", "Bir"};
    EXPECT_EQ(visited, expected);
}
