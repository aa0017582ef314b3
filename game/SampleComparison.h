#pragma once
// Measuring the sample and the candidates in the game, and writing their
// values in the rows under the board.

#include "recognition/Moments.h"

extern ShapeMoments SampleMoments;
extern ShapeMoments CandidateMoments;
extern float OrtOran;
extern float FarkKareToplam;

// Measures the whole sample into SampleMoments and writes the "Aktif:" row.
void ComputeSampleMoments();

// Measures the object's upright image (its picture, or its Arial letter in
// letter mode), compares it with the sample and writes the candidate rows.
void CompareWithCandidate(int row, int column);

// The state as the program starts: for tests that start the program again.
void ResetComparisonState();
