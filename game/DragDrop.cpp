#include "game/DragDrop.h"

#include "game/Board.h"
#include "game/FormCanvas.h"
#include "game/GameState.h"
#include "game/Offering.h"
#include "images/ImageFiles.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Sound.h"

#include <string>

bool Dragging = false;
TPoint LastDragPosition = NoDragPosition;
std::unique_ptr<TBitmap> DragBackground;
TRect DropCells;

namespace {

// The top-left corner of the object's image when the pointer holds it by its
// centre.
TPoint ImageCornerAt(int x, int y)
{
    return {x - ImageCentreX, y - ImageCentreY};
}

// The image that follows the pointer: the picture, or the letter of the
// chosen typeface.
const TBitmap& DraggedImage()
{
    return ImageOf(SampleSourceKind(CurrentMode()), CurrentObject.ObjectRow, CurrentObject.ObjectColumn);
}

bool HoldsCurrentObject(int cell)
{
    const int objectIndex = Arrangement[cell];
    return ObjectRowOf(objectIndex) == CurrentObject.ObjectRow
        && ObjectColumnOf(objectIndex) == CurrentObject.ObjectColumn;
}

// The sound when sounds are on, the modal message otherwise. The sound plays
// on while the game goes on; whether it could be played is not asked.
void GiveFeedback(const char* soundFile, const char* message)
{
    if (SoundOn)
        sndPlaySoundA((ImageDirectory + soundFile).c_str(), SND_FILENAME | SND_ASYNC);
    else
        ShowMessage(message);
}

void DropOnCell(int cell)
{
    if (!HoldsCurrentObject(cell)) {
        // The object stays current and stays drawn where it was released
        // until the next drag's first movement restores what lay beneath.
        GiveFeedback(WrongDropSoundFile, WrongDropMessage);
        return;
    }
    GiveFeedback(RightDropSoundFile, RightDropMessage);
    const bool ended = RecordPlacement(cell);
    // The placed object now fills the cell, or a new game's board has been
    // drawn: either way the saved background is stale, and the next drag must
    // not restore it.
    LastDragPosition = NoDragPosition;
    if (!ended) // an ended game has already offered the new game's first object
        OfferRandomObject();
}

} // namespace

bool TestDrop(int x, int y)
{
    // Division truncates toward zero, so an edge up to a cell's width left of
    // the window (or its height above it) still counts as column (row) 0.
    DropCells.Left = (x + ObjectBounds.Left) / CellWidth;
    DropCells.Right = (x + ObjectBounds.Right) / CellWidth;
    DropCells.Top = (y + ObjectBounds.Top) / CellHeight;
    DropCells.Bottom = (y + ObjectBounds.Bottom) / CellHeight;
    return DropCells.Left == DropCells.Right && DropCells.Top == DropCells.Bottom;
}

bool DropCellOnBoard()
{
    return DropCells.Left >= 0 && DropCells.Left < BoardColumns
        && DropCells.Top >= 0 && DropCells.Top < BoardRows;
}

void DrawDraggedObject(int x, int y)
{
    const TCanvas& image = *DraggedImage().Canvas();
    TCanvas& form = FormCanvas();
    // The walk has the size of the saved background; an image read beyond
    // its own edges gives white, which is left out. The form clips what falls
    // beyond its surface.
    for (int i = 0; i < DragBackground->Width(); ++i) {
        for (int j = 0; j < DragBackground->Height(); ++j) {
            const TColor color = image.Pixels(i, j);
            if (color != clWhite)
                form.SetPixels(x + i, y + j, color);
        }
    }
}

void Form1MouseDown(TMouseButton, TShiftState, int, int)
{
    Dragging = true;
}

void Form1MouseMove(TShiftState, int x, int y)
{
    TCanvas& form = FormCanvas();
    const TPoint corner = ImageCornerAt(x, y);
    form.TextOut(DropIndicatorPosition.X, DropIndicatorPosition.Y,
                 TestDrop(corner.X, corner.Y) ? InsideText : NotInsideText);
    if (!Dragging)
        return;

    DragBackground->SetSize(ImageWidth, ImageHeight); // keeps its pixels at that size
    const int width = DragBackground->Width();
    const int height = DragBackground->Height();
    const int newX = x - width / 2;
    const int newY = y - height / 2;

    // Restore before saving, so the saved pixels never hold the object even
    // where the old and the new place overlap. Drawing clips to the surface,
    // and the save reads the window colour beyond it.
    form.Draw(LastDragPosition.X, LastDragPosition.Y, *DragBackground);
    DragBackground->Canvas()->CopyRect({0, 0, width, height}, form,
                                       {newX, newY, newX + width, newY + height});
    DrawDraggedObject(newX, newY);
    LastDragPosition = {newX, newY};
}

void Form1MouseUp(TMouseButton, TShiftState, int x, int y)
{
    Dragging = false;
    const TPoint corner = ImageCornerAt(x, y);
    // A box within one cell position off the board (possible while the mouse
    // is captured) names no cell of Arrangement: it is judged like a box
    // across cells.
    if (TestDrop(corner.X, corner.Y) && DropCellOnBoard()) {
        DropOnCell(CellIndexOf(DropCells.Top, DropCells.Left));
        return;
    }
    // Only a release over the board is told; the release point itself counts.
    if (x < BoardWidth && y < BoardHeight)
        ShowMessage(AcrossCellsMessage);
}

void ResetDragState()
{
    Dragging = false;
    LastDragPosition = NoDragPosition;
    DragBackground.reset();
    DropCells = {};
}
