#pragma once
// What a canvas draws on: a 24-bit image owned by a bitmap or by a form's
// window surface. Internal to the desktop layer.

#include "platform/graphics/Types.h"

#include <QImage>
#include <QRect>

class TextLayer;

class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;

    // The pixels, Format_BGR888; a null image when the target holds none.
    virtual QImage& Image() = 0;

    // Called after pixels inside the area changed.
    virtual void Changed(const QRect& area) { (void)area; }

    // What a copy reads where its source rectangle lies beyond the image.
    virtual TColor OutsideColor() const { return clWhite; }

    // Which of the pixels show text, kept in step with every drawing; nullptr
    // for a target that does not keep it.
    virtual TextLayer* Text() { return nullptr; }
};

// The QColor of a 0x00BBGGRR colour, system colours resolved.
QColor ToQColor(TColor color);
