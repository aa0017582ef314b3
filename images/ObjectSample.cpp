/*
 * Builds an image set object's sample source from the set's images.
 */
#include "images/ObjectSample.h"

SampleSource SampleSourceOf(const ImageSet& images, ObjectMode mode, int objectIndex)
{
    return SampleSourceFor(mode, [&](ImageKind kind) { return images.Of(kind, objectIndex).View(); });
}
