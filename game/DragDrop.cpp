#include "game/DragDrop.h"

DropTest TestDrop(const TRect& objectBounds, int x, int y)
{
    // Division truncates toward zero, so an edge up to a cell's width left of
    // the window (or its height above it) still counts as column (row) 0.
    DropTest test;
    test.DropCells.Left = (x + objectBounds.Left) / CellWidth;
    test.DropCells.Right = (x + objectBounds.Right) / CellWidth;
    test.DropCells.Top = (y + objectBounds.Top) / CellHeight;
    test.DropCells.Bottom = (y + objectBounds.Bottom) / CellHeight;
    test.inside = test.DropCells.Left == test.DropCells.Right && test.DropCells.Top == test.DropCells.Bottom;
    return test;
}

bool DropCellOnBoard(const TRect& dropCells)
{
    return dropCells.Left >= 0 && dropCells.Left < BoardColumns && dropCells.Top >= 0 && dropCells.Top < BoardRows;
}

DropOutcome DropOnCell(const Board& board, const CurrentObjectRecord& object, int cell)
{
    const int objectIndex = board.Arrangement()[cell];
    const bool holdsCurrentObject =
        ObjectRowOf(objectIndex) == object.ObjectRow && ObjectColumnOf(objectIndex) == object.ObjectColumn;
    return {holdsCurrentObject ? DropResult::Right : DropResult::Wrong, cell};
}

DropOutcome JudgeRelease(const Board& board, const CurrentObjectRecord& object, const TRect& objectBounds, int x,
                         int y)
{
    const TPoint corner = ImageCornerAt(x, y);
    const DropTest drop = TestDrop(objectBounds, corner.X, corner.Y);
    // A box within one cell position off the board (possible while the mouse
    // is captured) names no cell of Arrangement: it is judged like a box
    // across cells.
    if (drop.inside && DropCellOnBoard(drop.DropCells))
        return DropOnCell(board, object, CellIndexOf(drop.DropCells.Top, drop.DropCells.Left));
    // Only a release over the board is told; the release point itself counts.
    if (x < BoardWidth && y < BoardHeight)
        return {DropResult::AcrossCells};
    return {DropResult::Nowhere};
}
