/*
 * Handles one offer of an object: it picks the object, draws a random angle and scale, renders the
 * sample, takes the bounds of the upright image, then measures the sample into moments and its
 * text row. OfferRandomObject, OfferObject and RenderAgain differ in how they choose the object
 * and pose, and in whether the bounds are taken before or after rendering.
 */
#include "game/Offering.h"

#include "game/SampleComparison.h"
#include "images/ObjectSample.h"
#include "sample/Pose.h"

#include <algorithm>

void Offering::SetCurrentObject(int objectIndex)
{
    currentObject_ = {objectIndex, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex)};
}

void Offering::SetPose(int angle, float scale)
{
    sampleAngle_ = angle;
    sampleScale_ = scale;
}

void Offering::DrawNewPose(const RandomSource& random)
{
    const int angle = random(AngleCount);
    SetPose(angle, ScaleOfStep(random(ScaleStepCount)));
}

void Offering::ComputeCurrentBounds(const ImageSet& images, ObjectMode mode)
{
    ComputeObjectBounds(images, mode, currentObject_.ObjectRow, currentObject_.ObjectColumn);
}

std::optional<SampleRow> Offering::OfferRandomObject(const ImageSet& images, ObjectMode mode,
                                                     const std::array<bool, ObjectCount>& placedFlags,
                                                     const RandomSource& random)
{
    // Without this check the loop below would never end once every flag is set.
    if (std::all_of(placedFlags.begin(), placedFlags.end(), [](bool placed) { return placed; }))
        return std::nullopt;
    do
        SetCurrentObject(random(ObjectCount));
    while (placedFlags[currentObject_.ObjectIndex]);
    // Clearing first matters because RenderSample draws over whatever the sample already holds.
    sampleImage_.Clear();
    DrawNewPose(random);
    RenderSample(images, mode, sampleAngle_, sampleScale_);
    ComputeCurrentBounds(images, mode);
    return ComputeSampleMoments();
}

SampleRow Offering::OfferObject(const ImageSet& images, ObjectMode mode, int objectIndex, const RandomSource& random)
{
    SetCurrentObject(objectIndex);
    ComputeCurrentBounds(images, mode);
    sampleImage_.Clear();
    DrawNewPose(random);
    RenderSample(images, mode, sampleAngle_, sampleScale_);
    return ComputeSampleMoments();
}

SampleRow Offering::RenderAgain(const ImageSet& images, ObjectMode mode)
{
    sampleImage_.Clear();
    RenderSample(images, mode, sampleAngle_, sampleScale_);
    ComputeCurrentBounds(images, mode);
    return ComputeSampleMoments();
}

void Offering::RenderSample(const ImageSet& images, ObjectMode mode, int angle, float scale)
{
    sampleImage_.Render(SampleSourceOf(images, mode, currentObject_.ObjectIndex), angle, scale);
}

void Offering::ComputeObjectBounds(const ImageSet& images, ObjectMode mode, int row, int column)
{
    const ShapeBoundsRect bounds = ShapeBounds(images.Of(BoundsKind(mode), row, column).View());
    // The fields are copied one by one into the TRect, and right and bottom stay inclusive.
    objectBounds_ = {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

SampleRow Offering::ComputeSampleMoments()
{
    // The moments are measured and the row is built before sampleMoments_ is assigned, so an
    // exception from either step leaves the stored moments unchanged.
    const ShapeMoments sample = MeasureSample(sampleImage_.View());
    SampleRow row = SampleRowTexts(sample);
    sampleMoments_ = sample;
    return row;
}
