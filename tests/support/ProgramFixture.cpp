#include "support/ProgramFixture.h"

#include "app/ImageDirectoryPrompt.h"
#include "game/Board.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/Exception.h"

#include <algorithm>
#include <cstdlib>

Game& TheGame()
{
    return Form1->Session().TheGame();
}

GamePainter& ThePainter()
{
    return Form1->Session().Painter();
}

int CellOf(int objectIndex)
{
    const auto& arrangement = TheGame().Arrangement();
    return int(std::find(arrangement.begin(), arrangement.end(), objectIndex) - arrangement.begin());
}

void MeasureSampleAndShowRow()
{
    ThePainter().DrawSampleRow(TheGame().ComputeSampleMoments());
}

CandidateComparison CompareAndShowCandidate(int row, int column)
{
    const CandidateComparison candidate = TheGame().CompareWithCandidate(row, column);
    ThePainter().DrawCandidateRows(candidate);
    return candidate;
}

TBitmap& ImageOf(ImageKind kind, int row, int column)
{
    return Form1->Session().Images().Of(kind, row, column);
}

// The game and its image set live in the form, made anew with it: no state
// of the program outlives a test.
bool ProgramTest::Start(const StartOptions& options)
{
    Launch.installedImageSet = options.fallbackDirectory;
    Screen->SetWidthForTesting(options.screenWidth);
    SetRandomizeSeedForTesting(options.seed);
    try {
        Application->CreateForm(Form1);
    } catch (const ImageDirectoryNotGiven&) {
        // As the entry point: the program ends quietly.
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    if (!Form1)
        return false;
    if (options.waitUntilShown) {
        EXPECT_TRUE(gui::WaitUntilShown(*Form1));
    }
    return true;
}

void ProgramTest::TearDown()
{
    delete Form1;
    Form1 = nullptr;
    Screen->SetWidthForTesting(0);
    SetRandomizeSeedForTesting(-1);
    // A quit request left by a start-up on a narrow screen must not reach the
    // next test.
    Application->DiscardQuitRequestForTesting();
}

bool ProgramTest::CellShows(int cell, const TBitmap& image)
{
    const TPoint corner = CellCorner(cell);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (SurfacePixel(corner.X + x, corner.Y + y) != image.Canvas()->Pixels(x, y))
                return false;
    return true;
}
