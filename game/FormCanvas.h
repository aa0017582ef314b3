#pragma once
// All drawing on the window goes through the main form's canvas.

#include "platform/desktop/Forms.h"

inline TCanvas& FormCanvas()
{
    return *Application->MainForm()->Canvas();
}
