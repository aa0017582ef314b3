#include "platform/desktop/Screen.h"

#include "platform/web/BrowserCalls.h"

namespace {
TScreen theScreen;
}

TScreen* Screen = &theScreen;

// The screen's width in its own pixels (CSS pixels times the device's pixel
// ratio): the pixels the page has to show the form with, whatever it scales
// it by.
int TScreen::Width() const
{
    if (widthForTesting_ > 0)
        return widthForTesting_;
    return quelvara_screen_width();
}
