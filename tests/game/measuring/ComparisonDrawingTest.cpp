// The computer's search writes the rows of 30 candidates, each frame blanking
// the rows before it. Drawn at once, only what can still be seen is written:
// the window must end exactly as the 30 rows written one after another leave
// it, texts that reach beyond the frame included.

#include "game/Board.h"
#include "game/Game.h"
#include "game/GamePainter.h"
#include "support/Pixels.h"
#include "support/ShippedImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int SurfaceWidth = 844;
constexpr int SurfaceHeight = 552;
constexpr TColor WindowGrey = 0xF0F0F0;

// A surface like the window's, with a pattern under the rows, so that a text
// left out where it would have shown is told apart from the background.
struct Surface {
    Surface()
    {
        bitmap.SetSize(SurfaceWidth, SurfaceHeight);
        TCanvas& canvas = *bitmap.Canvas();
        for (int y = 0; y < SurfaceHeight; ++y)
            for (int x = 0; x < SurfaceWidth; ++x)
                canvas.SetPixels(x, y, RGBColor(x % 251, y % 241, (x * y) % 239));
        canvas.Font = {"MS Sans Serif", -13, clWindowText};
        canvas.Brush.Color = WindowGrey;
        canvas.Pen.Width = GridPenWidth;
    }
    TBitmap bitmap;
};

// The value rows draw no object: a painter without images draws them.
const ImageSet NoImages{};

std::vector<PixelColor> OneAfterAnother(const ComputerComparison& comparison)
{
    Surface surface;
    GamePainter painter(*surface.bitmap.Canvas(), NoImages);
    for (const CandidateComparison& candidate : comparison.candidates)
        painter.DrawCandidateRows(candidate);
    return PixelsOf(surface.bitmap);
}

std::vector<PixelColor> AtOnce(const ComputerComparison& comparison)
{
    Surface surface;
    GamePainter(*surface.bitmap.Canvas(), NoImages).DrawComparison(comparison);
    return PixelsOf(surface.bitmap);
}

CandidateComparison WithRows(std::vector<PlacedText> rows)
{
    CandidateComparison candidate;
    candidate.rows = std::move(rows);
    return candidate;
}

TEST(ComparisonDrawing, LeavesTheWindowAsTheRowsWrittenOneAfterAnother)
{
    const int right = CandidateRowsFrame.Right;
    const int bottom = CandidateRowsFrame.Bottom;
    struct Case {
        const char* what;
        std::vector<std::vector<PlacedText>> candidates;
    } cases[] = {
        {"nothing compared", {}},
        {"texts inside the frame", {{{0, 440, "Yerleş.:"}, {60, 440, "3516"}}, {{0, 440, "Yerleş.:"}, {60, 440, "12"}}}},
        {"an earlier text past the right edge",
         {{{right - 20, 460, "-1234567890"}, {0, 480, "OrtOran: 4"}}, {{0, 440, "Yerleş.:"}}}},
        {"an earlier text past the bottom edge", {{{10, bottom - 5, "yyyy"}}, {{0, 440, "a"}}}},
        {"earlier texts beyond the frame over each other, in order",
         {{{right - 40, 440, "1111111111"}}, {{right - 30, 440, "22"}}, {{right - 50, 441, "333"}}, {}}},
        {"a text left of and above the frame", {{{-5, 430, "j"}}, {{0, 440, "x"}}}},
        {"the last candidate's texts past the edges", {{{0, 440, "a"}}, {{right - 10, bottom - 10, "-99999"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerComparison comparison;
        for (const auto& rows : c.candidates)
            comparison.candidates.push_back(WithRows(rows));
        EXPECT_EQ(AtOnce(comparison), OneAfterAnother(comparison));
    }
}

TEST(ComparisonDrawing, OfEveryObjectOfTheShippedSet)
{
    const ImageSet images = LoadShippedImageSet();
    for (const bool letters : {false, true}) {
        SCOPED_TRACE(letters ? "letters" : "pictures");
        Game game(images);
        game.SetLetterMode(letters);
        std::srand(11);
        const RandomSource random = [](int n) { return std::rand() % n; };
        game.StartNewGame(random);
        for (int move = 0; move < 3; ++move) {
            game.OfferRandomObject(random);
            const ComputerComparison comparison = game.CompareWithEveryCandidate();
            ASSERT_EQ(comparison.candidates.size(), std::size_t(ObjectCount));
            EXPECT_EQ(AtOnce(comparison), OneAfterAnother(comparison));
        }
    }
}

} // namespace
