#pragma once
// Measuring the sample and the candidates: the sample's moments, and a
// candidate's record with its two comparison measures and the rows that show
// them under the board.

#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "images/ObjectMode.h"
#include "pixels/PixelView.h"
#include "recognition/Moments.h"

#include <vector>

// One object's upright image compared with the sample.
struct CandidateComparison {
    int row = 0;
    int column = 0;
    ShapeMoments CandidateMoments;
    float OrtOran = 0;
    float FarkKareToplam = 0;
    // "Yerleş.:", "Oran: " and the two measures, in the order they are written.
    std::vector<PlacedText> rows;
};

// The moments of the whole sample. A sample without shape pixels has none:
// it raises Exception, so that the caller stores and draws nothing.
ShapeMoments MeasureSample(PixelView sample);

// Measures the upright image of the object in that row and column (the
// picture, or in letter mode the Arial letter, whichever typeface the sample
// is drawn from) and compares it with the sample's moments. An image without
// shape pixels raises Exception naming the object.
CandidateComparison CompareWithCandidate(const ShapeMoments& sample, const ImageSet& images, ObjectMode mode, int row,
                                         int column);
