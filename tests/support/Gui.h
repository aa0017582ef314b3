#pragma once
// Helpers for tests that drive real windows: pump the event loop, move and
// click the real mouse over a form, and read back what the screen shows.

#include "platform/desktop/Forms.h"

#include <QImage>
#include <QPoint>

#include <functional>

class QWidget;

namespace gui {

// Handles pending events, including the repaints they cause, for about the
// given time.
void Pump(int milliseconds = 30);

// Waits until the form's window is shown and has been painted once.
bool WaitUntilShown(TForm& form);

// Mouse input delivered to the form's window as the window system would.
void Press(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(TForm& form, QPoint at);
void Release(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Click(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// A real left click in the middle of a control, as the user makes it.
void ClickControl(TControl& control);

// What the screen shows of the form's client area, grabbed from the display.
QImage GrabClientArea(TForm& form);

// A pixel of a grabbed image in the 0x00BBGGRR form.
TColor ColorAt(const QImage& image, int x, int y);

// Acts on the real modal box once it is on the screen, as the user would:
// call before what opens the box.
void WhenABoxIsShown(std::function<void(QWidget&)> action);

} // namespace gui
