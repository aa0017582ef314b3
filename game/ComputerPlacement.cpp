#include "game/ComputerPlacement.h"

#include "game/Game.h"
#include "platform/graphics/SysUtils.h"

#include <cstdint>

namespace {

constexpr double HundredthsPerUnit = 100;
constexpr double UnitsPerHundredth = 0.01;

// The scale cut, not rounded, to two decimals: 63/70, stored just below 0.9,
// is written 0.89; trailing zeros are dropped (1, 0.8).
std::string ScaleText(float scale)
{
    const std::int32_t hundredths = Trunc(double(scale) * HundredthsPerUnit);
    return FloatToStr(hundredths * UnitsPerHundredth);
}

std::string RowAndColumn(int row, int column)
{
    return IntToStr(row) + "_" + IntToStr(column);
}

// What every message of the computer ends with: the sample's pose and the
// object it places.
std::string PoseAndPlacement(int angle, float scale, int objectRow, int objectColumn)
{
    return "(" + IntToStr(angle) + "|" + ScaleText(scale) + ") doğru yere yerleştiriyorum: (" +
           RowAndColumn(objectRow, objectColumn) + ")";
}

} // namespace

std::string WrongChoiceMessage(int chosenRow, int chosenColumn, int angle, float scale, int objectRow,
                               int objectColumn)
{
    return "Bilgisayar hata yaptı: (" + RowAndColumn(chosenRow, chosenColumn) + ")," +
           PoseAndPlacement(angle, scale, objectRow, objectColumn);
}

std::string NoChoiceMessage(int angle, float scale, int objectRow, int objectColumn)
{
    return "Bilgisayar hiçbir nesneyi seçemedi: " + PoseAndPlacement(angle, scale, objectRow, objectColumn);
}

ComputerComparison Game::CompareWithEveryCandidate() const
{
    ComputerComparison comparison;
    comparison.candidates.reserve(ObjectCount);
    try {
        for (int row = 0; row < ObjectRows; ++row) {
            for (int column = 0; column < ObjectColumns; ++column) {
                comparison.candidates.push_back(CompareWithCandidate(row, column));
                comparison.choice.Consider(row, column, comparison.candidates.back().FarkKareToplam);
            }
        }
    } catch (...) {
        comparison.failure = std::current_exception();
    }
    return comparison;
}

// The choice only decides whether a message is shown: the current object
// goes on its own cell whatever was chosen.
std::optional<std::string> Game::ComputerMessage(const ComputerChoice& choice) const
{
    const CurrentObjectRecord& object = CurrentObject;
    if (!choice.Made())
        return NoChoiceMessage(SampleAngle, SampleScale, object.ObjectRow, object.ObjectColumn);
    if (choice.Row() != object.ObjectRow || choice.Column() != object.ObjectColumn)
        return WrongChoiceMessage(choice.Row(), choice.Column(), SampleAngle, SampleScale, object.ObjectRow,
                                  object.ObjectColumn);
    return std::nullopt;
}
