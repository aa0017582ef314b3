#pragma once
// Mouse input handed to the window system's event path of a form's window, as
// the display would deliver it: a press goes to the control under the pointer,
// a press starts Qt's implicit grab, a release goes to the widget that took
// the press. Positions are client coordinates of the form.

#include "platform/desktop/Forms.h"
#include "platform/desktop/NativeWidget.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace window_mouse {

inline QWindow* WindowOf(TForm& form)
{
    return ContainerWidgetOf(form)->windowHandle();
}

inline void Press(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(WindowOf(form), button, Qt::NoModifier, at);
}

inline void MoveTo(TForm& form, QPoint at)
{
    QTest::mouseMove(WindowOf(form), at);
}

inline void Release(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(WindowOf(form), button, Qt::NoModifier, at);
}

inline void Click(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Press(form, at, button);
    Release(form, at, button);
}

// A point of a control, given relative to its own top-left corner, in the
// client coordinates of the form that holds it.
inline QPoint OnControl(TForm& form, const TControl& control, QPoint withinControl)
{
    return WidgetOf(control)->mapTo(ContainerWidgetOf(form), withinControl);
}

} // namespace window_mouse
