#pragma once
// The board: 6 columns by 5 rows of cells in the window's top-left corner,
// each showing one object's silhouette, or its image once it is placed.

#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "platform/graphics/Types.h"

#include <string>

constexpr int CellWidth = ImageWidth + 2;   // the image and a 2-pixel grid line
constexpr int CellHeight = ImageHeight + 2;
constexpr int BoardColumns = ObjectColumns;
constexpr int BoardRows = ObjectRows;
constexpr int BoardWidth = BoardColumns * CellWidth;  // 612
constexpr int BoardHeight = BoardRows * CellHeight;   // 410
constexpr int GridPenWidth = 2;
constexpr int ShuffleSwaps = 1000;

// The sample box, where the turned and scaled object is shown.
constexpr TPoint SampleBoxCorner{630, 280};

// The image a cell shows of its object: the silhouette until the object is
// placed, then the object itself; the letters on the board are always the
// Arial ones, whichever typeface the samples come from.
constexpr ImageKind CellImageKind(ObjectMode mode, bool placed)
{
    if (IsLetterMode(mode))
        return placed ? ImageKind::ArialLetter : ImageKind::ArialSilhouette;
    return placed ? ImageKind::Picture : ImageKind::PictureSilhouette;
}

constexpr int CellIndexOf(int cellRow, int cellColumn) { return cellRow * BoardColumns + cellColumn; }
constexpr TPoint CellCorner(int cellIndex)
{
    return {(cellIndex % BoardColumns) * CellWidth, (cellIndex / BoardColumns) * CellHeight};
}

// The message when every object is placed, naming the next game.
std::string EndOfGameMessage(int gameNumber);
