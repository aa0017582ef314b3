/*
 * Builds the form-and-controls layer on Qt widgets: each control wraps a widget it owns through a
 * guarded pointer, and each container deletes its children, newest first. A form keeps a 24-bit
 * image as its client area; drawing through its canvas marks areas dirty, and one zero-delay timer
 * per batch repaints them. Widget signals and mouse events reach user handlers only through
 * Application->Dispatch, which turns an escaping exception into an error box. The application
 * registers the first form as main, deletes the forms it adopted once its loop ends, and takes
 * quit requests through zero-delay timers so that they wait for the loop.
 */
#include "platform/Forms.h"

#include "platform/CanvasTarget.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Captions travel as UTF-8 in std::string; this turns one into a QString.
QString Q(const std::string& text)
{
    return QString::fromUtf8(text);
}

// Each modifier and held button is read on its own, so any combination of them can be set at once.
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

// Gives false for any button other than left, right and middle and leaves result untouched, so
// callers test the return before reading result.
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

// ---------------------------------------------------------------- controls

struct TControl::Impl {
    // QPointer becomes null if Qt deletes the widget first, so the destructor's delete then does
    // nothing.
    QPointer<QWidget> widget;
};

// Joining the parent's list here is what lets TWinControl's destructor delete this control later.
TControl::TControl(TWinControl* parent, QWidget* widget) : parent_(parent), impl_(std::make_unique<Impl>())
{
    impl_->widget = widget;
    if (parent)
        parent->children_.push_back(this);
}

// When a parent deletes its children it has already emptied its list, so this erase then finds
// nothing.
TControl::~TControl()
{
    if (parent_)
        std::erase(parent_->children_, this);
    delete impl_->widget.data();
}

QWidget* TControl::Widget() const
{
    return impl_->widget.data();
}

// Any QAbstractButton gives its text and a group box its title; any other widget gives an empty
// string.
std::string TControl::Caption() const
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget()))
        return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(Widget()))
        return group->title().toStdString();
    return {};
}

// For a widget of any other kind the caption is ignored.
void TControl::SetCaption(const std::string& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget()))
        button->setText(Q(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(Widget()))
        group->setTitle(Q(caption));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Widget()->setGeometry(left, top, width, height);
}

// Right and bottom are left plus width and top plus height: a 10-wide control at left 5 gives
// right 15.
TRect TControl::BoundsRect() const
{
    const QRect geometry = Widget()->geometry();
    return {geometry.left(), geometry.top(), geometry.left() + geometry.width(), geometry.top() + geometry.height()};
}

// Reads the widget's own hidden flag, so the answer does not follow whether the parent window is
// shown.
bool TControl::Visible() const
{
    return !Widget()->isHidden();
}

void TControl::SetVisible(bool visible)
{
    Widget()->setVisible(visible);
}

// Only stored; it reaches Qt when ApplyTabOrder runs, which TForm::Show does once.
void TControl::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
}

// The description is kept for Font(); Qt receives the converted font.
void TControl::SetFont(const TFont& font)
{
    font_ = font;
    Widget()->setFont(ToQFont(font));
}

// The list is moved out first so that each child, erasing itself from children_, finds it empty;
// children are deleted newest first.
TWinControl::~TWinControl()
{
    const std::vector<TControl*> owned = std::move(children_);
    children_.clear();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        delete *it;
}

// stable_sort keeps creation order among equal TabOrder values, so controls left at 0 tab in the
// order they were made; Qt chains each neighbouring pair, then nested group boxes are ordered the
// same way.
void TWinControl::ApplyTabOrder()
{
    std::vector<TControl*> ordered = children_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
    for (TControl* child : ordered)
        if (auto* container = dynamic_cast<TWinControl*>(child))
            container->ApplyTabOrder();
}

// The parent's container widget becomes the Qt parent, so the button appears inside the form or
// group box; OnClick is read when the signal arrives, so a handler set after construction still
// runs.
TButton::TButton(TWinControl* parent) : TControl(parent, new QPushButton(parent->ContainerWidget()))
{
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
        if (OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

namespace {

// Check boxes and radio buttons take a click anywhere on them, as the user
// sees their whole rectangle as the control, not only on the indicator and
// the caption's text.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

} // namespace

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent, new WholeAreaButton<QCheckBox>(parent->ContainerWidget()))
{
    // clicked is emitted for user clicks and not for setChecked, so SetChecked needs no guard
    // here, unlike the radio button.
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, [this] {
        if (OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

bool TCheckBox::Checked() const
{
    return static_cast<QCheckBox*>(Widget())->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    static_cast<QCheckBox*>(Widget())->setChecked(checked);
}

namespace {
// Set while the program itself checks a radio button, so that no handler runs.
bool settingRadioButton = false;
} // namespace

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, new WholeAreaButton<QRadioButton>(parent->ContainerWidget()))
{
    // toggled is emitted for the program's changes and for the button losing its check too; the
    // test keeps only a button becoming checked by the user.
    QObject::connect(static_cast<QRadioButton*>(Widget()), &QRadioButton::toggled, [this](bool checked) {
        if (checked && !settingRadioButton && OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

bool TRadioButton::Checked() const
{
    return static_cast<QRadioButton*>(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    // toggled is emitted synchronously inside setChecked, so the handler above sees the flag
    // before it is cleared; siblings unchecked as a result emit toggled(false), which the handler
    // ignores anyway.
    settingRadioButton = true;
    static_cast<QRadioButton*>(Widget())->setChecked(checked);
    settingRadioButton = false;
}

// A group box is both a control of its parent and a container whose own widget holds its children.
TGroupBox::TGroupBox(TWinControl* parent) : TControl(parent, new QGroupBox(parent->ContainerWidget())) {}

QWidget* TGroupBox::ContainerWidget() const
{
    return Widget();
}

// ---------------------------------------------------------------- the form

namespace {

// The window of a form: it shows the form's surface and hands the mouse to
// the form's handlers.
class FormWindow : public QWidget {
public:
    // Mouse tracking makes moves arrive with no button held; the opaque-paint attribute tells Qt
    // the paint handler covers every pixel, so no background is erased first.
    FormWindow(TForm& form, TForm::Impl& impl) : form_(form), impl_(impl)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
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
        // childAt is null only where no child widget lies, so the area of a control is not the
        // form's.
        return rect().contains(position) && childAt(position) == nullptr;
    }

    TForm& form_;
    TForm::Impl& impl_;
    // A left press on the surface captures the mouse until the left release.
    bool leftCaptured_ = false;
};

} // namespace

// The canvas draws into surface, asks this for the colour outside it, and reports each changed
// area through Changed.
struct TForm::Impl : CanvasTarget {
    TForm& form;
    QImage surface;
    TCanvas canvas{*this};
    QPointer<FormWindow> window;
    // Union of the areas drawn since the last hand-over to the window; empty again after each one.
    QRect dirty;
    // True while a repaint timer is pending, so many draws in one handler post only one repaint.
    bool updatePosted = false;
    bool firstPaintPosted = false;
    bool tabOrderApplied = false;
    // Outer bounds as set, frame included; the surface is smaller by FrameWidth and FrameHeight.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TFont font;

    explicit Impl(TForm& owner) : form(owner) {}

    QImage& Image() override { return surface; }

    TColor OutsideColor() const override { return form.Color(); }

    // Repaints are gathered and handed to the window once the current
    // handler returns to the event loop.
    void Changed(const QRect& area) override
    {
        dirty = dirty.united(area);
        if (updatePosted || !window)
            return;
        updatePosted = true;
        // The window is the timer's context, so the callback is dropped if the window is deleted
        // before it fires.
        QTimer::singleShot(0, window.data(), [this] {
            updatePosted = false;
            if (window)
                window->update(dirty);
            dirty = QRect();
        });
    }

    void ResizeSurface()
    {
        // A window smaller than its frame gets an empty client area, not a negative one: width 4
        // gives 0.
        const int clientWidth = std::max(0, width - FrameWidth);
        const int clientHeight = std::max(0, height - FrameHeight);
        if (clientWidth == surface.width() && clientHeight == surface.height())
            return;
        // The new image is filled with the form colour and the old contents copied to its top-left
        // corner, so drawing survives a resize and new area shows the background.
        QImage resized(clientWidth, clientHeight, QImage::Format_BGR888);
        resized.fill(ToQColor(form.Color()));
        if (!surface.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, surface);
        }
        surface = resized;
        if (window) {
            // A dialog is fixed at exactly the client size; any other form is only resized.
            if (form.BorderStyle() == TBorderStyle::bsDialog)
                window->setFixedSize(clientWidth, clientHeight);
            else
                window->resize(clientWidth, clientHeight);
        }
    }
};

// Copies only the exposed rectangle from the surface; nothing is drawn here, as the surface
// already keeps every drawing.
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
    // The capture starts before the handler test, so later moves and the release are tracked even
    // without an OnMouseDown.
    if (event->button() == Qt::LeftButton)
        leftCaptured_ = true;
    TMouseButton button;
    if (!ToMouseButton(event->button(), button) || !form_.OnMouseDown)
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    // Capturing by reference holds because Dispatch runs the handler before it returns.
    Application->Dispatch([&] { form_.OnMouseDown(&form_, button, shift, at.x(), at.y()); });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A move counts as captured only while the left button is still down.
    const bool captured = leftCaptured_ && event->buttons().testFlag(Qt::LeftButton);
    if (!form_.OnMouseMove || (!captured && !OverOwnSurface(at)))
        return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Application->Dispatch([&] { form_.OnMouseMove(&form_, shift, at.x(), at.y()); });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // The capture is read before it is cleared, so the release that ends it still reaches the form
    // outside its surface.
    const bool captured = leftCaptured_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftCaptured_ = false;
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
    // QWidget's own handler accepts the close.
    QWidget::closeEvent(event);
    // Closing the main form, by its close box or by Close, ends the program:
    // the main loop is the application's own, which Qt's quit on closing the
    // last window does not end.
    if (event->isAccepted() && Application->MainForm() == &form_)
        Application->RequestQuit();
}

// color_ is already initialised here, so the canvas brush starts in the default face colour;
// registering makes the first form built the main form.
TForm::TForm(TObject*) : impl_(std::make_unique<Impl>(*this))
{
    impl_->window = new FormWindow(*this, *impl_);
    impl_->canvas.Brush.Color = color_;
    Application->RegisterForm(this);
}

// Unregistering clears the main-form pointer when it points at this form.
TForm::~TForm()
{
    Application->UnregisterForm(this);
    delete impl_->window.data();
}

// Controls created on the form are parented to its window widget.
QWidget* TForm::ContainerWidget() const
{
    return impl_->window.data();
}

std::string TForm::Caption() const
{
    return impl_->window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption)
{
    impl_->window->setWindowTitle(Q(caption));
}

// The canvas brush follows the colour so later clearing uses it; the surface already drawn is not
// refilled.
void TForm::SetColor(TColor color)
{
    color_ = color;
    impl_->canvas.Brush.Color = color;
}

const TFont& TForm::Font() const
{
    return impl_->font;
}

// The font goes to the stored description, the canvas for drawn text, and the window, whose
// controls take it from Qt unless given their own.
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

// Left and top are kept together so either setter moves the window to both.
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

// Width and height are outer sizes: a width of 406 gives a client area 400 wide.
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

// Read from the surface, so it always matches what the canvas can draw on.
int TForm::ClientWidth() const { return impl_->surface.width(); }
int TForm::ClientHeight() const { return impl_->surface.height(); }

// Qt hides a window whose flags change, so the position is set again afterwards.
void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    QWidget* window = impl_->window.data();
    // A dialog is fixed at the current client size and shows only a title, system menu and close
    // box.
    if (style == TBorderStyle::bsDialog) {
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint);
        window->setFixedSize(ClientWidth(), ClientHeight());
    } else {
        // A sizeable form drops the fixed-size limits a dialog had set.
        window->setWindowFlags(Qt::Window);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window->move(impl_->left, impl_->top);
}

void TForm::Show()
{
    // Tab order is built once, from the controls that exist at the first Show.
    if (!impl_->tabOrderApplied) {
        ApplyTabOrder();
        impl_->tabOrderApplied = true;
    }
    QWidget* window = impl_->window.data();
    window->show();
    // raise and activateWindow bring the form to the front and give it focus where the window
    // system allows.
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
    // False once the window has been deleted, as well as while it is hidden.
    return impl_->window && impl_->window->isVisible();
}

void TForm::Close()
{
    // close goes through closeEvent, so closing the main form this way also ends the program.
    if (impl_->window)
        impl_->window->close();
}

TCanvas* TForm::Canvas()
{
    return &impl_->canvas;
}

// ---------------------------------------------------------------- application

namespace {
// Both objects live for the whole process; the exported pointers below refer to them.
TApplication theApplication;
TScreen theScreen;

std::string ExecutableName()
{
    const QString path = QCoreApplication::applicationFilePath();
    // Falls back to a fixed name when Qt gives no path.
    if (!path.isEmpty())
        return QFileInfo(path).fileName().toStdString();
    return "quelvara";
}

// Arguments for the GUI application: only the program's name, since the
// program takes nothing from its command line.
int qtArgc = 1;
// QApplication keeps using argc and argv for its lifetime, so both live in static storage.
char qtProgramName[] = "quelvara";
char* qtArgv[] = {qtProgramName, nullptr};
} // namespace

TApplication* Application = &theApplication;
TScreen* Screen = &theScreen;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    // Calling Initialize again keeps the application that already exists.
    if (!QApplication::instance()) {
        // Kept for the whole process: windows may still be torn down while
        // static objects end.
        new QApplication(qtArgc, qtArgv);
    }
}

void TApplication::Run()
{
    // A form already visible is not shown or raised again.
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    // A quit request posted during start-up ends the loop as soon as it starts.
    if (quitRequested_) {
        quitRequested_ = false;
    } else {
        QEventLoop loop;
        // The loop's address lets TakeQuitRequest end it; it is cleared once exec returns.
        mainLoop_ = &loop;
        loop.exec();
        mainLoop_ = nullptr;
    }
    // Forms built by CreateForm are deleted once the loop ends, newest first.
    for (auto it = ownedForms_.rbegin(); it != ownedForms_.rend(); ++it)
        delete *it;
    ownedForms_.clear();
}

void TApplication::ShowException(const std::exception& error)
{
    std::string message = error.what();
    // An error box ends its message with a full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    CurrentDialogHost().ShowError(Title(), message);
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception("Bilinmeyen hata"));
    }
}

void TApplication::ProcessMessages()
{
    // Runs the pending events once without waiting for more.
    QCoreApplication::processEvents();
}

HWND TApplication::Handle() const
{
    // The handle is the application object's own address, which PostMessage compares against; it
    // is never a real window.
    return const_cast<TApplication*>(this);
}

std::string TApplication::Title() const
{
    return ExecutableName();
}

void TApplication::RequestQuit()
{
    // The flag is set at once so QuitRequested sees it; the timer takes it when events are next
    // processed.
    quitRequested_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { TakeQuitRequest(); });
}

void TApplication::TakeQuitRequest()
{
    // A request already taken or discarded by a test makes later timer calls do nothing.
    if (!quitRequested_)
        return;
    // A modal box open when the request comes closes first, as if cancelled;
    // the request then comes back to the loop that remains.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        // Posted again rather than taken now, so the closed box's own loop returns first.
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { TakeQuitRequest(); });
        return;
    }
    // Before the main loop runs, the request waits for Run.
    if (mainLoop_) {
        quitRequested_ = false;
        mainLoop_->exit(0);
    }
}

void TApplication::RegisterForm(TForm* form)
{
    // A later form never replaces a main form that still exists.
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::UnregisterForm(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
    std::erase(ownedForms_, form);
}

void TApplication::AdoptForm(TForm* form)
{
    // Only CreateForm adopts, so Run deletes only the forms it built.
    ownedForms_.push_back(form);
}

int TScreen::Width() const
{
    // A positive test width wins; with no primary screen the width is 0.
    if (widthForTesting_ > 0)
        return widthForTesting_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

bool PostMessage(HWND window, unsigned message, int, int)
{
    // Any other window or message is refused with false and nothing happens; both int arguments
    // are ignored.
    if (window != Application->Handle() || message != WM_QUIT)
        return false;
    Application->RequestQuit();
    return true;
}
