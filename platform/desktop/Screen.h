#pragma once
// The screen the program runs on.

#include "platform/graphics/Types.h"

class TScreen : public TObject {
public:
    // Width and height of the primary screen in pixels.
    int Width() const;
    int Height() const;

    // Tests pretend to have a screen of another width; 0 ends the pretence.
    void SetWidthForTesting(int width) { widthForTesting_ = width; }

private:
    int widthForTesting_ = 0;
};

extern TScreen* Screen;
