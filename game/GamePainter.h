#pragma once
// Draws the game on a canvas: the board with its grid, the placed objects,
// the sample box, the value rows under the board, the inside/outside text
// and the dragged object. It reads the game and changes nothing in it. What
// it keeps is the drag's drawing: whether a drag is going on, where the
// dragged object was last drawn and what lay under it.

#include "game/ComputerPlacement.h"
#include "game/DragDrop.h"
#include "game/SampleComparison.h"
#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "platform/graphics/Graphics.h"

#include <vector>

class Game;

class GamePainter {
public:
    // Draws with the set's images on the canvas; both must outlive it.
    GamePainter(TCanvas& canvas, const ImageSet& images) : canvas_(canvas), images_(images) {}

    // The window's whole picture: the grid (with the 2-pixel pen that stays
    // for all later drawing), the cells and the sample box. The text rows
    // are written only by the operations that compute them.
    void PaintForm(const Game& game);

    // The 30 cell images; nothing else.
    void DrawBoardCells(const Game& game);

    // The current object's full image in the cell it was placed on.
    void DrawPlacement(const Game& game, int cell);

    // The sample in the sample box.
    void ShowSample(const Game& game);

    // A group of value rows: the frame blanks the old values, then the texts
    // go over it in order.
    void DrawSampleRow(const std::vector<PlacedText>& row);
    void DrawCandidateRows(const CandidateComparison& candidate);
    // The rows of every candidate compared, in order, as the window shows
    // them once the last is written.
    void DrawComparison(const ComputerComparison& comparison);

    // "İçinde" or "İçinde değil" under the board.
    void DrawDropIndicator(bool inside);

    // ------------------------------------------------------------- the drag

    // A press anywhere on the form, with any button, starts a drag; the
    // release ends it.
    void StartDrag() { dragging_ = true; }
    void EndDrag() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

    // One movement of a drag with the pointer at (x, y): restores what lay
    // under the object at LastDragPosition, saves what lies under its new
    // place (the window colour beyond the window's edges), draws the object
    // there without its white pixels, and keeps the new place.
    void DragObjectTo(const Game& game, int x, int y);

    // Puts back what lay under the object where it was last drawn, and
    // forgets the place: the next drag has nothing to restore.
    void TakeAwayDraggedObject();
    // Forgets where the object was last drawn, leaving the window as it is:
    // what lies there now is no longer what the drag saved.
    void ForgetDraggedObject() { lastDragPosition_ = NoDragPosition; }

    // The top-left corner where the dragged object was last drawn;
    // NoDragPosition means nowhere.
    TPoint LastDragPosition() const { return lastDragPosition_; }
    // The window's pixels under the last drawing of the dragged object.
    const TBitmap& DragBackground() const { return dragBackground_; }

private:
    // Whether the frame's fill covers the whole of the text's extent, so that
    // drawing the frame again leaves nothing of it.
    bool Covers(const TRect& frame, const PlacedText& text) const;
    void DrawRows(const TRect& frame, const std::vector<PlacedText>& texts);
    // Paints the current object's dragged image with its top-left at (x, y),
    // leaving out its white pixels.
    void DrawDraggedObject(const Game& game, int x, int y);
    // Puts back what lay under the object drawn at the given place.
    void RestoreDragBackground(TPoint at);
    const TBitmap& ObjectImage(ImageKind kind, int objectIndex) const { return images_.Of(kind, objectIndex); }

    TCanvas& canvas_;
    const ImageSet& images_;
    bool dragging_ = false;
    TPoint lastDragPosition_ = NoDragPosition;
    TBitmap dragBackground_;
};
