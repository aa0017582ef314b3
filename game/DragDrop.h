#pragma once
// Dragging the current object with the mouse and dropping it onto a cell.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Types.h"

#include <memory>

// Where the dragged object was last drawn; this value means nowhere.
constexpr TPoint NoDragPosition{-1000, -1000};

// Where every movement over the window tells whether the object, dropped
// there, would lie inside one cell. The inside text ends in 12 blanks that
// cover the tail of the longer text it replaces.
constexpr TPoint DropIndicatorPosition{0, 530};
inline constexpr const char* InsideText = "İçinde            ";
inline constexpr const char* NotInsideText = "İçinde değil";

// Feedback on a drop: sounds from the image directory (RightDropSoundFile and
// WrongDropSoundFile), or messages when the sounds are off.
inline constexpr const char* RightDropMessage = "Doğru";
inline constexpr const char* WrongDropMessage = "Yanlış";
inline constexpr const char* AcrossCellsMessage = "Şekil kutunun içinde değil";

extern bool Dragging;
extern TPoint LastDragPosition;
// The window's pixels under the last drawing of the dragged object.
extern std::unique_ptr<TBitmap> DragBackground;
// The cells of the last drop test: left and right columns, top and bottom rows
// of the object's bounding box.
extern TRect DropCells;

void Form1MouseDown(TMouseButton button, TShiftState shift, int x, int y);
void Form1MouseMove(TShiftState shift, int x, int y);
void Form1MouseUp(TMouseButton button, TShiftState shift, int x, int y);

// Whether the object's bounding box, drawn with its top-left at (x, y), lies
// within one cell position; fills DropCells. The position may lie off the
// board: left of or above it, or past its right or bottom edge.
bool TestDrop(int x, int y);

// Whether the cell position a successful TestDrop found is one of the
// board's cells; only then does it name an entry of Arrangement.
bool DropCellOnBoard();

// Paints the current object's image with its top-left at (x, y), leaving out
// its white pixels.
void DrawDraggedObject(int x, int y);

// The state as the program starts: for tests that start the program again.
void ResetDragState();
