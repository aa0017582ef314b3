// Controls in the page: buttons, check boxes, radio buttons and group boxes
// as the page's own elements, placed at the form's coordinates. The layer
// keeps their state; a click in the page comes here and runs the handler as
// the desktop's control would.

#include "platform/desktop/Controls.h"

#include "platform/desktop/Application.h"
#include "platform/web/BrowserCalls.h"
#include "platform/web/WebWidgets.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The kinds of element the page makes.
enum class ControlKind { Button = 1, CheckBox = 2, RadioButton = 3, GroupBox = 4 };

// Every control by its element, for the clicks the page reports.
std::map<int, TControl*> controls;

int ParentElement(TWinControl* parent)
{
    return parent ? parent->NativeContainer().element : FormElement;
}

std::unique_ptr<NativeWidget> MakeElement(ControlKind kind, TWinControl* parent)
{
    auto native = std::make_unique<NativeWidget>();
    native->element = quelvara_control_create(int(kind), ParentElement(parent));
    return native;
}

// Radio buttons of one parent exclude each other.
void UncheckOtherRadioButtons(TRadioButton& checked)
{
    if (!checked.Parent())
        return;
    for (TControl* sibling : checked.Parent()->Children())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != &checked && radio->Checked())
            radio->SetChecked(false);
}

} // namespace

TControl::TControl(TWinControl* parent, std::unique_ptr<NativeWidget> native)
    : parent_(parent), native_(std::move(native))
{
    if (parent)
        parent->children_.push_back(this);
    controls[native_->element] = this;
}

TControl::~TControl()
{
    if (parent_)
        std::erase(parent_->children_, this);
    controls.erase(native_->element);
    quelvara_control_destroy(native_->element);
}

NativeWidget& TControl::Native() const
{
    return *native_;
}

std::string TControl::Caption() const
{
    return native_->caption;
}

void TControl::SetCaption(const std::string& caption)
{
    native_->caption = caption;
    quelvara_control_set_caption(native_->element, caption.c_str());
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    native_->bounds = {left, top, left + width, top + height};
    quelvara_control_set_bounds(native_->element, left, top, width, height);
}

TRect TControl::BoundsRect() const
{
    return native_->bounds;
}

bool TControl::Visible() const
{
    return native_->visible;
}

void TControl::SetVisible(bool visible)
{
    native_->visible = visible;
    quelvara_control_set_visible(native_->element, visible);
}

void TControl::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    quelvara_control_set_font(native_->element, font.Name.c_str(), std::max(1, std::abs(font.Height)));
}

TWinControl::~TWinControl()
{
    const std::vector<TControl*> owned = std::move(children_);
    children_.clear();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        delete *it;
}

namespace {

// Numbers the controls for the keyboard's Tab key in TabOrder, each group
// box's own controls right after it.
void NumberTabOrder(const TWinControl& container, int& next)
{
    std::vector<TControl*> ordered = container.Children();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : ordered) {
        quelvara_control_set_tab_order(child->Native().element, ++next);
        if (auto* nested = dynamic_cast<TWinControl*>(child))
            NumberTabOrder(*nested, next);
    }
}

} // namespace

void TWinControl::ApplyTabOrder()
{
    int next = 0;
    NumberTabOrder(*this, next);
}

TButton::TButton(TWinControl* parent) : TControl(parent, MakeElement(ControlKind::Button, parent)) {}

TCheckBox::TCheckBox(TWinControl* parent) : TControl(parent, MakeElement(ControlKind::CheckBox, parent)) {}

bool TCheckBox::Checked() const
{
    return Native().checked;
}

void TCheckBox::SetChecked(bool checked)
{
    Native().checked = checked;
    quelvara_control_set_checked(Native().element, checked);
}

TRadioButton::TRadioButton(TWinControl* parent) : TControl(parent, MakeElement(ControlKind::RadioButton, parent))
{
}

bool TRadioButton::Checked() const
{
    return Native().checked;
}

void TRadioButton::SetChecked(bool checked)
{
    Native().checked = checked;
    quelvara_control_set_checked(Native().element, checked);
    if (checked)
        UncheckOtherRadioButtons(*this);
}

TGroupBox::TGroupBox(TWinControl* parent) : TControl(parent, MakeElement(ControlKind::GroupBox, parent)) {}

NativeWidget& TGroupBox::NativeContainer() const
{
    return Native();
}

// A click on a control's element in the page (by the pointer, or by the
// keyboard on the focused control): a button runs its handler; a check box
// toggles and runs it every time; a radio button runs it only when it
// becomes checked.
extern "C" EMSCRIPTEN_KEEPALIVE void quelvara_control_click(int element)
{
    const auto found = controls.find(element);
    TControl* control = found == controls.end() ? nullptr : found->second;
    if (auto* button = dynamic_cast<TButton*>(control)) {
        if (button->OnClick)
            Application->Dispatch([button] { button->OnClick(button); });
    } else if (auto* checkBox = dynamic_cast<TCheckBox*>(control)) {
        checkBox->SetChecked(!checkBox->Checked());
        if (checkBox->OnClick)
            Application->Dispatch([checkBox] { checkBox->OnClick(checkBox); });
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        if (!radio->Checked()) {
            radio->SetChecked(true);
            if (radio->OnClick)
                Application->Dispatch([radio] { radio->OnClick(radio); });
        }
    }
    ShowForms();
}
