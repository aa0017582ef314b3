#include "game/Board.h"

#include "game/FormCanvas.h"
#include "game/GameState.h"
#include "game/Offering.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/SysUtils.h"

#include <utility>

namespace {

TBitmap& CellImage(int objectIndex)
{
    const ImageKind kind = CellImageKind(CurrentMode(), PlacedFlags[objectIndex]);
    return ImageOf(kind, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex));
}

// The image drawn in a cell when the current object is placed there.
TBitmap& PlacedImage()
{
    return ImageOf(UprightKind(CurrentMode()), CurrentObject.ObjectRow, CurrentObject.ObjectColumn);
}

void SetIdentityArrangement()
{
    for (int k = 0; k < ObjectCount; ++k)
        Arrangement[k] = k;
}

} // namespace

void ShuffleArrangement()
{
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = RandomBelow(ObjectCount);
        const int b = RandomBelow(ObjectCount);
        std::swap(Arrangement[a], Arrangement[b]);
    }
}

void NewGame()
{
    SetIdentityArrangement();
    for (bool& placed : PlacedFlags)
        placed = false;
    Application->MainForm()->Show();
    ShuffleArrangement();
    PlacedCount = 0;
    DrawBoardCells();
    OfferRandomObject();
}

void DrawBoardCells()
{
    TCanvas& canvas = FormCanvas();
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            const int cell = CellIndexOf(row, column);
            const TPoint corner = CellCorner(cell);
            canvas.Draw(corner.X, corner.Y, CellImage(Arrangement[cell]));
        }
    }
}

void FormPaint()
{
    TCanvas& canvas = FormCanvas();
    canvas.Pen.Width = GridPenWidth;
    for (int i = 1; i <= BoardColumns; ++i) {
        canvas.MoveTo(i * CellWidth, 0);
        canvas.LineTo(i * CellWidth, BoardHeight);
    }
    for (int i = 1; i <= BoardRows; ++i) {
        canvas.MoveTo(0, i * CellHeight);
        canvas.LineTo(BoardWidth, i * CellHeight);
    }
    DrawBoardCells();
    canvas.Draw(SampleBoxCorner.X, SampleBoxCorner.Y, *SampleImage);
}

std::string EndOfGameMessage(int gameNumber)
{
    return "Hepsi Yerleştirildi... " + IntToStr(gameNumber) + ". Oyun";
}

bool RecordPlacement(int cell)
{
    const bool placedBefore = PlacedFlags[CurrentObject.ObjectIndex];
    PlacedFlags[CurrentObject.ObjectIndex] = true;
    const TPoint corner = CellCorner(cell);
    FormCanvas().Draw(corner.X, corner.Y, PlacedImage());
    if (!placedBefore)
        ++PlacedCount;
    if (PlacedCount == ObjectCount) {
        ++GameNumber;
        ShowMessage(EndOfGameMessage(GameNumber));
        NewGame();
        return true;
    }
    return false;
}

void CheckBox1Click()
{
    SoundOn = !SoundOn;
}

void CheckBox2Click()
{
    RandomArrangement = !RandomArrangement;
    if (RandomArrangement)
        ShuffleArrangement();
    else
        SetIdentityArrangement();
    DrawBoardCells();
}

void RadioButton3Click()
{
    LetterMode = false;
    NewGame();
}

void RadioButton4Click()
{
    LetterMode = true;
    NewGame();
}
