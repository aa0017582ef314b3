// The game in full screen on the screens of a classroom: on an interactive
// board of 3840 x 2160 the window fills the screen's height and every button,
// radio button and check box is a finger high; on a 1024 x 600 netbook
// nothing is cut off. CTest runs this program on a virtual screen of each
// size and names the size in QUELVARA_EXPECT_SCREEN.

#include "support/ProgramFixture.h"

#include "platform/desktop/NativeWidget.h"

#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace {

// The height a control must have at least to be hit by a finger: 9 mm, about
// 48 pixels on a board of 96 pixels per inch.
constexpr int FingerHigh = 48;

class FullScreenSizes : public ProgramTest {
protected:
    void SetUp() override
    {
        const char* expected = std::getenv("QUELVARA_EXPECT_SCREEN");
        if (!expected || std::sscanf(expected, "%dx%d", &screenWidth, &screenHeight) != 2)
            GTEST_SKIP() << "runs on a screen of the size QUELVARA_EXPECT_SCREEN names (see tests/app)";
        Launch.settings.fullScreen = true;
        ASSERT_TRUE(Start());
        ASSERT_EQ(Window()->screen()->geometry().size(), QSize(screenWidth, screenHeight));
        ASSERT_TRUE(gui::WaitUntilShown(Form()));
        for (int i = 0; i < 100 && Window()->size() != QSize(screenWidth, screenHeight); ++i)
            gui::Pump(20);
        ASSERT_EQ(Window()->size(), QSize(screenWidth, screenHeight));
    }
    void TearDown() override
    {
        Launch = {};
        ProgramTest::TearDown();
    }

    QWidget* Window() { return ContainerWidgetOf(Form()); }

    // Every button, radio button and check box the player can see.
    std::vector<TControl*> Pressable()
    {
        TForm1& form = Form();
        return {form.PreviousObjectButton,   form.NextObjectButton,   form.RefreshButton,      form.RandomObjectButton,      form.ComputerPlacesButton,
                form.ComputerPlacesAllButton,   form.AboutButton,   form.SilentCheckBox,    form.ShuffleCheckBox,    form.ArialRadioButton,
                form.TimesRadioButton, form.PicturesRadioButton, form.LettersRadioButton};
    }

    int screenWidth = 0;
    int screenHeight = 0;
};

TEST_F(FullScreenSizes, TheWholeWindowIsShownFittedToTheScreenWithNothingCutOff)
{
    const double scale = Form().Scale();
    const int shownWidth = int(std::lround(Form().ClientWidth() * scale));
    const int shownHeight = int(std::lround(Form().ClientHeight() * scale));
    EXPECT_LE(shownWidth, screenWidth);
    EXPECT_LE(shownHeight, screenHeight);
    // It fills the screen's height, or its width where that is the narrower.
    EXPECT_TRUE(shownHeight == screenHeight || shownWidth == screenWidth) << shownWidth << " x " << shownHeight;
    if (screenWidth * Form().ClientHeight() >= screenHeight * Form().ClientWidth()) {
        EXPECT_EQ(shownHeight, screenHeight);
    }
    const QRect screen(QPoint(0, 0), QSize(screenWidth, screenHeight));
    for (TControl* control : Pressable()) {
        const QWidget* widget = WidgetOf(*control);
        const QRect onScreen(widget->mapTo(Window(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(screen.contains(onScreen)) << control->Caption();
    }
}

TEST_F(FullScreenSizes, OnAClassroomBoardEveryControlIsAFingerHigh)
{
    if (screenWidth < 3840 || screenHeight < 2160)
        GTEST_SKIP() << "a board's screen is 3840 x 2160";
    for (TControl* control : Pressable())
        EXPECT_GE(WidgetOf(*control)->height(), FingerHigh) << control->Caption();
}

} // namespace
