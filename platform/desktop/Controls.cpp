/*
 * Wraps Qt widgets as controls placed in a parent container. A control's constructor records its
 * widget's geometry as its bounds and joins the parent's children; its destructor leaves that list
 * and deletes the widget. A container deletes its children last-created first and orders focus by
 * TabOrder. Button, check box and radio button handlers run through Application->Dispatch. A
 * file-level flag keeps radio button handlers quiet while the program sets them.
 */
#include "platform/desktop/Controls.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ScalableWidget.h"
#include "platform/graphics/Fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Wraps a widget made for a new control.
std::unique_ptr<NativeWidget> Wrap(QWidget* widget)
{
    auto native = std::make_unique<NativeWidget>();
    native->widget = widget;
    return native;
}

} // namespace

TControl::TControl(TWinControl* parent, std::unique_ptr<NativeWidget> native)
    : parent_(parent), native_(std::move(native))
{
    // Bounds start from the widget's current geometry, with right and bottom stored as left +
    // width and top + height.
    const QRect geometry = WidgetOf(*this)->geometry();
    native_->bounds = {geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                       geometry.top() + geometry.height()};
    if (parent)
        parent->children_.push_back(this);
}

TControl::~TControl()
{
    // Removes itself from the parent's list so the parent never deletes it a second time.
    if (parent_)
        std::erase(parent_->children_, this);
    delete native_->widget.data();
}

NativeWidget& TControl::Native() const
{
    return *native_;
}

std::string TControl::Caption() const
{
    // Only buttons and group boxes have a caption; any other widget gives an empty string, and
    // SetCaption ignores it.
    if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(*this)))
        return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(WidgetOf(*this)))
        return group->title().toStdString();
    return {};
}

void TControl::SetCaption(const std::string& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(*this)))
        button->setText(ToQString(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(WidgetOf(*this)))
        group->setTitle(ToQString(caption));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // The given bounds are stored as they are, and BoundsRect returns them rather than reading the
    // widget's geometry. A scalable widget is also told its unscaled size before the parent lays
    // out again.
    native_->bounds = {left, top, left + width, top + height};
    WidgetOf(*this)->setGeometry(left, top, width, height);
    if (auto* scalable = dynamic_cast<ScalableWidget*>(WidgetOf(*this)))
        scalable->SetUnscaledSize(QSize(width, height));
    if (parent_)
        parent_->LayOutControls();
}

TRect TControl::BoundsRect() const
{
    return native_->bounds;
}

void TControl::SetAccessibleName(const std::string& name)
{
    WidgetOf(*this)->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    WidgetOf(*this)->setAccessibleDescription(ToQString(description));
}

bool TControl::Visible() const
{
    // isHidden is true only for a widget hidden explicitly, so a child of a window not yet shown
    // still counts as visible.
    return !WidgetOf(*this)->isHidden();
}

void TControl::SetVisible(bool visible)
{
    WidgetOf(*this)->setVisible(visible);
}

void TControl::SetTabOrder(int tabOrder)
{
    // The value is only stored; it takes effect when the parent's ApplyTabOrder runs.
    tabOrder_ = tabOrder;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    WidgetOf(*this)->setFont(ToQFont(font));
}

TWinControl::~TWinControl()
{
    // Children are moved out first, so their destructors, which erase themselves from children_,
    // find it empty. They are then deleted in reverse creation order.
    const std::vector<TControl*> owned = std::move(children_);
    children_.clear();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        delete *it;
}

void TWinControl::ApplyTabOrder()
{
    std::vector<TControl*> ordered = children_;
    // stable_sort keeps creation order among children with equal TabOrder.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    // Chains each widget to the next, so focus follows the sorted order.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*ordered[i - 1]), WidgetOf(*ordered[i]));
    // Nested group boxes then order their own children.
    for (TControl* child : ordered)
        if (auto* container = dynamic_cast<TWinControl*>(child))
            container->ApplyTabOrder();
}

TButton::TButton(TWinControl* parent)
    : TControl(parent, Wrap(new Scalable<QPushButton>(ContainerWidgetOf(*parent))))
{
    // Qt's clicked signal runs the handler through Dispatch, so an exception from OnClick is shown
    // rather than passed into Qt.
    QObject::connect(static_cast<QPushButton*>(WidgetOf(*this)), &QPushButton::clicked, [this] {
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
    // Any point inside the widget's rectangle counts as a hit, not only the indicator and text.
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

} // namespace

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent, Wrap(new WholeAreaButton<Scalable<QCheckBox>>(ContainerWidgetOf(*parent))))
{
    QObject::connect(static_cast<QCheckBox*>(WidgetOf(*this)), &QCheckBox::clicked, [this] {
        if (OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

bool TCheckBox::Checked() const
{
    return static_cast<QCheckBox*>(WidgetOf(*this))->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    static_cast<QCheckBox*>(WidgetOf(*this))->setChecked(checked);
}

namespace {
// Set while the program itself checks a radio button, so that no handler runs.
bool settingRadioButton = false;
} // namespace

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, Wrap(new WholeAreaButton<Scalable<QRadioButton>>(ContainerWidgetOf(*parent))))
{
    // toggled also fires with false for the button being unchecked; only the one becoming checked
    // runs OnClick. Clicking the already checked button emits no toggled, so nothing runs.
    QObject::connect(static_cast<QRadioButton*>(WidgetOf(*this)), &QRadioButton::toggled, [this](bool checked) {
        if (checked && !settingRadioButton && OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

bool TRadioButton::Checked() const
{
    return static_cast<QRadioButton*>(WidgetOf(*this))->isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    // toggled is emitted during setChecked, while the flag is still set, which is what keeps the
    // handler from running.
    settingRadioButton = true;
    static_cast<QRadioButton*>(WidgetOf(*this))->setChecked(checked);
    settingRadioButton = false;
}

TGroupBox::TGroupBox(TWinControl* parent)
    : TControl(parent, Wrap(new Scalable<QGroupBox>(ContainerWidgetOf(*parent))))
{
}

NativeWidget& TGroupBox::NativeContainer() const
{
    // A group box's own widget is also the container its children are placed in.
    return Native();
}

void TGroupBox::LayOutControls()
{
    // Layout is left to the parent chain, up to the form.
    if (Parent())
        Parent()->LayOutControls();
}
