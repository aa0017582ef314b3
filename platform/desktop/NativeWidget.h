#pragma once
// The widgets behind the layer's controls and forms. Internal to the desktop
// layer and its tests: nothing above the layer sees a toolkit type.

#include "platform/desktop/Controls.h"

#include <QPointer>
#include <QWidget>

struct NativeWidget {
    QPointer<QWidget> widget;
};

inline QWidget* WidgetOf(const TControl& control)
{
    return control.Native().widget.data();
}

inline QWidget* ContainerWidgetOf(const TWinControl& container)
{
    return container.NativeContainer().widget.data();
}
