#pragma once
// The widgets behind the layer's controls and forms. Internal to the desktop
// layer and its tests: nothing above the layer sees a toolkit type.

#include "platform/desktop/Controls.h"

#include <QPointer>
#include <QWidget>

#include "platform/graphics/Types.h"

struct NativeWidget {
    QPointer<QWidget> widget;
    // Where the program placed the control, in the form's own pixels; the
    // widget may be shown elsewhere, at another size, in a window that shows
    // the form larger.
    TRect bounds;
};

inline QWidget* WidgetOf(const TControl& control)
{
    return control.Native().widget.data();
}

inline QWidget* ContainerWidgetOf(const TWinControl& container)
{
    return container.NativeContainer().widget.data();
}
