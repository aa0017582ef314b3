/*
 * Exposes the form's window to Qt's accessibility through a factory that wraps any widget also
 * deriving from AccessibleSurfaceWindow; the wrapper lists the widget's own controls first, then
 * the surface parts. Each part is a SurfacePart registered with Qt by id and holding only an
 * index, and everything it reports is read back from the owning SurfaceAccessibility when asked.
 * SetItems therefore changes what the parts say without recreating them. The last part is the
 * announcement, at the index equal to the item count. SetItems, SurfaceFocused and Announce send
 * events only while accessibility is active.
 */
#include "platform/desktop/SurfaceAccessibility.h"

#include "platform/desktop/QtText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

namespace {

QAccessible::Role RoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::arCell: return QAccessible::Cell;
    case TAccessibleRole::arGraphic: return QAccessible::Graphic;
    case TAccessibleRole::arText: return QAccessible::StaticText;
    }
    // Reached only for values outside the enumerators.
    return QAccessible::StaticText;
}

// One part of the surface, or the announcement: no widget of its own, it
// reads what it shows from the surface's description.
class SurfacePart : public QAccessibleInterface {
public:
    // Keeps a reference to its owner, whose destructor deletes every registered part.
    SurfacePart(const SurfaceAccessibility& owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.Window()->windowHandle(); }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is the window's interface, which Qt obtains through the installed factory.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.Window()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        return IsAnnouncement() ? owner_.Announcement() : ToQString(owner_.Item(index_).Name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The announcement has no place on screen; items map their surface bounds through the owner's
    // toScreen function.
    QRect rect() const override { return IsAnnouncement() ? QRect() : owner_.ScreenRect(index_); }
    QAccessible::Role role() const override
    {
        return IsAnnouncement() ? QAccessible::Notification : RoleOf(owner_.Item(index_).Role);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (IsAnnouncement()) {
            state.invisible = true;
            return state;
        }
        state.readOnly = true;
        // Only cells take focus, and a cell shows as focused just when it is the owner's focused
        // index and the window itself has keyboard focus.
        if (owner_.Item(index_).Role == TAccessibleRole::arCell) {
            state.focusable = true;
            state.focused = owner_.IsFocused(index_) && owner_.Window()->hasFocus();
        }
        return state;
    }

    void SetIndex(int index) { index_ = index; }

private:
    // The announcement index moves with the item count: going from 0 to 2 items, part 0 turns from
    // the announcement into item 0 and part 2 becomes the announcement.
    bool IsAnnouncement() const { return index_ == owner_.AnnouncementIndex(); }

    const SurfaceAccessibility& owner_;
    int index_;
};

// The form's window: its controls first, as Qt finds them, then the parts.
class SurfaceWindowAccessible : public QAccessibleWidget {
public:
    SurfaceWindowAccessible(QWidget* window, SurfaceAccessibility& surface)
        : QAccessibleWidget(window, QAccessible::Window), surface_(surface)
    {
    }

    // Example: 3 controls and 2 items give 3 + 2 + 1 = 6 children, with the announcement at index
    // 5.
    int childCount() const override { return QAccessibleWidget::childCount() + surface_.PartCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        return surface_.Part(index - controls);
    }
    // Parts are checked first; anything else falls back to the widget's own lookup.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int part = surface_.IndexOfPart(child);
        if (part >= 0)
            return QAccessibleWidget::childCount() + part;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override
    {
        // A part is the focus child only while the window widget has focus and the focused index
        // names an item.
        if (widget()->hasFocus())
            if (QAccessibleInterface* part = surface_.FocusedPart())
                return part;
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Controls win a hit test over the surface; parts are then searched by their screen
        // rectangles.
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y))
            return control;
        return surface_.PartAt(QPoint(x, y));
    }

private:
    SurfaceAccessibility& surface_;
};

QAccessibleInterface* SurfaceWindowFactory(const QString&, QObject* object)
{
    // Other objects get nullptr, so Qt's other factories decide for them.
    auto* window = dynamic_cast<AccessibleSurfaceWindow*>(object);
    if (!window)
        return nullptr;
    return new SurfaceWindowAccessible(static_cast<QWidget*>(object), window->Accessibility());
}

void Notify(QAccessibleInterface* part, QAccessible::Event event)
{
    QAccessibleEvent notice(part, event);
    QAccessible::updateAccessibility(&notice);
}

} // namespace

SurfaceAccessibility::SurfaceAccessibility(QWidget* window, std::function<QRect(const TRect&)> toScreen)
    : window_(window), toScreen_(std::move(toScreen))
{
    // The announcement part exists from the start, before any items.
    Grow(1); // the announcement
}

SurfaceAccessibility::~SurfaceAccessibility()
{
    for (const unsigned id : parts_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* SurfaceAccessibility::Part(int index) const
{
    if (index < 0 || index >= PartCount())
        return nullptr;
    return QAccessible::accessibleInterface(parts_[index]);
}

int SurfaceAccessibility::IndexOfPart(const QAccessibleInterface* part) const
{
    for (int i = 0; i < PartCount(); ++i)
        if (Part(i) == part)
            return i;
    return -1;
}

QAccessibleInterface* SurfaceAccessibility::FocusedPart() const
{
    // focused_ may be -1 or the announcement's index; both give nullptr.
    return focused_ >= 0 && focused_ < int(items_.size()) ? Part(focused_) : nullptr;
}

QAccessibleInterface* SurfaceAccessibility::PartAt(QPoint screenPoint) const
{
    // Items are searched in order, so overlapping bounds go to the earlier item; the announcement
    // is never hit.
    for (int i = 0; i < int(items_.size()); ++i)
        if (ScreenRect(i).contains(screenPoint))
            return Part(i);
    return nullptr;
}

QRect SurfaceAccessibility::ScreenRect(int index) const
{
    return toScreen_(items_[index].Bounds);
}

void SurfaceAccessibility::Grow(int count)
{
    // Each new part takes the current count as its index; surplus parts are removed from the end.
    while (PartCount() < count)
        parts_.push_back(QAccessible::registerAccessibleInterface(new SurfacePart(*this, PartCount())));
    while (PartCount() > count) {
        QAccessible::deleteAccessibleInterface(parts_.back());
        parts_.pop_back();
    }
    // The announcement stays the last part.
    for (int i = 0; i < PartCount(); ++i)
        static_cast<SurfacePart*>(Part(i))->SetIndex(i);
}

void SurfaceAccessibility::SetItems(const std::vector<TAccessibleItem>& items, int focused, bool surfaceFocused)
{
    // The old list is kept so its names can be compared with the new one.
    const std::vector<TAccessibleItem> before = std::move(items_);
    const int focusedBefore = focused_;
    items_ = items;
    focused_ = focused;
    const bool sameParts = before.size() == items_.size();
    // Runs even while accessibility is inactive, so the parts stay in step with the items.
    Grow(int(items_.size()) + 1);
    if (!QAccessible::isActive())
        return;
    // A changed count reorders the window's children, and then every item's name is reported as
    // changed.
    if (!sameParts) {
        QAccessibleEvent changed(window_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
    for (int i = 0; i < int(items_.size()); ++i)
        if (!sameParts || before[i].Name != items_[i].Name)
            Notify(Part(i), QAccessible::NameChanged);
    if (surfaceFocused && focused_ != focusedBefore)
        SurfaceFocused();
}

void SurfaceAccessibility::SurfaceFocused()
{
    if (QAccessibleInterface* part = FocusedPart(); part && QAccessible::isActive())
        Notify(part, QAccessible::Focus);
}

void SurfaceAccessibility::Announce(const std::string& text)
{
    // Stored even while inactive, so a reader that arrives later reads the last announcement as
    // the part's name.
    announcement_ = ToQString(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* part = Part(AnnouncementIndex());
    // NameChanged goes first, so the Alert that follows refers to the new text.
    Notify(part, QAccessible::NameChanged);
    Notify(part, QAccessible::Alert);
}

void InstallSurfaceAccessibility()
{
    // The static flag keeps the factory from being installed twice.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(SurfaceWindowFactory);
        installed = true;
    }
}
