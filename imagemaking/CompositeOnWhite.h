#pragma once
// How a drawing made on a transparent canvas becomes an image-set image on
// exact white (0xFFFFFF).
//
// The game counts every pixel that is not exactly white as shape, however
// light, so the edge of each shape is decided here, once, for pictures and
// letters alike:
// - A pixel is covered when the drawing covers at least half of it; the rest
//   becomes pure white. Faint anti-aliased fringe therefore never widens the
//   shape, and the outline lies where the eye sees the edge.
// - A piece of the drawing (8-connected covered pixels) that would show as
//   all but white, such as the white sparkles beside some emoji, is erased:
//   it would be shape nobody can see.
// - Within a piece that shows, a pixel keeps its blended colour, and one that
//   would come out exactly white (the white body of the cow, the belly of the
//   penguin) is nudged to ShapeWhite, so the thing's silhouette stays whole
//   and a dragged image is not see-through.

#include <QImage>

// Alpha from which a pixel counts as covered: half of 255, rounded up.
constexpr int MinimumShapeAlpha = 128;
// A pixel shows when, laid on white, one of its channels is at least this far
// below 255.
constexpr int NearWhiteTolerance = 24;
// The lightest colour a shape pixel can have.
constexpr QRgb ShapeWhite = 0xFFFEFEFE;

// Makes every piece of a premultiplied ARGB drawing that would show as all
// but white transparent.
void EraseNearWhitePieces(QImage& drawing);

// The drawing laid on white by the rules above, as 24-bit RGB.
QImage CompositeOnWhite(const QImage& drawing);
