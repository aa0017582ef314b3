/*
 * Drives real windows for GUI tests. Mouse input goes to the container widget behind a form,
 * through QTest. Screen contents are read back by grabbing the display. Modal boxes are reached by
 * polling from a timer, and each of these helpers relies on pumping the event loop.
 */
#include "support/Gui.h"

#include "platform/desktop/NativeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace gui {

void Pump(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The do-while handles events at least once, even for zero milliseconds. Each processEvents
    // call is capped at 5 ms, so the elapsed time is checked often.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (timer.elapsed() < milliseconds);
}

bool WaitUntilShown(TForm& form)
{
    QWidget* window = ContainerWidgetOf(form);
    const bool exposed = QTest::qWaitForWindowExposed(window);
    // The pump after exposure lets the first paint happen. The result reports only whether the
    // window was exposed.
    Pump();
    return exposed;
}

void Press(TForm& form, QPoint at, Qt::MouseButton button)
{
    // Positions are relative to the form's container widget, not to the screen.
    QTest::mousePress(ContainerWidgetOf(form), button, Qt::NoModifier, at);
}

void MoveTo(TForm& form, QPoint at)
{
    QTest::mouseMove(ContainerWidgetOf(form), at);
}

void Release(TForm& form, QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(ContainerWidgetOf(form), button, Qt::NoModifier, at);
}

void Click(TForm& form, QPoint at, Qt::MouseButton button)
{
    // Press and release come at the same point with no move between them.
    Press(form, at, button);
    Release(form, at, button);
}

void ClickControl(TControl& control)
{
    // Near the left edge, where check boxes and radio buttons have their
    // indicator, as a user aims at them.
    constexpr int IndicatorX = 8;
    const QWidget* widget = WidgetOf(control);
    // The click point is x = min(8, width/2) at half the height. A 10-pixel-wide control is
    // clicked at x 5, and a 100-pixel one at x 8.
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton, Qt::NoModifier,
                      QPoint(std::min(IndicatorX, widget->width() / 2), widget->height() / 2));
}

QImage GrabClientArea(TForm& form)
{
    // The pump lets pending repaints reach the screen before the grab.
    Pump();
    QWidget* window = ContainerWidgetOf(form);
    QScreen* screen = window->screen();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    // The grab covers the whole screen (window id 0) at the window's global position and size, so
    // whatever lies on top of the window is captured as well.
    return screen->grabWindow(0, origin.x(), origin.y(), window->width(), window->height()).toImage();
}

TColor ColorAt(const QImage& image, int x, int y)
{
    const QColor color = image.pixelColor(x, y);
    // The alpha channel is dropped.
    return RGBColor(color.red(), color.green(), color.blue());
}

void WhenABoxIsShown(std::function<void(QWidget&)> action)
{
    // The helper checks every 20 ms and reschedules itself until a visible modal widget exists,
    // with no limit on retries. It runs only while an event loop is running, such as the modal
    // box's own loop.
    QTimer::singleShot(20, [action] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible())
            action(*box);
        else
            WhenABoxIsShown(action);
    });
}

} // namespace gui
