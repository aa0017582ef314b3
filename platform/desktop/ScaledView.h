#pragma once
// A form's surface as a window of another size shows it: fitted into the
// window as one picture, centred, at a scale that may be fractional. The
// picture is drawn at the window's own resolution: each surface pixel
// becomes a block of the picture, and the surface's text is drawn anew at the
// scale, so that it stays crisp. Internal to the desktop layer.

#include "platform/graphics/TextLayer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class ScaledView {
public:
    // Fits a surface of the given size into a picture of the given size
    // (the window's client area in device pixels); the margins beside or
    // under it take the colour given.
    void Fit(QSize surface, QSize picture, QColor margin);

    // The window is the surface's size: it shows the surface as it is.
    bool ShowsSurfaceAsIs() const { return scale_ == 1 && surface_ == pictureSize_; }
    double Scale() const { return scale_; }

    // Where a surface coordinate starts in the picture; for 0 to the
    // surface's width (or height) inclusive, and beyond.
    int PictureX(int x) const;
    int PictureY(int y) const;
    // The picture's pixels that show an area of the surface.
    QRect ToPicture(const QRect& area) const;
    // The surface pixel a picture pixel shows, also beyond the surface.
    QPoint ToSurface(QPoint picturePoint) const;

    // Draws an area of the surface into the picture anew.
    void Compose(const QImage& surface, const TextLayer& text, const QRect& area);

    const QImage& Picture() const { return picture_; }

private:
    // PictureX and PictureY, from the tables where they reach.
    int ColumnStart(int x) const;
    int RowStart(int y) const;

    QSize surface_;
    QSize pictureSize_;
    double scale_ = 1;
    QPoint origin_;
    std::vector<int> columnStarts_; // PictureX for 0 to the surface's width
    std::vector<int> rowStarts_;
    QImage picture_;
};
