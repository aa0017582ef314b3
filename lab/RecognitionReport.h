#pragma once
// The text a recognition run prints: accuracy overall and per object, where
// each object's samples fail, and the most frequent confusions.

#include "lab/ObjectLabels.h"
#include "lab/RecognitionSummary.h"

#include <iosfwd>
#include <string>
#include <vector>

// How many confusions and failure ranges the report lists at most.
constexpr std::size_t ReportedConfusions = 15;
constexpr std::size_t ReportedRanges = 6;
// The bands the failures over all objects are counted in.
constexpr int ScaleBandSteps = 11;
constexpr int AngleBandDegrees = 15;

// The share as a percentage with two decimals: "99.36%".
std::string Percent(std::size_t part, std::size_t whole);

// Pads UTF-8 text with blanks to a width in characters.
std::string Padded(const std::string& text, std::size_t width);

// The ranges as text: "80-101, 259-280", "350-10" for a range past 359, and
// "and N more" after ReportedRanges of them. scale adds each scale step's
// scale: "0-14 (0.714-0.914)".
std::string RangesText(const std::vector<PositionRange>& ranges, bool scale);

// heading: the lines that say what was run, printed first; the objects are
// named by their labels.
void WriteRecognitionReport(std::ostream& out, const std::string& heading, const RecognitionSummary& summary,
                            const ObjectLabels& labels);
