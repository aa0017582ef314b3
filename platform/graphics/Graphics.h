#pragma once
// Everything the program draws with: the canvas and its tools, and the 24-bit
// bitmap.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
