#pragma once
// The keyboard: full screen, the cursor over the board and the drop on its
// cell, the visual feedback option.

#include "platform/desktop/Form.h"

class GameSession;

// A key pressed in the window, before the control with the focus sees it;
// set to 0 when handled here.
void PressKey(GameSession& session, unsigned short& key, TShiftState shift);

// The board's cursor shows while the board has the keyboard focus.
void ShowKeyboardCursor(GameSession& session);
