#pragma once
// Controls of a form shown enlarged or reduced: the control is placed where
// the picture puts it, and its style draws it at its own size through the
// scale, so that its frame, its indicator and its caption grow together and
// stay crisp. At the scale 1 it draws exactly as it always does. Internal to
// the desktop layer.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>

#include <type_traits>

class ScalableWidget {
public:
    virtual ~ScalableWidget() = default;

    // The control's size in the form's own pixels; the widget itself then
    // has the size the picture gives it.
    void SetUnscaledSize(QSize size) { unscaledSize_ = size; }

protected:
    // Whether the widget is shown at another size than its own.
    bool Scaled(const QWidget& widget) const
    {
        return unscaledSize_.isValid() && !unscaledSize_.isEmpty() && widget.size() != unscaledSize_;
    }
    // Sets the painter up to draw the control at its own size.
    QRect ScaleTo(QPainter& painter, const QWidget& widget) const
    {
        painter.scale(double(widget.width()) / unscaledSize_.width(),
                      double(widget.height()) / unscaledSize_.height());
        return QRect(QPoint(0, 0), unscaledSize_);
    }

private:
    QSize unscaledSize_;
};

template <class Widget>
class Scalable : public Widget, public ScalableWidget {
public:
    using Widget::Widget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!Scaled(*this)) {
            Widget::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        const QRect unscaled = ScaleTo(painter, *this);
        if constexpr (std::is_base_of_v<QGroupBox, Widget>) {
            QStyleOptionGroupBox option;
            this->initStyleOption(&option);
            option.rect = unscaled;
            painter.drawComplexControl(QStyle::CC_GroupBox, option);
        } else {
            QStyleOptionButton option;
            this->initStyleOption(&option);
            option.rect = unscaled;
            painter.drawControl(Element(), option);
        }
    }

private:
    static constexpr QStyle::ControlElement Element()
    {
        if constexpr (std::is_base_of_v<QCheckBox, Widget>)
            return QStyle::CE_CheckBox;
        else if constexpr (std::is_base_of_v<QRadioButton, Widget>)
            return QStyle::CE_RadioButton;
        else
            return QStyle::CE_PushButton;
    }
};
