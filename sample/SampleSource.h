#pragma once
// What a sample is drawn from, and the sample drawn from it: the view the
// player sees and the computer measures, cleared and then painted with the
// object turned and scaled.

#include "pixels/PixelView.h"
#include "sample/Pose.h"

// The pixels a sample reads and the columns and rows its walk covers. They
// come from two images when a letter sample reads the Times letter over the
// Arial letter's columns and rows.
struct SampleSource {
    PixelView pixels;
    int columns = 0;
    int rows = 0;
};

// Clears the whole sample to fillColor, then paints the source on it in the
// pose (RenderPose). Returns the sample's fill colour after the drawing: the
// colour of the last source pixel painted, or fillColor when the walk paints
// nothing. A sample cleared in white (BackgroundColor) is the one the lab
// measures; the game clears in the fill colour its last drawing left.
PixelColor DrawSample(const SampleSource& source, Pose pose, MutablePixelView sample, PixelColor fillColor);
