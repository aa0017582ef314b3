#pragma once
// The page's elements behind the layer's controls and forms, and the work
// the layer leaves for the page to run once a handler has ended. Internal to
// the web layer.

#include "platform/desktop/Controls.h"

#include <functional>
#include <string>

// A control's element in the page (the form's is 0) and what the layer knows
// of it: the page only shows it.
struct NativeWidget {
    int element = 0;
    std::string caption;
    TRect bounds;
    bool visible = true;
    bool checked = false;
};

// The element of the form: the parent of its controls.
inline constexpr int FormElement = 0;

// Runs once the handler now running has ended, as a zero-time timer does on
// the desktop: the page asks for it at once.
void PostWork(std::function<void()> work);

// Shows on the page what every form drew since it was last shown.
void ShowForms();
