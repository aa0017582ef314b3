#include "game/SampleComparison.h"

#include "game/Game.h"
#include "images/ImageSet.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/SysUtils.h"
#include "recognition/InvariantComparison.h"

#include <string>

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

std::string ObjectName(int row, int column)
{
    return "(" + IntToStr(row) + "_" + IntToStr(column) + ")";
}

} // namespace

SampleRow Game::ComputeSampleMoments()
{
    const ShapeMoments sample = MeasureShape(SampleImage.View(), "Örnek resimde");
    SampleRow row = SampleRowTexts(sample);
    SampleMoments = sample;
    return row;
}

// The upright image a sample is compared with: the picture, or in letter mode
// the Arial letter, whichever typeface the sample is drawn from.
CandidateComparison Game::CompareWithCandidate(int row, int column) const
{
    const PixelView image = ImageOf(UprightKind(CurrentMode()), row, column).View();
    CandidateComparison comparison;
    comparison.row = row;
    comparison.column = column;
    comparison.CandidateMoments = MeasureShape(image, "Nesne resminde " + ObjectName(row, column));
    comparison.OrtOran = ComputeOrtOran(SampleMoments, comparison.CandidateMoments);
    comparison.FarkKareToplam = ComputeFarkKareToplam(SampleMoments, comparison.CandidateMoments);
    comparison.rows = CandidateRowTexts(SampleMoments, comparison.CandidateMoments, comparison.OrtOran,
                                        comparison.FarkKareToplam);
    return comparison;
}
