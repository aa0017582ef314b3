#include "game/ValueRows.h"

#include "numberformat/NumberText.h"
#include "numberformat/Truncation.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"
#include "recognition/InvariantComparison.h"
#include "recognition/WideTruncation.h"

#include <array>
#include <cmath>

namespace {

// A value no 64-bit integer holds is not a result to show: it stops the
// command as a trapped conversion would, in the player's language.
std::string TruncatedText(double value)
{
    try {
        return IntToStr(Trunc(value));
    } catch (const UnconvertibleNumber& error) {
        throw Exception(
            WithArguments(Translate("ValueRows", "Geçersiz kayan nokta işlemi: %1 değeri tamsayıya çevrilemez"),
                          {FloatToStr(error.Value(), ".")}));
    }
}

// A ratio is formed in Wide. Cutting off its fraction there, before it goes
// to the double that Trunc takes, keeps the integer exact below 2^53: a value
// just below 1000 stays 999 instead of being rounded up to 1000 first.
std::string TruncatedRatioText(Wide ratio)
{
    return TruncatedText(static_cast<double>(TruncatedTowardZero(ratio)));
}

// A float times 10^8 or 100 is exact in double, so these texts show the
// digits of the stored 32-bit value.
std::string InvariantText(float phi)
{
    return TruncatedText(double(phi) * InvariantDisplayScale);
}

// A measure that overflowed the 32-bit range is not a result to show.
std::string MeasureText(float value, const std::string& name, double displayScale = 1)
{
    if (!std::isfinite(value))
        throw Exception(WithArguments(
            Translate("ValueRows", "Geçersiz kayan nokta işlemi: %1 32 bitlik sayı aralığının dışında"), {name}));
    return FloatToStr(double(value) * displayScale);
}

// The pixel count and the centroid of one record, on the row at y.
void AddMeasurements(std::vector<PlacedText>& texts, int y, const ShapeMoments& m)
{
    texts.push_back({PixelCountColumn, y, IntToStr(m.pixelCount)});
    texts.push_back({CentroidXColumn, y, TruncatedText(m.centroidX)});
    texts.push_back({CentroidYColumn, y, TruncatedText(m.centroidY)});
}

} // namespace

std::vector<PlacedText> SampleRowTexts(const ShapeMoments& sample)
{
    std::vector<PlacedText> texts{{LabelColumn, SampleRowTop, Translate("ValueRows", "Aktif:")}};
    AddMeasurements(texts, SampleRowTop, sample);
    const auto phi = Invariants(sample);
    for (int k = 1; k <= InvariantCount; ++k)
        texts.push_back({InvariantColumn(k), SampleRowTop, InvariantText(phi[k - 1])});
    return texts;
}

std::vector<PlacedText> CandidateRowTexts(const ShapeMoments& sample, const ShapeMoments& candidate,
                                          float ortOran, float farkKareToplam)
{
    std::vector<PlacedText> texts{{LabelColumn, CandidateRowTop, Translate("ValueRows", "Yerleş.:")},
                                  {LabelColumn, RatioRowTop, Translate("ValueRows", "Oran: ")}};
    AddMeasurements(texts, CandidateRowTop, candidate);
    const auto samplePhi = Invariants(sample);
    const auto candidatePhi = Invariants(candidate);
    for (int k = 1; k <= InvariantCount; ++k) {
        const int x = InvariantColumn(k);
        texts.push_back({x, CandidateRowTop, InvariantText(candidatePhi[k - 1])});
        texts.push_back({x, RatioRowTop, TruncatedRatioText(InvariantRatio(samplePhi[k - 1], candidatePhi[k - 1]))});
    }
    texts.push_back({LabelColumn, MeasuresRowTop,
                     //: The measure's own name, as the lab and its documentation write it.
                     Translate("ValueRows", "OrtOran: ") + MeasureText(ortOran, "OrtOran")});
    texts.push_back({FarkKareToplamColumn, MeasuresRowTop,
                     //: The measure's own name, as the lab and its documentation write it.
                     Translate("ValueRows", "FarkKareToplam x 100: ") +
                         MeasureText(farkKareToplam, "FarkKareToplam", FarkKareToplamDisplayScale)});
    return texts;
}
