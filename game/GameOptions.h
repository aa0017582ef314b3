#pragma once
// The four options of the game, as the window's check boxes and radio
// buttons last set them.

#include "images/ObjectMode.h"

struct GameOptions {
    bool SoundOn = true;           // feedback by sound, or by message
    bool LetterMode = false;       // the objects are letters, or pictures
    bool UseArial = true;          // in letter mode: samples from Arial, or Times
    bool RandomArrangement = true; // as the arrangement check box last left it

    // What the objects are shown as, by LetterMode and UseArial.
    ObjectMode Mode() const { return ModeOf(LetterMode, UseArial); }

    bool operator==(const GameOptions&) const = default;
};
