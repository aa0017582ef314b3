#pragma once
// Controls: buttons, check boxes, radio buttons and group boxes, placed in a
// form or a group box. Every handler a control calls runs through the
// application, which shows an exception that leaves it in an error box and
// carries on.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using TNotifyEvent = std::function<void(TObject* sender)>;

// The toolkit's widget behind a control, a group box or a form. Only the layer
// looks inside it (platform/desktop/NativeWidget.h); its users never need to.
struct NativeWidget;

class TWinControl;

// A control placed in a parent (the form or a group box), at a position
// relative to that parent.
class TControl : public TObject {
public:
    ~TControl() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const; // relative to the parent, in the form's own pixels
    bool Visible() const;
    void SetVisible(bool visible);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TWinControl* Parent() const { return parent_; }

    // What a screen reader calls the control and tells about it, where its
    // caption alone would not say enough (by default the caption).
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    // The toolkit's widget behind the control.
    NativeWidget& Native() const;

protected:
    // Takes over the widget that the derived control made for itself.
    TControl(TWinControl* parent, std::unique_ptr<NativeWidget> native);

private:
    TWinControl* parent_;
    std::unique_ptr<NativeWidget> native_;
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
    // The toolkit's widget that the children are placed in.
    virtual NativeWidget& NativeContainer() const = 0;
    const std::vector<TControl*>& Children() const { return children_; }

    // Orders keyboard focus by each child's TabOrder, here and in nested
    // containers.
    void ApplyTabOrder();

    // Places the controls where the window shows them, after one has moved;
    // the form does it, a group box asks the form.
    virtual void LayOutControls() {}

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
    NativeWidget& NativeContainer() const override;
    void LayOutControls() override;
};
