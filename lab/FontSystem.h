#pragma once
// Drawing text and letters needs Qt's font system, which needs an
// application object, though never a display.

// Creates the application object once, on the offscreen platform unless the
// user chose a platform. Call it before any font is used.
void StartFontSystem();
