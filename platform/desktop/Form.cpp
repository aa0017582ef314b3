#include "platform/desktop/Form.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/QtText.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/QtColors.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <new>

namespace {

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState state;
    state.Shift = modifiers.testFlag(Qt::ShiftModifier);
    state.Alt = modifiers.testFlag(Qt::AltModifier);
    state.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    state.Left = buttons.testFlag(Qt::LeftButton);
    state.Right = buttons.testFlag(Qt::RightButton);
    state.Middle = buttons.testFlag(Qt::MiddleButton);
    return state;
}

bool ToMouseButton(Qt::MouseButton button, TMouseButton& result)
{
    switch (button) {
    case Qt::LeftButton: result = TMouseButton::mbLeft; return true;
    case Qt::RightButton: result = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: result = TMouseButton::mbMiddle; return true;
    default: return false;
    }
}

} // namespace

namespace {

// The window of a form: it shows the form's surface and hands the mouse to
// the form's handlers.
class FormWindow : public QWidget {
public:
    FormWindow(TForm& form, TForm::Impl& impl) : form_(form), impl_(impl)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Without the left button's capture, the form hears the mouse only over
    // its own surface, not beyond it nor over a control.
    bool OverOwnSurface(const QPoint& position) const
    {
        return rect().contains(position) && childAt(position) == nullptr;
    }

    // Qt's own hold on the mouse after a press ends when a modal box opens:
    // closed while the left button is still down, the drag would lose its
    // moves and its release. The window then takes the mouse itself until
    // the left release; when the button came up while the box was open, the
    // capture is over.
    void ResumeCaptureAfterModalBox()
    {
        if (!leftCaptured_)
            return;
        if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            grabMouse();
        else
            leftCaptured_ = false;
    }

    void EndCapture()
    {
        leftCaptured_ = false;
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
    }

    TForm& form_;
    TForm::Impl& impl_;
    // A left press on the surface captures the mouse until the left release.
    bool leftCaptured_ = false;
};

} // namespace

struct TForm::Impl : CanvasTarget {
    TForm& form;
    QImage surface;
    TCanvas canvas{*this};
    QPointer<FormWindow> window;
    NativeWidget native; // the window, for the controls placed in it
    QRect dirty;
    bool updatePosted = false;
    bool firstPaintPosted = false;
    bool tabOrderApplied = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TFont font;

    explicit Impl(TForm& owner) : form(owner) {}

    MutablePixelView Surface() override
    {
        if (surface.isNull())
            return {};
        return {surface.width(), surface.height(), surface.bytesPerLine(), surface.bits()};
    }

    TColor OutsideColor() const override { return form.Color(); }

    // Repaints are gathered and handed to the window once the current
    // handler returns to the event loop.
    void Changed(const TRect& area) override
    {
        dirty = dirty.united(QRect(area.Left, area.Top, area.Width(), area.Height()));
        if (updatePosted || !window)
            return;
        updatePosted = true;
        QTimer::singleShot(0, window.data(), [this] {
            updatePosted = false;
            if (window)
                window->update(dirty);
            dirty = QRect();
        });
    }

    void ResizeSurface()
    {
        const int clientWidth = std::max(0, width - FrameWidth);
        const int clientHeight = std::max(0, height - FrameHeight);
        if (clientWidth == surface.width() && clientHeight == surface.height())
            return;
        QImage resized(clientWidth, clientHeight, QImage::Format_BGR888);
        // Qt gives a null image where it finds no memory for the pixels.
        if (resized.isNull() && clientWidth > 0 && clientHeight > 0)
            throw std::bad_alloc();
        resized.fill(ToQColor(form.Color()));
        if (!surface.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, surface);
        }
        surface = resized;
        if (window) {
            if (form.BorderStyle() == TBorderStyle::bsDialog)
                window->setFixedSize(clientWidth, clientHeight);
            else
                window->resize(clientWidth, clientHeight);
        }
    }
};

bool FormWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
        // A modal box has opened: it takes the mouse while it is open.
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
        break;
    case QEvent::WindowUnblocked:
        ResumeCaptureAfterModalBox();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), impl_.surface, event->rect());
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    // A press that a control passed on (a right click on a button, a click
    // inside a group box) belongs to that control, not to the form.
    const QPoint at = event->position().toPoint();
    if (!OverOwnSurface(at))
        return;
    if (event->button() == Qt::LeftButton)
        leftCaptured_ = true;
    TMouseButton button;
    if (!ToMouseButton(event->button(), button) || !form_.OnMouseDown)
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Application->Dispatch([&] { form_.OnMouseDown(&form_, button, shift, at.x(), at.y()); });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool captured = leftCaptured_ && event->buttons().testFlag(Qt::LeftButton);
    if (!form_.OnMouseMove || (!captured && !OverOwnSurface(at)))
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Application->Dispatch([&] { form_.OnMouseMove(&form_, shift, at.x(), at.y()); });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool captured = leftCaptured_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        EndCapture();
    TMouseButton button;
    if (!ToMouseButton(event->button(), button) || !form_.OnMouseUp)
        return;
    const QPoint at = event->position().toPoint();
    if (!captured && !OverOwnSurface(at))
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Application->Dispatch([&] { form_.OnMouseUp(&form_, button, shift, at.x(), at.y()); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closing the main form, by its close box or by Close, ends the program:
    // the main loop is the application's own, which Qt's quit on closing the
    // last window does not end.
    if (event->isAccepted() && Application->MainForm() == &form_)
        Application->RequestQuit();
}

TForm::TForm(TObject*) : impl_(std::make_unique<Impl>(*this))
{
    impl_->window = new FormWindow(*this, *impl_);
    impl_->native.widget = impl_->window.data();
    impl_->canvas.Brush.Color = color_;
    Application->RegisterForm(this);
}

TForm::~TForm()
{
    Application->UnregisterForm(this);
    delete impl_->window.data();
}

NativeWidget& TForm::NativeContainer() const
{
    return impl_->native;
}

std::string TForm::Caption() const
{
    return impl_->window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption)
{
    impl_->window->setWindowTitle(ToQString(caption));
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    impl_->canvas.Brush.Color = color;
}

const TFont& TForm::Font() const
{
    return impl_->font;
}

void TForm::SetFont(const TFont& font)
{
    impl_->font = font;
    impl_->canvas.Font = font;
    impl_->window->setFont(ToQFont(font));
}

int TForm::Left() const { return impl_->left; }
int TForm::Top() const { return impl_->top; }
int TForm::Width() const { return impl_->width; }
int TForm::Height() const { return impl_->height; }

void TForm::SetLeft(int left)
{
    impl_->left = left;
    impl_->window->move(impl_->left, impl_->top);
}

void TForm::SetTop(int top)
{
    impl_->top = top;
    impl_->window->move(impl_->left, impl_->top);
}

void TForm::SetWidth(int width)
{
    impl_->width = width;
    impl_->ResizeSurface();
}

void TForm::SetHeight(int height)
{
    impl_->height = height;
    impl_->ResizeSurface();
}

int TForm::ClientWidth() const { return impl_->surface.width(); }
int TForm::ClientHeight() const { return impl_->surface.height(); }

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    QWidget* window = impl_->window.data();
    if (style == TBorderStyle::bsDialog) {
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint);
        window->setFixedSize(ClientWidth(), ClientHeight());
    } else {
        window->setWindowFlags(Qt::Window);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window->move(impl_->left, impl_->top);
}

void TForm::Show()
{
    if (!impl_->tabOrderApplied) {
        ApplyTabOrder();
        impl_->tabOrderApplied = true;
    }
    QWidget* window = impl_->window.data();
    window->show();
    window->raise();
    window->activateWindow();
    // The surface keeps what is drawn on it, so the paint handler runs only
    // once: as soon as the event loop runs after the window first appears.
    if (!impl_->firstPaintPosted) {
        impl_->firstPaintPosted = true;
        QTimer::singleShot(0, window, [this] {
            if (OnPaint)
                Application->Dispatch([this] { OnPaint(this); });
        });
    }
}

bool TForm::Visible() const
{
    return impl_->window && impl_->window->isVisible();
}

void TForm::Close()
{
    if (impl_->window)
        impl_->window->close();
}

TCanvas* TForm::Canvas()
{
    return &impl_->canvas;
}
