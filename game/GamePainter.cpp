#include "game/GamePainter.h"

#include "game/Board.h"
#include "game/Game.h"

namespace {

// A pixel of an image, white beyond its edges: white is left out when drawn.
PixelColor PixelOrWhite(PixelView image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return BackgroundColor;
    return image.At(x, y);
}

} // namespace

void GamePainter::PaintForm(const Game& game)
{
    canvas_.Pen.Width = GridPenWidth;
    for (int i = 1; i <= BoardColumns; ++i) {
        canvas_.MoveTo(i * CellWidth, 0);
        canvas_.LineTo(i * CellWidth, BoardHeight);
    }
    for (int i = 1; i <= BoardRows; ++i) {
        canvas_.MoveTo(0, i * CellHeight);
        canvas_.LineTo(BoardWidth, i * CellHeight);
    }
    DrawBoardCells(game);
    ShowSample(game);
}

void GamePainter::DrawBoardCells(const Game& game)
{
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            const int cell = CellIndexOf(row, column);
            const int objectIndex = game.Arrangement()[cell];
            const ImageKind kind = CellImageKind(game.CurrentMode(), game.PlacedFlags()[objectIndex]);
            const TPoint corner = CellCorner(cell);
            canvas_.Draw(corner.X, corner.Y, ObjectImage(kind, objectIndex));
        }
    }
}

void GamePainter::DrawPlacement(const Game& game, int cell)
{
    const TPoint corner = CellCorner(cell);
    canvas_.Draw(corner.X, corner.Y,
                 ObjectImage(UprightKind(game.CurrentMode()), game.CurrentObject().ObjectIndex));
}

void GamePainter::ShowSample(const Game& game)
{
    canvas_.Draw(SampleBoxCorner.X, SampleBoxCorner.Y, game.SampleImage().View());
}

void GamePainter::DrawRows(const TRect& frame, const std::vector<PlacedText>& texts)
{
    canvas_.Rectangle(frame);
    for (const PlacedText& text : texts)
        canvas_.TextOut(text.x, text.y, text.text);
}

void GamePainter::DrawSampleRow(const std::vector<PlacedText>& row)
{
    DrawRows(SampleRowFrame, row);
}

void GamePainter::DrawCandidateRows(const CandidateComparison& candidate)
{
    DrawRows(CandidateRowsFrame, candidate.rows);
}

bool GamePainter::Covers(const TRect& frame, const PlacedText& text) const
{
    return text.x >= frame.Left && text.y >= frame.Top && text.x + canvas_.TextWidth(text.text) <= frame.Right
        && text.y + canvas_.TextHeight(text.text) <= frame.Bottom;
}

void GamePainter::DrawComparison(const ComputerComparison& comparison)
{
    // Each candidate's frame blanks the rows of the one before it: of all but
    // the last candidate, only the texts that reach beyond the frame leave
    // pixels that can be seen, and only those are written, in their order.
    const std::vector<CandidateComparison>& candidates = comparison.candidates;
    if (candidates.empty())
        return;
    for (std::size_t k = 0; k + 1 < candidates.size(); ++k)
        for (const PlacedText& text : candidates[k].rows)
            if (!Covers(CandidateRowsFrame, text))
                canvas_.TextOut(text.x, text.y, text.text);
    DrawCandidateRows(candidates.back());
}

void GamePainter::DrawDropIndicator(bool inside)
{
    canvas_.TextOut(DropIndicatorPosition.X, DropIndicatorPosition.Y, DragDropText(inside ? InsideText : NotInsideText));
}

void GamePainter::DrawDraggedObject(const Game& game, int x, int y)
{
    // The image that follows the pointer: the picture, or the letter of the
    // chosen typeface.
    const PixelView image = ObjectImage(SampleSourceKind(game.CurrentMode()), game.CurrentObject().ObjectIndex).View();
    // The walk has the size of the saved background; an image read beyond
    // its own edges gives white, which is left out. The canvas clips what
    // falls beyond its surface.
    for (int i = 0; i < dragBackground_.Width(); ++i) {
        for (int j = 0; j < dragBackground_.Height(); ++j) {
            const PixelColor color = PixelOrWhite(image, i, j);
            if (color != BackgroundColor)
                canvas_.SetPixels(x + i, y + j, color);
        }
    }
}

void GamePainter::DragObjectTo(const Game& game, int x, int y)
{
    dragBackground_.SetSize(ImageWidth, ImageHeight); // keeps its pixels at that size
    const int width = dragBackground_.Width();
    const int height = dragBackground_.Height();
    const TPoint place{x - width / 2, y - height / 2};

    // Restore before saving, so the saved pixels never hold the object even
    // where the old and the new place overlap. Drawing clips to the surface,
    // and the save reads the window colour beyond it.
    RestoreDragBackground(lastDragPosition_);
    dragBackground_.Canvas()->CopyRect({0, 0, width, height}, canvas_,
                                       {place.X, place.Y, place.X + width, place.Y + height});
    DrawDraggedObject(game, place.X, place.Y);
    lastDragPosition_ = place;
}

void GamePainter::TakeAwayDraggedObject()
{
    RestoreDragBackground(lastDragPosition_);
    ForgetDraggedObject();
}

void GamePainter::RestoreDragBackground(TPoint at)
{
    canvas_.Draw(at.X, at.Y, dragBackground_);
}
