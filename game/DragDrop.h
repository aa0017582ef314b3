#pragma once
// Dragging the current object and dropping it onto a cell: the texts and
// places of the drag, the drop test's arithmetic, and what a drop comes to.
// What the drag draws, and where, is the painter's.

#include "game/Board.h"
#include "game/Offering.h"
#include "images/Objects.h"
#include "platform/graphics/Translation.h"
#include "platform/graphics/Types.h"

#include <string>

// Where the dragged object was last drawn; this value means nowhere.
constexpr TPoint NoDragPosition{-1000, -1000};

// Where every movement over the window tells whether the object, dropped
// there, would lie inside one cell. The inside text ends in 12 blanks that
// cover the tail of the longer text it replaces.
constexpr TPoint DropIndicatorPosition{0, 530};
//: Ends in blanks that cover the tail of the longer "İçinde değil" written before it.
inline constexpr const char* InsideText = Translatable("DragDrop", "İçinde            ");
inline constexpr const char* NotInsideText = Translatable("DragDrop", "İçinde değil");

// Feedback on a drop: sounds from the image directory (RightDropSoundFile and
// WrongDropSoundFile), or messages when the sounds are off.
inline constexpr const char* RightDropMessage = Translatable("DragDrop", "Doğru");
inline constexpr const char* WrongDropMessage = Translatable("DragDrop", "Yanlış");
inline constexpr const char* AcrossCellsMessage = Translatable("DragDrop", "Şekil kutunun içinde değil");

// One of the texts above in the language in use.
inline std::string DragDropText(const char* sourceText)
{
    return Translate("DragDrop", sourceText);
}

// The top-left corner of the object's image when the pointer holds it by its
// centre.
constexpr TPoint ImageCornerAt(int x, int y)
{
    return {x - ImageCentreX, y - ImageCentreY};
}

// The drop test of the object's box drawn with its top-left at a place: the
// cells its edges fall in (left and right columns, top and bottom rows), and
// whether they are one cell position.
struct DropTest {
    TRect DropCells;
    bool inside = false;
};

// The object's bounding box (in its own image, right and bottom inclusive)
// drawn with its top-left at (x, y). The position may lie off the board:
// left of or above it, or past its right or bottom edge.
DropTest TestDrop(const TRect& objectBounds, int x, int y);

// Whether the cell position a drop test found inside one cell is one of the
// board's cells; only then does it name an entry of Arrangement.
bool DropCellOnBoard(const TRect& dropCells);

// What a released drag comes to.
enum class DropResult {
    Right,       // inside the cell that holds the current object
    Wrong,       // inside a cell that holds another object
    AcrossCells, // across cells, released over the board: the player is told
    Nowhere,     // across cells, released beside or below the board: silence
};

struct DropOutcome {
    DropResult result = DropResult::Nowhere;
    int cell = -1; // the cell dropped on, for Right and Wrong
    bool operator==(const DropOutcome&) const = default;
};

// The object dropped inside one cell of the board (by a drag, or by the
// keyboard): whether that cell holds it. Nothing is placed.
DropOutcome DropOnCell(const Board& board, const CurrentObjectRecord& object, int cell);

// The release of a drag with the pointer at (x, y): where the object, whose
// bounding box is given, would land, and whether that is its own cell.
// Nothing is placed.
DropOutcome JudgeRelease(const Board& board, const CurrentObjectRecord& object, const TRect& objectBounds, int x,
                         int y);
