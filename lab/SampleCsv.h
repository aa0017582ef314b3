#pragma once
// The samples of a recognition run as CSV: one row per sample.

#include "lab/OutputFile.h"
#include "lab/RecognitionRun.h"

#include <vector>

// The header "object,angle,scale_step,chosen,margin", then one row per
// sample: the object, its pose, the object chosen (-1 for a sample without a
// shape pixel) and the runner-up's lead over the chosen FarkKareToplam, with 9
// significant digits (empty without a choice). The rows go to the file a
// chunk at a time, so the whole text (about 16 MB for every pose) is never
// held at once; a signal stops the writing between two chunks.
void WriteSampleCsv(OutputFile& file, const std::vector<SampleOutcome>& samples);
