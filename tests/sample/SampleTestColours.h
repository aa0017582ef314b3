#pragma once
// What the sample tests paint and compare with.

#include "pixels/PixelView.h"
#include "sample/Pose.h"

constexpr PixelColor Marker = 0x010203; // a cleared sample colour no image uses
constexpr PixelColor Red = 0x0000FF;
constexpr PixelColor Green = 0x00FF00;
constexpr PixelColor Blue = 0xFF0000;

// The scale step the text names "scale 1": (20 + 50) / 70.
constexpr int UnitScaleStep = 20;
