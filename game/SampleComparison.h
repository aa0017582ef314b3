#pragma once
// Measuring the sample and the candidates in the game: a candidate's record
// and its two comparison measures, with the rows that show them under the
// board. The measuring itself is an operation of the Game.

#include "game/ValueRows.h"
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
