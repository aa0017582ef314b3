#pragma once
// The form's window as screen readers see it: its controls, then the parts of
// its surface that the program describes (cells, pictures, rows of text), and
// a notification that announces a text once. Internal to the desktop layer.

#include "platform/desktop/Form.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QAccessibleInterface;
class QWidget;

class SurfaceAccessibility {
public:
    // toScreen gives the screen rectangle that shows an area of the surface.
    SurfaceAccessibility(QWidget* window, std::function<QRect(const TRect&)> toScreen);
    ~SurfaceAccessibility();
    SurfaceAccessibility(const SurfaceAccessibility&) = delete;
    SurfaceAccessibility& operator=(const SurfaceAccessibility&) = delete;

    // Replaces the parts; names that changed are told to screen readers, and
    // so is a new focused part while the surface has the focus.
    void SetItems(const std::vector<TAccessibleItem>& items, int focused, bool surfaceFocused);
    // The focus came to the surface: the focused part is told.
    void SurfaceFocused();
    void Announce(const std::string& text);

    // For the window's accessible interface.
    int PartCount() const { return int(parts_.size()); }
    QAccessibleInterface* Part(int index) const;
    int IndexOfPart(const QAccessibleInterface* part) const;
    QAccessibleInterface* FocusedPart() const;
    QAccessibleInterface* PartAt(QPoint screenPoint) const;

    // What the parts read.
    QWidget* Window() const { return window_; }
    const TAccessibleItem& Item(int index) const { return items_[index]; }
    bool IsFocused(int index) const { return index == focused_; }
    QRect ScreenRect(int index) const;
    const QString& Announcement() const { return announcement_; }
    int AnnouncementIndex() const { return int(items_.size()); }

private:
    void Grow(int count);

    QWidget* window_;
    std::function<QRect(const TRect&)> toScreen_;
    std::vector<TAccessibleItem> items_;
    int focused_ = -1;
    QString announcement_;
    // One interface per item and one for the announcement, last; registered
    // with Qt's accessibility, which keeps and deletes them by their ids.
    std::vector<unsigned> parts_;
};

// Makes the form's window answer screen readers with the interface above;
// called once, before the first window is made.
void InstallSurfaceAccessibility();

// The window's part: what each form's window gives the installed interface.
class AccessibleSurfaceWindow {
public:
    virtual ~AccessibleSurfaceWindow() = default;
    virtual SurfaceAccessibility& Accessibility() = 0;
};
