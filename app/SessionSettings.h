#pragma once
// The player's settings as the window and its game have them now, and their
// remembering for the next runs.

#include "app/PlayerSettings.h"

class GameSession;

// The options, the visual feedback, the window's state and size, and the
// folder of the set being played.
PlayerSettings CurrentSettings(const GameSession& session);

// Writes those that changed into the settings file, when this run remembers
// settings (Launch.rememberIn): called whenever an option or the window's
// state changes, so that a crash loses none of them.
void RememberSettings(const GameSession& session);
