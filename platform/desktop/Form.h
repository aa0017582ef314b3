#pragma once
// The form: a top-level window whose client area is a surface of 24-bit
// pixels, with the mouse events of that surface.

#include "platform/desktop/Controls.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Types.h"

#include <functional>
#include <memory>
#include <string>

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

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

    NativeWidget& NativeContainer() const override;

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
