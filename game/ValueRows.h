#pragma once
// The rows of values written under the board, so that the player can watch
// the recognition at work: the sample's measurements ("Aktif:"), a candidate's
// ("Yerleş.:"), the ratios of their invariants ("Oran: ") and the two
// comparison measures.
//
// A row is a list of texts at fixed places on the window. Building it turns
// every value into text, and a value that cannot be shown (a conversion beyond
// the 64-bit range, a measure beyond the 32-bit range) raises Exception there,
// so a handler that builds its rows before it stores or draws anything leaves
// both untouched when it fails.

#include "platform/graphics/Types.h"
#include "recognition/Moments.h"

#include <string>
#include <vector>

struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// Each group of rows is blanked by drawing this frame before its texts.
constexpr TRect SampleRowFrame{0, 420, 600, 440};
constexpr TRect CandidateRowsFrame{0, 440, 610, 530};

constexpr int SampleRowTop = SampleRowFrame.Top;
constexpr int CandidateRowTop = CandidateRowsFrame.Top;
constexpr int RatioRowTop = 460;
constexpr int MeasuresRowTop = 480;

// Columns of a row: its label, the pixel count and the centroid, then one
// column per invariant.
constexpr int LabelColumn = 0;
constexpr int PixelCountColumn = 60;
constexpr int CentroidXColumn = 100;
constexpr int CentroidYColumn = 140;
constexpr int FarkKareToplamColumn = 200;
constexpr int InvariantColumn(int k) // k = 1 for phi1 ... 7 for phi7
{
    return 60 * k + 120;
}

// Invariants are shown as whole numbers of 10^-8.
constexpr double InvariantDisplayScale = 1e8;
// FarkKareToplam is shown in hundredths.
constexpr double FarkKareToplamDisplayScale = 100;

// "Aktif:", the pixel count, the centroid truncated and phi_k x 10^8
// truncated, all on the sample's row.
std::vector<PlacedText> SampleRowTexts(const ShapeMoments& sample);

// "Yerleş.:" with the candidate's pixel count, centroid and invariants; "Oran: "
// with 1000 x sample / (candidate + 10^-15) of each invariant, truncated; then
// "OrtOran: " and "FarkKareToplam x 100: " with the two measures as real
// numbers. In the order they are written: later texts go over earlier ones.
std::vector<PlacedText> CandidateRowTexts(const ShapeMoments& sample, const ShapeMoments& candidate,
                                          float ortOran, float farkKareToplam);
