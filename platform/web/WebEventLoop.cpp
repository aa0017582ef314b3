// The application in the page: the browser runs the event loop. The program
// starts, Run hands the form to the page, and from then on each event the
// page takes (a pointer, a click, the work posted by the layer) runs one
// handler to its end before the next is taken.

#include "platform/desktop/Application.h"

#include "numberformat/FormatSettings.h"
#include "platform/desktop/Session.h"
#include "platform/graphics/DecimalSeparator.h"
#include "platform/web/BrowserCalls.h"
#include "platform/web/WebWidgets.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <deque>
#include <vector>

namespace {

// Room for the browser's list of languages.
constexpr int LanguagesCapacity = 1024;

std::deque<std::function<void()>> postedWork;
bool running = false;

void EndProgram()
{
    running = false;
    ShowForms();
    quelvara_program_ended();
}

} // namespace

void PostWork(std::function<void()> work)
{
    postedWork.push_back(std::move(work));
    quelvara_work_posted();
}

// The page runs the posted work, in the order it was posted, work posted
// meanwhile included.
extern "C" EMSCRIPTEN_KEEPALIVE void quelvara_run_posted_work()
{
    while (!postedWork.empty()) {
        const std::function<void()> work = std::move(postedWork.front());
        postedWork.pop_front();
        work();
    }
    ShowForms();
}

// The page is ready when the program starts: nothing to make. The program's
// environment is the browser's: Emscripten gives LANG from the browser's
// first language; the whole list goes into LANGUAGE, as gettext reads it, so
// the locale is read as on the desktop (SystemLanguage.h).
void TApplication::Initialize()
{
    std::vector<char> languages(LanguagesCapacity);
    quelvara_browser_languages(languages.data(), LanguagesCapacity);
    setenv("LANGUAGE", languages.data(), 1);
    FormatSettings.DecimalSeparator = UserDecimalSeparator();
}

void TApplication::Run()
{
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    // A quit request posted during start-up ends the program as soon as it
    // would start.
    if (QuitPending()) {
        SetQuitPending(false);
        EndProgram();
        return;
    }
    running = true;
    ShowForms();
    quelvara_program_running();
}

void TApplication::ProcessMessages()
{
    quelvara_run_posted_work();
}

void TApplication::RequestQuit()
{
    SetQuitPending(true);
    PostWork([this] { TakeQuitRequest(); });
}

void TApplication::TakeQuitRequest()
{
    // Before Run, the request waits for it.
    if (!QuitPending() || !running)
        return;
    SetQuitPending(false);
    EndProgram();
}
