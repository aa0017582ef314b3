#pragma once
// quelvara-lab render: the game's sample of one object in one pose, written
// as a BMP file.

#include "lab/ModeImages.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

extern const char* const RenderHelp;

// The SampleSize x SampleSize sample of the object in the pose, drawn on
// white.
std::unique_ptr<TBitmap> RenderSampleImage(const ImageSet& images, ObjectMode mode, int object, Pose pose);

int RunRenderCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
