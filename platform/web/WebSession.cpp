#include "platform/desktop/Session.h"

namespace {
bool quitPending = false;
}

// The page runs the program built as quelvara.wasm: its name is that of the
// desktop's executable.
std::string ProgramTitle()
{
    return "quelvara";
}

bool QuitPending()
{
    return quitPending;
}

void SetQuitPending(bool pending)
{
    quitPending = pending;
}
