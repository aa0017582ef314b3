// Placeholder until dragging and dropping land.
#include "game/DragDrop.h"

bool Dragging = false;
TPoint LastDragPosition = NoDragPosition;
std::unique_ptr<TBitmap> DragBackground;
TRect DropCells;

void Form1MouseDown(TMouseButton, TShiftState, int, int) {}
void Form1MouseMove(TShiftState, int, int) {}
void Form1MouseUp(TMouseButton, TShiftState, int, int) {}
bool TestDrop(int, int) { return false; }
void DrawDraggedObject(int, int) {}
void ResetDragState() {}
