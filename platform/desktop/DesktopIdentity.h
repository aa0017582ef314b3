#pragma once
// How the desktop knows the program's windows: by the desktop entry they
// belong to (on Wayland the application id; task bars name and group windows
// by it) and by the icon they carry.

#include <string>

// Names the desktop entry (its file name without ".desktop") and gives every
// window the icon of that name: the renderings installed beside the program
// (<data>/icons/hicolor/<size>/apps/<name>.png), else the desktop's icon
// theme's. Call once the application is initialised.
void SetDesktopIdentity(const std::string& desktopEntryId);
