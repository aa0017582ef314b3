/*
 * Measures shapes by their moments and turns a zero pixel count into an Exception with a
 * translated message. CompareWithCandidate measures one upright image, derives OrtOran and
 * FarkKareToplam from the two sets of moments, and builds the text rows from them.
 */
#include "game/SampleComparison.h"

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
    // The message comes from a callable, so translating and formatting happen only when the image
    // is empty.
    if (moments.pixelCount == 0)
        throw Exception(noShapeMessage());
    return moments;
}

} // namespace

ShapeMoments MeasureSample(PixelView sample)
{
    return MeasureShape(sample, [] {
        return Translate("SampleComparison", "Örnek resimde hiç şekil pikseli yok: momentler hesaplanamaz");
    });
}

CandidateComparison CompareWithCandidate(const ShapeMoments& sample, const ImageSet& images, ObjectMode mode, int row,
                                         int column)
{
    const PixelView image = images.Of(UprightKind(mode), row, column).View();
    CandidateComparison comparison;
    comparison.row = row;
    comparison.column = column;
    // Row and column are captured by value so the message can name the object as row_column.
    comparison.CandidateMoments = MeasureShape(image, [row, column] {
        return WithArguments(
            Translate("SampleComparison", "Nesne resminde (%1_%2) hiç şekil pikseli yok: momentler hesaplanamaz"),
            {IntToStr(row), IntToStr(column)});
    });
    comparison.OrtOran = ComputeOrtOran(sample, comparison.CandidateMoments);
    comparison.FarkKareToplam = ComputeFarkKareToplam(sample, comparison.CandidateMoments);
    // The rows are built last, from values already stored, and building them can itself throw when
    // a value cannot be shown.
    comparison.rows = CandidateRowTexts(sample, comparison.CandidateMoments, comparison.OrtOran,
                                        comparison.FarkKareToplam);
    return comparison;
}
