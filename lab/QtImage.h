#pragma once

#include "platform/graphics/Graphics.h"

#include <QImage>

// A copy of the bitmap's pixels as a Qt image, to be drawn into a picture.
QImage QtImageOf(const TBitmap& bitmap);
