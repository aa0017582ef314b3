// The computer's move in the running program: one "Bilgisayar yerleştirsin"
// (30 candidates measured and their rows drawn, the placement and the next
// offer) should take at most 2 ms, well under a display frame, so that it
// feels instant; "HEPSİNİ bilgsayar yerleştirsin" on a fresh game makes 30 of
// them and should take at most 60 ms. One step of a drag should take well
// under a display frame too.
//
// These start the whole program and need a display: run under xvfb-run.
// Message boxes are answered at once. With QUELVARA_BENCH_FULLSCREEN=1 the
// window is shown in full screen, drawn at the screen's size: run on a
// 3840 x 2160 screen (xvfb-run -s "-screen 0 3840x2160x24") to measure what
// a classroom board costs.

#include "app/PlayerSettings.h"
#include "app/Unit1.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Forms.h"
#include "platform/desktop/Random.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

class AnsweringAtOnce : public DialogHost {
public:
    void ShowMessage(const std::string&, const std::string&) override { ++messages; }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override
    {
        return defaultText;
    }
    void ShowError(const std::string&, const std::string& text) override { errors += text + "\n"; }

    long messages = 0;
    std::string errors;
};

AnsweringAtOnce* Dialogs = nullptr;

// Starts the program once for every benchmark of this file: the shipped image
// set, a fixed seed, the window shown.
bool ProgramRunning(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return false;
    }
    if (!Form1) {
        static int argc = 1;
        static char name[] = "quelvara_benchmarks";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        Application->Initialize();
        Dialogs = new AnsweringAtOnce;
        SetDialogHost(Dialogs);
        Launch.installedImageSet = std::string(QUELVARA_SOURCE_DIR) + "/data/images";
        SetRandomizeSeedForTesting(1);
        Launch.settings.fullScreen = std::getenv("QUELVARA_BENCH_FULLSCREEN") != nullptr;
        Application->CreateForm(Form1);
        Application->ProcessMessages();
    }
    return true;
}

// Handles what the commands left for the event loop: the window's repaint.
void Repaint()
{
    Application->ProcessMessages();
}

void ReportErrors(benchmark::State& state)
{
    if (!Dialogs->errors.empty())
        state.SkipWithError(Dialogs->errors.c_str());
}

// Before the last object of a game a new game starts (untimed), so that no
// timed move ends a game.
void KeepTheGameGoing(benchmark::State& state)
{
    if (Form1->Session().TheGame().PlacedCount() != ObjectCount - 1)
        return;
    state.PauseTiming();
    Form1->Session().NewGame();
    Repaint();
    state.ResumeTiming();
}

// One computer move in the middle of a game.
void BM_Button5Click(benchmark::State& state)
{
    if (!ProgramRunning(state))
        return;
    for (auto _ : state) {
        KeepTheGameGoing(state);
        Form1->Button5Click(Form1->ComputerPlacesButton);
    }
    ReportErrors(state);
}
BENCHMARK(BM_Button5Click)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same, with the repaint of the window that the move causes.
void BM_Button5ClickAndRepaint(benchmark::State& state)
{
    if (!ProgramRunning(state))
        return;
    for (auto _ : state) {
        KeepTheGameGoing(state);
        Form1->Button5Click(Form1->ComputerPlacesButton);
        Repaint();
    }
    ReportErrors(state);
}
BENCHMARK(BM_Button5ClickAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of a drag over the board, with its repaint: the object moved by a
// few pixels, back and forth.
void BM_DragStepAndRepaint(benchmark::State& state)
{
    if (!ProgramRunning(state))
        return;
    Form1->Form1MouseDown(Form1, TMouseButton::mbLeft, {}, 300, 200);
    int step = 0;
    for (auto _ : state) {
        const int x = 300 + (step++ % 20) * 3;
        Form1->Form1MouseMove(Form1, {}, x, 200);
        Repaint();
    }
    Form1->Session().Painter().EndDrag();
    ReportErrors(state);
}
BENCHMARK(BM_DragStepAndRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One candidate: its measurement and its three rows.
void BM_CompareWithCandidate(benchmark::State& state)
{
    if (!ProgramRunning(state))
        return;
    int object = 0;
    for (auto _ : state) {
        Form1->Session().Painter().DrawCandidateRows(Form1->Session().TheGame().CompareWithCandidate(ObjectRowOf(object), ObjectColumnOf(object)));
        object = (object + 1) % ObjectCount;
    }
    ReportErrors(state);
}
BENCHMARK(BM_CompareWithCandidate)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every object of a fresh game, 30 passes: the game ends on the last pass and
// leaves a fresh game for the next iteration.
void BM_Button6ClickFreshGame(benchmark::State& state)
{
    if (!ProgramRunning(state))
        return;
    Form1->Session().NewGame();
    Repaint();
    Dialogs->messages = 0;
    for (auto _ : state) {
        Form1->Button6Click(Form1->ComputerPlacesAllButton);
        Repaint();
    }
    ReportErrors(state);
    // The wrong choices and the end of the game.
    state.counters["messages"] = benchmark::Counter(double(Dialogs->messages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Button6ClickFreshGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
