#pragma once
// Windows and controls: the form with its window surface, buttons, check
// boxes, radio buttons and group boxes. Every handler a control or the form
// calls runs through the application, which shows an exception that leaves it
// in an error box and carries on.

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

class TWinControl;

// A control placed in a parent (the form or a group box), at a position
// relative to that parent.
class TControl : public TObject {
public:
    ~TControl() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const; // relative to the parent
    bool Visible() const;
    void SetVisible(bool visible);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TWinControl* Parent() const { return parent_; }

    QWidget* Widget() const;

protected:
    TControl(TWinControl* parent, QWidget* widget);

private:
    TWinControl* parent_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int tabOrder_ = 0;
    TFont font_;
};

// Something that holds controls: the form or a group box. It owns them: a
// control is created with new, given its parent, and deleted with the parent.
class TWinControl {
public:
    TWinControl() = default;
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;
    virtual ~TWinControl();
    virtual QWidget* ContainerWidget() const = 0;
    const std::vector<TControl*>& Children() const { return children_; }

    // Orders keyboard focus by each child's TabOrder, here and in nested
    // containers.
    void ApplyTabOrder();

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

class TButton : public TControl {
public:
    explicit TButton(TWinControl* parent);
    TNotifyEvent OnClick;
};

// Toggles on every click and runs OnClick each time. Setting Checked from the
// program runs nothing.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TWinControl* parent);
    bool Checked() const;
    void SetChecked(bool checked);
    TNotifyEvent OnClick;
};

// Runs OnClick only when it becomes checked, and unchecks the other radio
// buttons of its parent. A click on the checked one runs nothing. Setting
// Checked from the program runs nothing.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TWinControl* parent);
    bool Checked() const;
    void SetChecked(bool checked);
    TNotifyEvent OnClick;
};

class TGroupBox : public TControl, public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);
    QWidget* ContainerWidget() const override;
};

enum class TBorderStyle { bsSizeable, bsDialog };

// A top-level window. Its client area is a surface of 24-bit pixels that keeps
// whatever is drawn on it through Canvas(); the screen shows that surface.
// OnPaint runs once, when the window is first shown.
class TForm : public TObject, public TWinControl {
public:
    explicit TForm(TObject* owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const;
    void SetFont(const TFont& font);

    // Outer bounds of the window, frame included, in screen pixels.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    int ClientWidth() const;
    int ClientHeight() const;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    void Show();
    bool Visible() const;
    void Close();

    TCanvas* Canvas();

    TNotifyEvent OnPaint;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    QWidget* ContainerWidget() const override;

    // The frame's share of the outer size: a window Width x Height has a
    // client area (Width - FrameWidth) x (Height - FrameHeight).
    static constexpr int FrameWidth = 6;
    static constexpr int FrameHeight = 28;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    TColor color_ = clBtnFace;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
};

// An opaque handle to the application's own window, the target of PostMessage.
using HWND = void*;

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Makes the GUI application ready; reuses one that already exists.
    void Initialize();

    // Creates a form: the reference is set before the form's constructor runs,
    // so code inside it reaches the form through the reference. The first form
    // created becomes the main form. If the constructor raises, the reference
    // is cleared and the exception goes on to the caller.
    template <class FormClass>
    void CreateForm(FormClass*& reference)
    {
        void* storage = ::operator new(sizeof(FormClass));
        reference = static_cast<FormClass*>(storage);
        FormClass* form = nullptr;
        try {
            form = new (storage) FormClass(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(storage);
            throw;
        }
        AdoptForm(form);
    }

    // Shows the main form if it is not yet visible and runs the event loop
    // until the main form is closed or a quit request is taken.
    void Run();

    // Shows the exception's message in an error box titled with Title().
    void ShowException(const std::exception& error);

    // Runs an event handler; an exception that leaves it is shown with
    // ShowException and the event loop goes on.
    void Dispatch(const std::function<void()>& handler);

    // Handles the events waiting in the queue, then returns.
    void ProcessMessages();

    TForm* MainForm() const { return mainForm_; }
    HWND Handle() const;
    // The executable's name; captions of message and error boxes.
    std::string Title() const;

    // A quit request has been posted and not yet taken by the event loop.
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit();
    // Tests that start the program without running its loop drop the request.
    void DiscardQuitRequestForTesting() { quitRequested_ = false; }

    // Forms announce themselves as they are built; the first is the main form.
    void RegisterForm(TForm* form);
    void UnregisterForm(TForm* form);

private:
    void AdoptForm(TForm* form);
    void TakeQuitRequest();

    TForm* mainForm_ = nullptr;
    std::vector<TForm*> ownedForms_;
    bool quitRequested_ = false;
    class QEventLoop* mainLoop_ = nullptr; // while Run's loop runs
};

extern TApplication* Application;

class TScreen : public TObject {
public:
    // Width of the primary screen in pixels.
    int Width() const;

    // Tests pretend to have a screen of another width; 0 ends the pretence.
    void SetWidthForTesting(int width) { widthForTesting_ = width; }

private:
    int widthForTesting_ = 0;
};

extern TScreen* Screen;

constexpr unsigned WM_QUIT = 0x0012;

// Posts a message to the application's queue. Only WM_QUIT is understood: it
// ends the event loop as soon as the loop takes it; a modal prompt open or
// opened while it is pending closes as if cancelled.
bool PostMessage(HWND window, unsigned message, int wParam, int lParam);
