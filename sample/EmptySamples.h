#pragma once
// Whether an object can vanish from its sample. The renderer paints every
// source pixel, white ones too, as a square over the squares before it, so
// the white pixels after a thin or tiny shape in the walk can paint over all
// of it: the sample then holds no shape pixel, and the game can neither
// measure it nor let the computer choose. A set holding such an image cannot
// be played, and is refused before play.

#include "sample/Pose.h"
#include "sample/SampleSource.h"

#include <optional>

// Whether the sample of the pose, drawn on white from the source (as
// DrawSample draws it), holds any shape pixel. Exactly what rendering and looking would tell, at a fraction
// of the cost: the squares are visited from the last painted back, and the
// first shape square to reach a sample pixel that no later square covers
// answers.
bool SampleShowsShape(const SampleSource& source, Pose pose);

// A pose whose sample, drawn on white, holds no shape pixel: the first in the
// order of AllPoses, or none when every pose shows the shape. Most shapes are
// settled at once: one shape pixel whose neighbours later in the walk, as far
// as any square of any pose reaches, are all shape can never be painted over,
// so no pose is drawn. Only a shape without such a pixel is tried pose by pose.
std::optional<Pose> FindEmptySample(const SampleSource& source);
