#pragma once
// The window side of the desktop layer in one include: the application, the
// form, its controls and the screen.

#include "platform/desktop/Application.h"
#include "platform/desktop/Controls.h"
#include "platform/desktop/Form.h"
#include "platform/desktop/Screen.h"
