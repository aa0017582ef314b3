// The form in the page: a surface of 24-bit pixels in form units, shown
// through the page's canvas at the screen's resolution, with the pointer's
// events of that surface.

#include "platform/desktop/Form.h"

#include "platform/desktop/Application.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/TextImages.h"
#include "platform/web/BrowserCalls.h"
#include "platform/web/Display.h"
#include "platform/web/WebWidgets.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// What the page reports of a pointer: which buttons are held, as bits.
constexpr int LeftHeld = 1;
constexpr int RightHeld = 2;
constexpr int MiddleHeld = 4;
constexpr int ShiftHeld = 8;
constexpr int CtrlHeld = 16;
constexpr int AltHeld = 32;

enum class PointerEvent { Press = 0, Move = 1, Release = 2 };

TShiftState ShiftStateOf(int held)
{
    TShiftState state;
    state.Shift = held & ShiftHeld;
    state.Ctrl = held & CtrlHeld;
    state.Alt = held & AltHeld;
    state.Left = held & LeftHeld;
    state.Right = held & RightHeld;
    state.Middle = held & MiddleHeld;
    return state;
}

bool ToMouseButton(int button, TMouseButton& result)
{
    switch (button) {
    case 0: result = TMouseButton::mbLeft; return true;
    case 1: result = TMouseButton::mbMiddle; return true;
    case 2: result = TMouseButton::mbRight; return true;
    default: return false;
    }
}

std::vector<TForm::Impl*> forms;

} // namespace

struct TForm::Impl : CanvasTarget {
    TForm& form;
    std::vector<std::uint8_t> pixels;
    int clientWidth = 0;
    int clientHeight = 0;
    TCanvas canvas{*this};
    DisplayRecord display;
    NativeWidget native;
    std::string caption;
    bool visible = false;
    bool firstPaintPosted = false;
    bool tabOrderApplied = false;
    // A left press on the surface captures the pointer until the left release.
    bool leftCaptured = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TFont font;

    explicit Impl(TForm& owner) : form(owner) { native.element = FormElement; }

    std::ptrdiff_t Stride() const { return std::ptrdiff_t(clientWidth) * BytesPerPixel; }

    MutablePixelView Surface() override
    {
        if (pixels.empty())
            return {};
        return {clientWidth, clientHeight, Stride(), pixels.data()};
    }

    TColor OutsideColor() const override { return form.Color(); }

    void Changed(const TRect& area) override { display.Changed(area); }
    void Filled(const TRect& area, TColor rgb) override { display.Filled(area, rgb); }
    void TextWritten(const TRect& area, int x, int y, const TFont& textFont, TColor textRgb, TColor backgroundRgb,
                     const std::string& text) override
    {
        const int lineHeight = TextImageOf(textFont, textRgb, backgroundRgb, text, false).lineHeight;
        display.TextWritten(area, x, y, lineHeight, textRgb, backgroundRgb, std::max(1, std::abs(textFont.Height)),
                            textFont.Name, text);
    }

    void ResizeSurface()
    {
        const int newWidth = std::max(0, width - FrameWidth);
        const int newHeight = std::max(0, height - FrameHeight);
        if (newWidth == clientWidth && newHeight == clientHeight)
            return;
        // The new surface in the window colour, with what the old one showed
        // kept in its top-left corner.
        std::vector<std::uint8_t> resized(std::size_t(newWidth) * newHeight * BytesPerPixel);
        const TColor background = ColorToRGB(form.Color());
        for (std::size_t at = 0; at < resized.size(); at += BytesPerPixel)
            StoreColor(resized.data() + at, background);
        const int keepWidth = std::min(clientWidth, newWidth);
        for (int y = 0; y < std::min(clientHeight, newHeight) && keepWidth > 0; ++y)
            std::memcpy(resized.data() + std::size_t(y) * newWidth * BytesPerPixel,
                        pixels.data() + y * Stride(), std::size_t(keepWidth) * BytesPerPixel);
        pixels = std::move(resized);
        clientWidth = newWidth;
        clientHeight = newHeight;
        display = DisplayRecord();
        quelvara_form_set_client_size(clientWidth, clientHeight, background);
        display.Changed({0, 0, clientWidth, clientHeight});
    }

    // The pointer's rules, as the desktop's: a left press on the surface
    // captures it, so its moves and its release are heard wherever they are;
    // without that capture the form hears the pointer only over its own
    // surface, not beyond it nor over a control.
    void Pointer(PointerEvent event, int button, int held, int x, int y, bool overSurface)
    {
        const TShiftState shift = ShiftStateOf(held);
        TMouseButton mouseButton;
        switch (event) {
        case PointerEvent::Press:
            if (!overSurface)
                return;
            if (button == 0)
                leftCaptured = true;
            if (ToMouseButton(button, mouseButton) && form.OnMouseDown)
                Application->Dispatch([&] { form.OnMouseDown(&form, mouseButton, shift, x, y); });
            return;
        case PointerEvent::Move: {
            const bool captured = leftCaptured && (held & LeftHeld);
            if (form.OnMouseMove && (captured || overSurface))
                Application->Dispatch([&] { form.OnMouseMove(&form, shift, x, y); });
            return;
        }
        case PointerEvent::Release: {
            const bool captured = leftCaptured && button == 0;
            if (button == 0)
                leftCaptured = false;
            if (!ToMouseButton(button, mouseButton) || !form.OnMouseUp || (!captured && !overSurface))
                return;
            Application->Dispatch([&] { form.OnMouseUp(&form, mouseButton, shift, x, y); });
            return;
        }
        }
    }
};

void ShowForms()
{
    for (TForm::Impl* form : forms)
        form->display.Show(form->Surface());
}

// A pointer event from the page, in form units: 0 press, 1 move, 2 release;
// the button as the page numbers them (0 left, 1 middle, 2 right); the
// buttons and keys held as bits; whether the pointer is over the form's own
// surface rather than beyond it or over a control.
extern "C" EMSCRIPTEN_KEEPALIVE void quelvara_form_pointer(int event, int button, int held, int x, int y,
                                                           int overSurface)
{
    if (!forms.empty() && forms.front()->visible)
        forms.front()->Pointer(PointerEvent(event), button, held, x, y, overSurface != 0);
    ShowForms();
}

// The page's canvas was made anew (another scale): the whole surface is to be
// shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void quelvara_form_exposed()
{
    for (TForm::Impl* form : forms)
        form->display.Changed({0, 0, form->clientWidth, form->clientHeight});
    ShowForms();
}

TForm::TForm(TObject*) : impl_(std::make_unique<Impl>(*this))
{
    impl_->canvas.Brush.Color = color_;
    forms.push_back(impl_.get());
    Application->RegisterForm(this);
}

TForm::~TForm()
{
    Application->UnregisterForm(this);
    std::erase(forms, impl_.get());
}

NativeWidget& TForm::NativeContainer() const
{
    return impl_->native;
}

std::string TForm::Caption() const
{
    return impl_->caption;
}

void TForm::SetCaption(const std::string& caption)
{
    impl_->caption = caption;
    quelvara_form_set_caption(caption.c_str());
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
}

int TForm::Left() const { return impl_->left; }
int TForm::Top() const { return impl_->top; }
int TForm::Width() const { return impl_->width; }
int TForm::Height() const { return impl_->height; }

// The page places the form itself: its position is kept, not used.
void TForm::SetLeft(int left) { impl_->left = left; }
void TForm::SetTop(int top) { impl_->top = top; }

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

int TForm::ClientWidth() const { return impl_->clientWidth; }
int TForm::ClientHeight() const { return impl_->clientHeight; }

// The page scales the form to fit, whatever its frame.
void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
}

void TForm::Show()
{
    if (!impl_->tabOrderApplied) {
        ApplyTabOrder();
        impl_->tabOrderApplied = true;
    }
    impl_->visible = true;
    quelvara_form_show();
    // The surface keeps what is drawn on it, so the paint handler runs only
    // once: as soon as the handler that showed the form has ended.
    if (!impl_->firstPaintPosted) {
        impl_->firstPaintPosted = true;
        PostWork([this] {
            if (OnPaint)
                Application->Dispatch([this] { OnPaint(this); });
        });
    }
}

bool TForm::Visible() const
{
    return impl_->visible;
}

// The page is the form's window: closing the main form ends the program.
void TForm::Close()
{
    impl_->visible = false;
    if (Application->MainForm() == this)
        Application->RequestQuit();
}

TCanvas* TForm::Canvas()
{
    return &impl_->canvas;
}
