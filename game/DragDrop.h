#pragma once
// Dragging the current object with the mouse and dropping it onto a cell.

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <memory>

// Where the dragged object was last drawn; this value means nowhere.
constexpr TPoint NoDragPosition{-1000, -1000};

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
// within one cell position; fills DropCells.
bool TestDrop(int x, int y);

// Paints the current object's image with its top-left at (x, y), leaving out
// its white pixels.
void DrawDraggedObject(int x, int y);

// The state as the program starts: for tests that start the program again.
void ResetDragState();
