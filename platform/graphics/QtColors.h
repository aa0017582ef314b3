#pragma once
// The layer's colours as Qt's. Internal to the layer's Qt side.

#include "platform/graphics/Types.h"

#include <QColor>

// The QColor of a 0x00BBGGRR colour, system colours resolved.
QColor ToQColor(TColor color);
