#include "platform/desktop/Form.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/DirtyAreas.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ScalableWidget.h"
#include "platform/desktop/ScaledView.h"
#include "platform/desktop/SurfaceAccessibility.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/QtColors.h"
#include "platform/graphics/TextLayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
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

// The virtual-key code of a Qt key; 0 for a key the layer does not name.
unsigned short VirtualKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_F11: return VK_F11;
    default: break;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<unsigned short>(key);
    return 0;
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

// A frame drawn over the surface on the screen.
struct OverlayFrame {
    TRect rect;
    TColor color;
    int width;
    QTimer* lifetime = nullptr; // owned by the window
};

// The window of a form: it shows the form's surface, fitted to its own size,
// and hands the mouse and the keys to the form's handlers.
class FormWindow : public QWidget, public AccessibleSurfaceWindow {
public:
    FormWindow(TForm& form, TForm::Impl& impl);

    SurfaceAccessibility& Accessibility() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The surface pixel under a point of the window.
    QPoint SurfacePoint(const QPointF& position) const;
    // Without the left button's capture, the form hears the mouse only over
    // its own surface, not beyond it nor over a control.
    bool OverOwnSurface(const QPointF& position) const;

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
    TextLayer text;
    TCanvas canvas{*this};
    QPointer<FormWindow> window;
    NativeWidget native; // the window, for the controls placed in it
    ScaledView view;
    DirtyAreas dirty;
    bool updatePosted = false;
    bool firstPaintPosted = false;
    bool tabOrderApplied = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TFont font;
    // The window's client size in the normal state, when it is not the
    // surface's own.
    QSize windowClientSize;
    TWindowState pendingState = TWindowState::wsNormal; // for a window not shown yet
    std::map<int, OverlayFrame> frames;
    std::unique_ptr<SurfaceAccessibility> accessibility;

    explicit Impl(TForm& owner) : form(owner) {}

    MutablePixelView Surface() override
    {
        if (surface.isNull())
            return {};
        return {surface.width(), surface.height(), surface.bytesPerLine(), surface.bits()};
    }

    TColor OutsideColor() const override { return form.Color(); }

    TextLayer* Text() override { return &text; }

    // Repaints are gathered and handed to the window once the current
    // handler returns to the event loop.
    void Changed(const TRect& area) override
    {
        dirty.Add(QRect(area.Left, area.Top, area.Width(), area.Height()));
        if (updatePosted || !window)
            return;
        updatePosted = true;
        QTimer::singleShot(0, window.data(), [this] {
            updatePosted = false;
            for (const QRect& changed : dirty.Take()) {
                if (!window)
                    break;
                view.Compose(surface, text, changed);
                window->update(WindowRect(changed));
            }
        });
    }

    double PixelRatio() const { return window ? window->devicePixelRatioF() : 1.0; }

    // The window's rectangle that shows an area of the surface.
    QRect WindowRect(const QRect& area) const
    {
        if (view.ShowsSurfaceAsIs())
            return area;
        const QRect picture = view.ToPicture(area);
        const double ratio = PixelRatio();
        return QRectF(picture.x() / ratio, picture.y() / ratio, picture.width() / ratio, picture.height() / ratio)
            .toAlignedRect();
    }

    // The surface fitted anew into the window's present size: drawn whole
    // at the new scale, the controls placed where the picture puts them.
    void Refit()
    {
        if (!window)
            return;
        const double ratio = PixelRatio();
        const QSize picture(int(std::lround(window->width() * ratio)), int(std::lround(window->height() * ratio)));
        view.Fit(surface.size(), picture, ToQColor(form.Color()));
        view.Compose(surface, text, surface.rect());
        LayOut(form, QPoint(0, 0), QPoint(0, 0));
        window->update();
    }

    // Places the container's controls: each where the picture shows its
    // bounds, given in the form's own pixels.
    void LayOut(const TWinControl& container, QPoint formOrigin, QPoint windowOrigin)
    {
        for (TControl* control : container.Children()) {
            const TRect bounds = control->BoundsRect();
            const QRect inForm(formOrigin + QPoint(bounds.Left, bounds.Top), QSize(bounds.Width(), bounds.Height()));
            const QRect inWindow = WindowRect(inForm);
            WidgetOf(*control)->setGeometry(inWindow.translated(-windowOrigin));
            if (auto* inner = dynamic_cast<const TWinControl*>(control))
                LayOut(*inner, inForm.topLeft(), inWindow.topLeft());
        }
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
        text.Resize(clientWidth, clientHeight);
        if (window) {
            if (form.BorderStyle() == TBorderStyle::bsDialog && form.WindowState() == TWindowState::wsNormal)
                window->setFixedSize(clientWidth, clientHeight);
            else
                window->resize(clientWidth, clientHeight);
            Refit();
        }
    }

    // The window's client size in the normal state: as it is, or as it was
    // before the window filled the screen.
    QSize NormalClientSize() const
    {
        if (form.WindowState() == TWindowState::wsNormal && window->isVisible())
            return window->size();
        if (windowClientSize.isValid())
            return windowClientSize;
        return surface.size();
    }

    // The screen's rectangle that shows an area of the surface.
    QRect ScreenRect(const TRect& area) const
    {
        const QRect inWindow = WindowRect(QRect(area.Left, area.Top, area.Width(), area.Height()));
        return QRect(window->mapToGlobal(inWindow.topLeft()), inWindow.size());
    }
};

FormWindow::FormWindow(TForm& form, TForm::Impl& impl) : form_(form), impl_(impl)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The form hears the keys before its controls do.
    qApp->installEventFilter(this);
}

SurfaceAccessibility& FormWindow::Accessibility()
{
    return *impl_.accessibility;
}

QPoint FormWindow::SurfacePoint(const QPointF& position) const
{
    if (impl_.view.ShowsSurfaceAsIs())
        return position.toPoint();
    const double ratio = impl_.PixelRatio();
    return impl_.view.ToSurface(QPointF(position.x() * ratio, position.y() * ratio).toPoint());
}

bool FormWindow::OverOwnSurface(const QPointF& position) const
{
    return impl_.surface.rect().contains(SurfacePoint(position)) && childAt(position.toPoint()) == nullptr;
}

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
    const QRect area = event->rect();
    if (impl_.view.ShowsSurfaceAsIs()) {
        painter.drawImage(area, impl_.surface, area);
    } else {
        const double ratio = impl_.PixelRatio();
        painter.drawImage(QRectF(area), impl_.view.Picture(),
                          QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    }
    // The frames lie over the picture, as thick as it shows their width.
    for (const auto& [id, frame] : impl_.frames) {
        const QRect outer = impl_.WindowRect(QRect(frame.rect.Left, frame.rect.Top, frame.rect.Width(),
                                                   frame.rect.Height()));
        const int width = std::max(1, int(std::lround(frame.width * impl_.view.Scale() / impl_.PixelRatio())));
        const QColor color = ToQColor(frame.color);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
    }
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    impl_.Refit();
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    // A press that a control passed on (a right click on a button, a click
    // inside a group box) belongs to that control, not to the form.
    if (!OverOwnSurface(event->position()))
        return;
    const QPoint at = SurfacePoint(event->position());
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
    const QPoint at = SurfacePoint(event->position());
    const bool captured = leftCaptured_ && event->buttons().testFlag(Qt::LeftButton);
    if (!form_.OnMouseMove || (!captured && !OverOwnSurface(event->position())))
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
    const QPoint at = SurfacePoint(event->position());
    if (!captured && !OverOwnSurface(event->position()))
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Application->Dispatch([&] { form_.OnMouseUp(&form_, button, shift, at.x(), at.y()); });
}

void FormWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (impl_.accessibility)
        impl_.accessibility->SurfaceFocused();
    if (form_.OnFocusChange)
        Application->Dispatch([this] { form_.OnFocusChange(&form_); });
}

void FormWindow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (form_.OnFocusChange)
        Application->Dispatch([this] { form_.OnFocusChange(&form_); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A key goes to the focused widget, then up to its parents: the form
    // hears it once, where it arrives first.
    if (event->type() != QEvent::KeyPress || !form_.OnKeyDown)
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = this;
    if (watched != focused)
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    unsigned short key = VirtualKeyOf(press->key());
    if (key == 0)
        return false;
    const TShiftState shift = ShiftStateOf(press->modifiers(), Qt::NoButton);
    Application->Dispatch([&] { form_.OnKeyDown(&form_, key, shift); });
    return key == 0;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && form_.OnClose)
        Application->Dispatch([this] { form_.OnClose(&form_); });
    // Closing the main form, by its close box or by Close, ends the program:
    // the main loop is the application's own, which Qt's quit on closing the
    // last window does not end.
    if (event->isAccepted() && Application->MainForm() == &form_)
        Application->RequestQuit();
}

TForm::TForm(TObject*) : impl_(std::make_unique<Impl>(*this))
{
    InstallSurfaceAccessibility();
    impl_->window = new FormWindow(*this, *impl_);
    impl_->accessibility = std::make_unique<SurfaceAccessibility>(
        impl_->window.data(), [impl = impl_.get()](const TRect& area) { return impl->ScreenRect(area); });
    impl_->native.widget = impl_->window.data();
    impl_->canvas.Brush.Color = color_;
    Application->RegisterForm(this);
}

TForm::~TForm()
{
    Application->UnregisterForm(this);
    delete impl_->window.data();
    impl_->accessibility.reset();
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

void TForm::SetWindowClientSize(int width, int height)
{
    impl_->windowClientSize = QSize(std::max(1, width), std::max(1, height));
    if (borderStyle_ == TBorderStyle::bsSizeable && WindowState() == TWindowState::wsNormal)
        impl_->window->resize(impl_->windowClientSize);
}

int TForm::WindowClientWidth() const
{
    return impl_->NormalClientSize().width();
}

int TForm::WindowClientHeight() const
{
    return impl_->NormalClientSize().height();
}

TWindowState TForm::WindowState() const
{
    const QWidget* window = impl_->window.data();
    if (!window->isVisible())
        return impl_->pendingState;
    if (window->isFullScreen())
        return TWindowState::wsFullScreen;
    if (window->isMaximized())
        return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    if (state == TWindowState::wsMaximized && borderStyle_ != TBorderStyle::bsSizeable)
        state = TWindowState::wsNormal;
    impl_->pendingState = state;
    if (impl_->window->isVisible())
        ShowInState(state);
}

void TForm::ShowInState(TWindowState state)
{
    QWidget* window = impl_->window.data();
    if (state != TWindowState::wsNormal) {
        // The size the player gave the window is kept for its return.
        if (borderStyle_ == TBorderStyle::bsSizeable && WindowState() == TWindowState::wsNormal &&
            window->isVisible())
            impl_->windowClientSize = window->size();
        // A fixed frame is lifted while the window fills the screen.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    switch (state) {
    case TWindowState::wsFullScreen:
        // The window asks for the screen's size first, so that it fills the
        // screen also where no window manager makes it do so.
        if (QScreen* screen = window->screen())
            window->setGeometry(screen->geometry());
        window->showFullScreen();
        break;
    case TWindowState::wsMaximized:
        if (QScreen* screen = window->screen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
        break;
    case TWindowState::wsNormal:
        window->showNormal();
        if (borderStyle_ == TBorderStyle::bsDialog)
            window->setFixedSize(ClientWidth(), ClientHeight());
        else if (impl_->windowClientSize.isValid())
            window->resize(impl_->windowClientSize);
        else
            window->resize(ClientWidth(), ClientHeight());
        window->move(impl_->left, impl_->top);
        break;
    }
}

double TForm::Scale() const
{
    return impl_->view.Scale();
}

void TForm::Show()
{
    if (!impl_->tabOrderApplied) {
        ApplyTabOrder();
        impl_->tabOrderApplied = true;
    }
    QWidget* window = impl_->window.data();
    if (!window->isVisible() && impl_->pendingState != TWindowState::wsNormal)
        ShowInState(impl_->pendingState);
    else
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

void TForm::LayOutControls()
{
    impl_->LayOut(*this, QPoint(0, 0), QPoint(0, 0));
}

void TForm::ShowFrame(int id, const TRect& rect, TColor color, int width, int milliseconds)
{
    HideFrame(id);
    OverlayFrame frame{rect, color, width};
    if (milliseconds > 0) {
        frame.lifetime = new QTimer(impl_->window.data());
        frame.lifetime->setSingleShot(true);
        QObject::connect(frame.lifetime, &QTimer::timeout, impl_->window.data(), [this, id] { HideFrame(id); });
        frame.lifetime->start(milliseconds);
    }
    impl_->frames[id] = frame;
    impl_->window->update(impl_->WindowRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height())));
}

void TForm::HideFrame(int id)
{
    const auto found = impl_->frames.find(id);
    if (found == impl_->frames.end())
        return;
    const TRect rect = found->second.rect;
    if (found->second.lifetime)
        found->second.lifetime->deleteLater();
    impl_->frames.erase(found);
    impl_->window->update(impl_->WindowRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height())));
}

void TForm::SetSurfaceTabStop(bool tabStop)
{
    impl_->window->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

bool TForm::SurfaceFocused() const
{
    return impl_->window->hasFocus();
}

void TForm::FocusSurface()
{
    impl_->window->setFocus(Qt::OtherFocusReason);
}

namespace {

TControl* FocusedIn(const TWinControl& container)
{
    for (TControl* control : container.Children()) {
        if (WidgetOf(*control)->hasFocus())
            return control;
        if (auto* inner = dynamic_cast<const TWinControl*>(control))
            if (TControl* found = FocusedIn(*inner))
                return found;
    }
    return nullptr;
}

} // namespace

TControl* TForm::ActiveControl() const
{
    return FocusedIn(*this);
}

void TForm::SetAccessibleItems(const std::vector<TAccessibleItem>& items, int focused)
{
    impl_->accessibility->SetItems(items, focused, SurfaceFocused());
}

void TForm::Announce(const std::string& text)
{
    impl_->accessibility->Announce(text);
}
