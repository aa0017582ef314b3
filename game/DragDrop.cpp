#include "game/DragDrop.h"

#include "game/Board.h"
#include "game/Game.h"

bool Game::TestDrop(int x, int y)
{
    // Division truncates toward zero, so an edge up to a cell's width left of
    // the window (or its height above it) still counts as column (row) 0.
    DropCells.Left = (x + ObjectBounds.Left) / CellWidth;
    DropCells.Right = (x + ObjectBounds.Right) / CellWidth;
    DropCells.Top = (y + ObjectBounds.Top) / CellHeight;
    DropCells.Bottom = (y + ObjectBounds.Bottom) / CellHeight;
    return DropCells.Left == DropCells.Right && DropCells.Top == DropCells.Bottom;
}

bool Game::DropCellOnBoard() const
{
    return DropCells.Left >= 0 && DropCells.Left < BoardColumns && DropCells.Top >= 0 && DropCells.Top < BoardRows;
}

DropOutcome Game::Release(int x, int y)
{
    Dragging = false;
    const TPoint corner = ImageCornerAt(x, y);
    // A box within one cell position off the board (possible while the mouse
    // is captured) names no cell of Arrangement: it is judged like a box
    // across cells.
    if (TestDrop(corner.X, corner.Y) && DropCellOnBoard()) {
        const int cell = CellIndexOf(DropCells.Top, DropCells.Left);
        const int objectIndex = Arrangement[cell];
        const bool holdsCurrentObject = ObjectRowOf(objectIndex) == CurrentObject.ObjectRow
                                     && ObjectColumnOf(objectIndex) == CurrentObject.ObjectColumn;
        return {holdsCurrentObject ? DropResult::Right : DropResult::Wrong, cell};
    }
    // Only a release over the board is told; the release point itself counts.
    if (x < BoardWidth && y < BoardHeight)
        return {DropResult::AcrossCells};
    return {DropResult::Nowhere};
}
