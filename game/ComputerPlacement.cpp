/*
 * Builds the computer's turn. CompareWithEveryCandidate walks every object row by row, passes each
 * candidate's FarkKareToplam to the ComputerChoice, and captures any exception instead of letting
 * it escape. ComputerMessage turns the resulting choice into a wrong-choice text, a no-choice text
 * or nothing. Both messages fill translated templates with the pose and with positions written as
 * row_column.
 */
#include "game/ComputerPlacement.h"

#include "numberformat/NumberText.h"
#include "platform/graphics/Translation.h"

namespace {

// The scale cut, not rounded, to two decimals: 63/70, stored just below 0.9,
// is written 0.89; trailing zeros are dropped (1, 0.8).
std::string ScaleText(float scale)
{
    return HundredthsText(scale);
}

// Writes a position as row_column: row 2, column 3 gives 2_3.
std::string RowAndColumn(int row, int column)
{
    return IntToStr(row) + "_" + IntToStr(column);
}

} // namespace

std::string WrongChoiceMessage(int chosenRow, int chosenColumn, int angle, float scale, int objectRow,
                               int objectColumn)
{
    return WithArguments(
        //: %1 the object chosen (row_column), %2 the sample's angle, %3 its scale, %4 the object placed.
        Translate("ComputerPlacement", "Bilgisayar hata yaptı: (%1),(%2|%3) doğru yere yerleştiriyorum: (%4)"),
        {RowAndColumn(chosenRow, chosenColumn), IntToStr(angle), ScaleText(scale),
         RowAndColumn(objectRow, objectColumn)});
}

std::string NoChoiceMessage(int angle, float scale, int objectRow, int objectColumn)
{
    return WithArguments(
        //: %1 the sample's angle, %2 its scale, %3 the object placed (row_column).
        Translate("ComputerPlacement", "Bilgisayar hiçbir nesneyi seçemedi: (%1|%2) doğru yere yerleştiriyorum: (%3)"),
        {IntToStr(angle), ScaleText(scale), RowAndColumn(objectRow, objectColumn)});
}

ComputerComparison CompareWithEveryCandidate(const ShapeMoments& sample, const ImageSet& images, ObjectMode mode)
{
    ComputerComparison comparison;
    // Reserving ObjectCount entries up front means the push_backs of a full walk never reallocate.
    comparison.candidates.reserve(ObjectCount);
    // Catching everything keeps the candidates gathered so far along with the failure, so the
    // caller can show them before calling RaiseFailure. A candidate whose comparison throws is
    // never pushed, so the list ends just before it.
    try {
        for (int row = 0; row < ObjectRows; ++row) {
            for (int column = 0; column < ObjectColumns; ++column) {
                comparison.candidates.push_back(CompareWithCandidate(sample, images, mode, row, column));
                comparison.choice.Consider(row, column, comparison.candidates.back().FarkKareToplam);
            }
        }
    } catch (...) {
        comparison.failure = std::current_exception();
    }
    return comparison;
}

std::optional<std::string> ComputerMessage(const ComputerChoice& choice, const CurrentObjectRecord& object, int angle,
                                           float scale)
{
    // Checking Made first means Row and Column are read only for a choice that was actually made.
    if (!choice.Made())
        return NoChoiceMessage(angle, scale, object.ObjectRow, object.ObjectColumn);
    if (choice.Row() != object.ObjectRow || choice.Column() != object.ObjectColumn)
        return WrongChoiceMessage(choice.Row(), choice.Column(), angle, scale, object.ObjectRow, object.ObjectColumn);
    return std::nullopt;
}
