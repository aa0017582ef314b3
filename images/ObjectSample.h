#pragma once
// Which of an object's images its sample is drawn from in each mode, for the
// game's image set, the lab's and a set being made alike.

#include "images/ImageSet.h"
#include "images/ObjectMode.h"
#include "sample/SampleSource.h"

// The source of an object's sample in the mode: the pixels of its
// SampleSourceKind image (the picture or the chosen letter), walked over the
// columns and rows of its UprightKind image, so that a Times sample covers
// the Arial letter's size. imageOf(kind) gives the object's image of that
// kind as a PixelView.
template <class ImageOfKind>
SampleSource SampleSourceFor(ObjectMode mode, ImageOfKind imageOf)
{
    const PixelView walked = imageOf(UprightKind(mode));
    return {imageOf(SampleSourceKind(mode)), walked.width, walked.height};
}

// The same for an object of an image set, which must hold both kinds.
SampleSource SampleSourceOf(const ImageSet& images, ObjectMode mode, int objectIndex);
