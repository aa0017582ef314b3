/*
 * Answers the primary screen's size through one shared TScreen; only the width honours the test
 * override.
 */
#include "platform/desktop/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
TScreen theScreen;
}

TScreen* Screen = &theScreen;

int TScreen::Width() const
{
    if (widthForTesting_ > 0)
        return widthForTesting_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0 when there is no primary screen.
    return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
