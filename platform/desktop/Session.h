#pragma once
// What every part of the desktop layer may ask about the running program,
// below the application object: its title, and whether a quit request waits
// for the event loop. Modal boxes need both; the application sets them.

#include <string>

// The executable's name: the caption of message and error boxes.
std::string ProgramTitle();

// A quit request has been posted and not yet taken by the event loop.
bool QuitPending();
void SetQuitPending(bool pending);
