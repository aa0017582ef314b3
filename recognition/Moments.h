#pragma once
// Moments of a shape and Hu's seven moment invariants, which stay the same when
// the shape is moved, scaled or rotated.

#include "pixels/PixelView.h"
#include "recognition/ShapeRuns.h"

#include <array>
#include <cstdint>
#include <span>

// The measurements of one image's shape pixels. All values are 32-bit floats,
// as the program stores and shows them.
struct ShapeMoments {
    std::int32_t pixelCount = 0; // N, the number of shape pixels
    float centroidX = 0;         // mean column index of the shape pixels
    float centroidY = 0;         // mean row index (y grows downward from the top row)
    // Normalised central moments eta_pq: p is the power of the column offset,
    // q that of the row offset.
    float eta02 = 0;
    float eta11 = 0;
    float eta20 = 0;
    float eta03 = 0;
    float eta12 = 0;
    float eta21 = 0;
    float eta30 = 0;
    // Hu's invariants, in order.
    float phi1 = 0;
    float phi2 = 0;
    float phi3 = 0;
    float phi4 = 0;
    float phi5 = 0;
    float phi6 = 0;
    float phi7 = 0;

    bool operator==(const ShapeMoments&) const = default;
};

constexpr int InvariantCount = 7;

// phi1 ... phi7 as an array: index 0 holds phi1.
std::array<float, InvariantCount> Invariants(const ShapeMoments& moments);

// Central moments mu_pq: the sums over the shape pixels of dx^p * dy^q, where
// dx and dy are a pixel's column and row offsets from the centroid. They are
// invariant to moving the shape.
struct CentralMoments {
    float mu02 = 0;
    float mu11 = 0;
    float mu20 = 0;
    float mu03 = 0;
    float mu12 = 0;
    float mu21 = 0;
    float mu30 = 0;
};

// The record of a shape of pixelCount > 0 pixels from its centroid and central
// moments: normalising by N^2 (second order) and N^2.5 (third order) makes
// them invariant to scale as well, and Hu's combinations of the normalised
// moments are invariant to rotation.
ShapeMoments MomentsFromCentralMoments(std::int32_t pixelCount, float centroidX, float centroidY,
                                       const CentralMoments& mu);

// Measures every pixel of the view (its whole width and height): a pixel is
// shape unless its colour is exactly BackgroundColor.
//
// The image is read twice, rows from the top down and each row from the left.
// Every sum is a 32-bit float rounded after each addition and every other
// value is evaluated in Wide and rounded once when stored, so each value is
// defined to the last bit.
//
// An image without any shape pixel has no centroid and no moments: the result
// then has pixelCount 0 and every other value 0 (never NaN or infinity), and
// the caller decides how to report it.
//
// The second-order moments are divided by N * N formed as an exact 64-bit
// product, so shapes of more than 46340 pixels (where a 32-bit product would
// overflow) are measured correctly too.
//
// The view's sides must be shorter than 2^24 pixels (a pixel index is then
// exact as a float) and it must hold fewer than 2^31 pixels (the count is a
// 32-bit integer); every image of this program is far smaller.
ShapeMoments ComputeShapeMoments(PixelView image);

// A 32-bit float holds every whole number up to 2^24 exactly: the sums of the
// shape pixels' column and row indices are exact while they stay at or below
// it, and beyond it they round as they grow (the measurement is then the
// game's, no longer the image's exact one).
constexpr std::int64_t LargestExactFloatSum = std::int64_t{1} << 24;

// The same measurement of an image given by its shape runs, in the order
// FindShapeRuns gives them: for callers that know their shape pixels without
// an image of colours.
ShapeMoments MomentsOfRuns(std::span<const ShapeRun> runs);
