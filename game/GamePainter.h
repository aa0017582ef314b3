#pragma once
// Draws the game on a canvas: the board with its grid, the placed objects,
// the sample box, the value rows under the board, the inside/outside text
// and the dragged object. It reads the game and changes nothing in it; the
// one thing it keeps is what lay under the dragged object.

#include "game/ComputerPlacement.h"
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

    // One movement of a drag with the pointer at (x, y): restores what lay
    // under the object at the game's LastDragPosition, saves what lies under
    // its new place (the window colour beyond the window's edges) and draws
    // the object there without its white pixels. Returns the new place.
    TPoint DragObjectTo(const Game& game, int x, int y);

    // Puts back what lay under the object drawn at the given place.
    void RestoreDragBackground(TPoint at);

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

    const TBitmap& ObjectImage(ImageKind kind, int objectIndex) const { return images_.Of(kind, objectIndex); }

    TCanvas& canvas_;
    const ImageSet& images_;
    TBitmap dragBackground_;
};
