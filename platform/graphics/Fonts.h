#pragma once
// Turns the layer's font description into a Qt font. Internal to the layer.

#include "platform/graphics/Canvas.h"

#include <QFont>

// The named family when it is installed, otherwise the desktop's sans-serif
// font; a negative height is the character height in pixels.
QFont ToQFont(const TFont& font);
