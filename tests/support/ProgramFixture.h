#pragma once
// Starts the whole program in the test process, as its entry point does,
// with modal boxes answered by a scripted host and a fixed random seed, and
// ends it again after each test.

#include "app/Unit1.h"
#include "support/GameStates.h"
#include "support/Gui.h"
#include "support/ScriptedDialogHost.h"
#include "support/ShippedImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The running program's game, and its painter with the drag's drawing.
Game& TheGame();
GamePainter& ThePainter();

// The cell that shows the object, by the current arrangement.
int CellOf(int objectIndex);

// Measures the sample and writes its row, as an offer does after drawing it.
void MeasureSampleAndShowRow();

// Compares the sample with one object and writes the candidate rows, as each
// step of the computer's search does.
CandidateComparison CompareAndShowCandidate(int row, int column);

// An image of the running program's set. A test may damage it: the next
// start reads the set anew.
TBitmap& ImageOf(ImageKind kind, int row, int column);

struct StartOptions {
    long long seed = 1;
    // Where the program looks when the working directory holds no image set.
    std::string fallbackDirectory = ShippedImageDirectory();
    int screenWidth = 0; // 0: the real screen's
    // Whether to let the event loop run until the window is shown and painted.
    bool waitUntilShown = true;
};

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Runs the start-up: creates Form1 through the application and, when it
    // succeeds, waits until the window is shown and painted. Returns whether
    // Form1 exists afterwards; an exception raised by start-up is shown by the
    // same error box the entry point uses.
    bool Start(const StartOptions& options = {});

    TForm1& Form() { return *Form1; }

    // The form surface pixel at (x, y), in the 0x00BBGGRR form.
    TColor SurfacePixel(int x, int y) { return Form1->Canvas()->Pixels(x, y); }

    // Whether the surface shows the image at the cell's corner, pixel for pixel.
    bool CellShows(int cell, const TBitmap& image);

    ScriptedDialogHost dialogs;
};
