#include "game/SampleComparison.h"

#include "game/FormCanvas.h"
#include "game/GameState.h"
#include "game/Offering.h"
#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/SysUtils.h"
#include "recognition/InvariantComparison.h"

ShapeMoments SampleMoments;
ShapeMoments CandidateMoments;
float OrtOran = 0;
float FarkKareToplam = 0;

namespace {

// An image without shape pixels has no centroid and no moments: the command
// stops here, before anything is stored or drawn.
ShapeMoments MeasureShape(PixelView image, const std::string& imageName)
{
    const ShapeMoments moments = ComputeShapeMoments(image);
    if (moments.pixelCount == 0)
        throw Exception(imageName + " hiç şekil pikseli yok: momentler hesaplanamaz");
    return moments;
}

// The upright image a sample is compared with: the picture, or in letter mode
// the Arial letter, whichever typeface the sample is drawn from.
const TBitmap& CandidateImage(int row, int column)
{
    return ImageOf(UprightKind(CurrentMode()), row, column);
}

std::string ObjectName(int row, int column)
{
    return "(" + IntToStr(row) + "_" + IntToStr(column) + ")";
}

// The frame blanks the old values; the texts go over it in order.
void DrawRows(const TRect& frame, const std::vector<PlacedText>& texts)
{
    TCanvas& canvas = FormCanvas();
    canvas.Rectangle(frame);
    for (const PlacedText& text : texts)
        canvas.TextOut(text.x, text.y, text.text);
}

} // namespace

void ComputeSampleMoments()
{
    const ShapeMoments sample = MeasureShape(SampleImage->View(), "Örnek resimde");
    const std::vector<PlacedText> texts = SampleRowTexts(sample);
    SampleMoments = sample;
    DrawRows(SampleRowFrame, texts);
}

void CompareWithCandidate(int row, int column)
{
    const ShapeMoments candidate =
        MeasureShape(CandidateImage(row, column).View(), "Nesne resminde " + ObjectName(row, column));
    const float ortOran = ComputeOrtOran(SampleMoments, candidate);
    const float farkKareToplam = ComputeFarkKareToplam(SampleMoments, candidate);
    const std::vector<PlacedText> texts = CandidateRowTexts(SampleMoments, candidate, ortOran, farkKareToplam);
    CandidateMoments = candidate;
    OrtOran = ortOran;
    FarkKareToplam = farkKareToplam;
    DrawRows(CandidateRowsFrame, texts);
}

void ResetComparisonState()
{
    SampleMoments = {};
    CandidateMoments = {};
    OrtOran = 0;
    FarkKareToplam = 0;
}
