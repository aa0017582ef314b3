#pragma once
// The samples of a recognition run as CSV: one row per sample.

#include "lab/RecognitionRun.h"

#include <ostream>
#include <vector>

// The header "object,angle,scale_step,chosen,margin", then one row per
// sample: the object, its pose, the object chosen (-1 for a sample without a
// shape pixel) and the runner-up's lead over the chosen FarkKareToplam, with 9
// significant digits (empty without a choice).
void WriteSampleCsv(std::ostream& out, const std::vector<SampleOutcome>& samples);
