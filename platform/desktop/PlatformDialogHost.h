#pragma once
// The boxes a platform shows itself: Qt's dialogs on the desktop, dialogs in
// the page in the browser. Internal to the layer: the program reaches them
// through CurrentDialogHost().

#include "platform/desktop/Dialogs.h"

DialogHost& PlatformDialogHost();

// The program speaks Turkish, and so do its boxes' buttons, whether or not
// the platform's own translations are there.
inline constexpr const char* OkButtonText = "Tamam";
inline constexpr const char* CancelButtonText = "İptal";
