#include "support/ProgramFixture.h"

#include "app/ImageDirectoryPrompt.h"
#include "game/Board.h"
#include "game/DragDrop.h"
#include "game/GameState.h"
#include "game/Offering.h"
#include "game/SampleComparison.h"
#include "images/ImageSet.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/Exception.h"

#include <algorithm>
#include <cstdlib>

std::string ShippedImageDirectory()
{
    const char* source = std::getenv("QUELVARA_SOURCE_DIR");
    return std::string(source ? source : QUELVARA_SOURCE_DIR) + "/data/images";
}

int CellOf(int objectIndex)
{
    return int(std::find(Arrangement, Arrangement + ObjectCount, objectIndex) - Arrangement);
}

void ResetProgramState()
{
    ResetGameState();
    ResetOfferingState();
    ResetDragState();
    ResetComparisonState();
    ImageDirectory = ".";
}

bool ProgramTest::Start(const StartOptions& options)
{
    ResetProgramState();
    FallbackImageDirectory = options.fallbackDirectory;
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
