#pragma once
// The form: a top-level window whose client area is a surface of 24-bit
// pixels, with the mouse events of that surface.

#include "platform/desktop/Controls.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

// A key is its virtual-key code: the letters and digits are their upper-case
// ASCII codes, the other keys these. A handler that sets the key to 0 has
// handled it: the control with the focus does not see it.
using TKeyEvent = std::function<void(TObject* sender, unsigned short& key, TShiftState shift)>;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_F11 = 0x7A;

enum class TBorderStyle { bsSizeable, bsDialog };

// How the window stands on the screen. Maximised needs the sizeable frame.
enum class TWindowState { wsNormal, wsMaximized, wsFullScreen };

// What a screen reader is told about a part of the surface that is no
// control: a board cell, a picture, a row of text.
enum class TAccessibleRole { arCell, arGraphic, arText };
struct TAccessibleItem {
    TAccessibleRole Role = TAccessibleRole::arText;
    std::string Name;
    TRect Bounds; // in client pixels of the surface
};

// A top-level window. Its client area is a surface of 24-bit pixels that keeps
// whatever is drawn on it through Canvas(); the screen shows that surface.
// OnPaint runs once, when the window is first shown.
//
// A window larger or smaller than the surface (a sizeable frame resized by
// the user, maximised, or full screen) shows the surface as one picture
// fitted into it and centred, drawn at the screen's own resolution: text and
// lines at the larger size, bitmaps enlarged pixel by pixel, the controls
// drawn larger with their captions. The surface, its pixels and every
// coordinate the program sees stay those of ClientWidth x ClientHeight: the
// mouse is mapped back onto it.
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

    // With the sizeable frame: the size of the window's client area on the
    // screen in the normal state, which the user may then change. The
    // surface keeps its own size.
    void SetWindowClientSize(int width, int height);
    int WindowClientWidth() const;
    int WindowClientHeight() const;

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    // The factor by which the surface is shown enlarged (1 when the window
    // is the surface's size).
    double Scale() const;

    void Show();
    bool Visible() const;
    void Close();

    TCanvas* Canvas();

    // Frames drawn on the screen over the surface, not into it: the canvas
    // never sees them, and drawing on the surface leaves them in place. A
    // frame lies inside its rectangle, Width pixels wide; one shown with a
    // lifetime goes away by itself after that many milliseconds.
    void ShowFrame(int id, const TRect& rect, TColor color, int width, int milliseconds = 0);
    void HideFrame(int id);

    // The keyboard. OnKeyDown hears every key pressed in the window before
    // the control with the focus does. The surface itself can take the focus
    // as a stop of the Tab order, after the controls; a mouse click never
    // gives it the focus.
    void SetSurfaceTabStop(bool tabStop);
    bool SurfaceFocused() const;
    void FocusSurface();
    // The control with the keyboard focus; nullptr when none of them has it.
    TControl* ActiveControl() const;

    // Screen readers: the parts of the surface and what they show, in the
    // order they are read; the focused one (an index into the items, or -1)
    // is where the keyboard is. Announce has a screen reader say a text once.
    void SetAccessibleItems(const std::vector<TAccessibleItem>& items, int focused = -1);
    void Announce(const std::string& text);

    TNotifyEvent OnPaint;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TKeyEvent OnKeyDown;
    // The keyboard focus came to the surface or left it.
    TNotifyEvent OnFocusChange;
    // The window is being closed by the user or by Close().
    TNotifyEvent OnClose;

    NativeWidget& NativeContainer() const override;
    void LayOutControls() override;

    // The frame's share of the outer size: a window Width x Height has a
    // client area (Width - FrameWidth) x (Height - FrameHeight).
    static constexpr int FrameWidth = 6;
    static constexpr int FrameHeight = 28;

    struct Impl;

private:
    void ShowInState(TWindowState state);

    std::unique_ptr<Impl> impl_;
    TColor color_ = clBtnFace;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
};
