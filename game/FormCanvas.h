#pragma once
// All drawing on the window goes through the main form's canvas.

#include "platform/Forms.h"

inline TCanvas& FormCanvas()
{
    return *Application->MainForm()->Canvas();
}
