/*
 * Clears the whole view to the given fill colour, then renders the source in the pose over it.
 */
#include "sample/SampleSource.h"

#include "sample/SampleRenderer.h"

PixelColor DrawSample(const SampleSource& source, Pose pose, MutablePixelView sample, PixelColor fillColor)
{
    FillView(sample, fillColor);
    return RenderPose(source.pixels, source.columns, source.rows, pose.angle, ScaleOfStep(pose.scaleStep), sample,
                      fillColor);
}
