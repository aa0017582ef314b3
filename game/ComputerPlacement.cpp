#include "game/ComputerPlacement.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Offering.h"
#include "game/SampleComparison.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/SysUtils.h"
#include "recognition/ComputerChoice.h"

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

// Measures every object's upright image anew, in ObjectIndex order, and
// compares it with the sample. The candidate rows end showing the last one.
ComputerChoice CompareWithEveryCandidate()
{
    ComputerChoice choice;
    for (int row = 0; row < ObjectRows; ++row) {
        for (int column = 0; column < ObjectColumns; ++column) {
            CompareWithCandidate(row, column);
            choice.Consider(row, column, FarkKareToplam);
        }
    }
    return choice;
}

// The cell that shows the object. The arrangement holds every object once.
int CellOfObject(int objectIndex)
{
    for (int cell = 0; cell < ObjectCount; ++cell)
        if (Arrangement[cell] == objectIndex)
            return cell;
    throw Exception("Nesne " + IntToStr(objectIndex) + " tahtada yok");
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

// The choice only decides whether a message is shown: the current object
// goes on its own cell whatever was chosen, without the feedback of a
// player's right drop and without touching the last drag position.
void Button5Click()
{
    const ComputerChoice choice = CompareWithEveryCandidate();
    const CurrentObjectRecord object = CurrentObject;
    const int targetCell = CellOfObject(object.ObjectIndex);
    if (!choice.Made())
        ShowMessage(NoChoiceMessage(SampleAngle, SampleScale, object.ObjectRow, object.ObjectColumn));
    else if (choice.Row() != object.ObjectRow || choice.Column() != object.ObjectColumn)
        ShowMessage(WrongChoiceMessage(choice.Row(), choice.Column(), SampleAngle, SampleScale, object.ObjectRow,
                                       object.ObjectColumn));
    const bool gameEnded = RecordPlacement(targetCell);
    if (!gameEnded)
        OfferRandomObject();
}

// The number of passes is fixed at the click: a pass that places an object
// already placed does not make up for itself, and no pass runs into the next
// game. An exception ends the remaining passes.
void Button6Click()
{
    for (int placed = PlacedCount; placed < ObjectCount; ++placed)
        Button5Click();
}
