// The screen object: the width of the display the program runs on.

#include "platform/desktop/Forms.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

TEST(ScreenTest, WidthIsThatOfTheDisplayUnlessATestPretendsOtherwise)
{
    // The display's own width: a grab of its whole root window.
    const int displayWidth = QGuiApplication::primaryScreen()->grabWindow(0).width();
    ASSERT_GT(displayWidth, 0);
    EXPECT_EQ(Screen->Width(), displayWidth);

    Screen->SetWidthForTesting(1023);
    EXPECT_EQ(Screen->Width(), 1023);
    Screen->SetWidthForTesting(0);
    EXPECT_EQ(Screen->Width(), displayWidth);
}
