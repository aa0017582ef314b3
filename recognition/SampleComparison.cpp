// Placeholder until the measuring handlers land.
#include "recognition/SampleComparison.h"

ShapeMoments SampleMoments;
ShapeMoments CandidateMoments;
float OrtOran = 0;
float FarkKareToplam = 0;

void ComputeSampleMoments() {}
void CompareWithCandidate(int, int) {}
void ResetComparisonState() {}
