#pragma once
// The boxes a platform shows itself: Qt's dialogs on the desktop, dialogs in
// the page in the browser. Internal to the layer: the program reaches them
// through CurrentDialogHost().

#include "platform/desktop/Dialogs.h"

#include <string>

DialogHost& PlatformDialogHost();

// The boxes' buttons speak the program's language, whether or not the
// platform has translations of its own for it, or has them installed.
std::string OkButtonText();
std::string CancelButtonText();
