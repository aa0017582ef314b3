#include "game/SampleComparison.h"

#include "game/Game.h"
#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"
#include "recognition/InvariantComparison.h"

#include <string>

namespace {

// An image without shape pixels has no centroid and no moments: the command
// stops here, before anything is stored or drawn, with the message given.
template <class Message>
ShapeMoments MeasureShape(PixelView image, const Message& noShapeMessage)
{
    const ShapeMoments moments = ComputeShapeMoments(image);
    if (moments.pixelCount == 0)
        throw Exception(noShapeMessage());
    return moments;
}

} // namespace

SampleRow Game::ComputeSampleMoments()
{
    const ShapeMoments sample = MeasureShape(SampleImage.View(), [] {
        return Translate("SampleComparison", "Örnek resimde hiç şekil pikseli yok: momentler hesaplanamaz");
    });
    SampleRow row = SampleRowTexts(sample);
    SampleMoments = sample;
    return row;
}

// The upright image a sample is compared with: the picture, or in letter mode
// the Arial letter, whichever typeface the sample is drawn from.
CandidateComparison Game::CompareWithCandidate(int row, int column) const
{
    const PixelView image = Images().Of(UprightKind(CurrentMode()), row, column).View();
    CandidateComparison comparison;
    comparison.row = row;
    comparison.column = column;
    comparison.CandidateMoments = MeasureShape(image, [row, column] {
        return WithArguments(
            Translate("SampleComparison", "Nesne resminde (%1_%2) hiç şekil pikseli yok: momentler hesaplanamaz"),
            {IntToStr(row), IntToStr(column)});
    });
    comparison.OrtOran = ComputeOrtOran(SampleMoments, comparison.CandidateMoments);
    comparison.FarkKareToplam = ComputeFarkKareToplam(SampleMoments, comparison.CandidateMoments);
    comparison.rows = CandidateRowTexts(SampleMoments, comparison.CandidateMoments, comparison.OrtOran,
                                        comparison.FarkKareToplam);
    return comparison;
}
