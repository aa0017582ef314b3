#pragma once
// The images of the 30 objects that one kind of sample needs, read from an
// image directory by the game's own loader, and the sample drawn from them.

#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "sample/PoseWalks.h"
#include "platform/graphics/Graphics.h"

#include <array>
#include <memory>
#include <string>

// The mode chosen by the options --letters and --times; --times without
// --letters is a usage error.
ObjectMode ModeOfOptions(bool letters, bool times);

// How reports name the mode.
const char* ModeTitle(ObjectMode mode);

struct ObjectImages {
    ObjectMode mode = ObjectMode::Pictures;
    // By ObjectIndex, the upright images the computer compares a sample with:
    // the pictures, or the Arial letters in both letter modes. A sample's
    // drawing walks their rows and columns.
    std::array<std::unique_ptr<TBitmap>, ObjectCount> candidates;
    // Only in the Times mode: the Times letters, which a sample reads its
    // pixels from while walking the Arial letter's rows and columns.
    std::array<std::unique_ptr<TBitmap>, ObjectCount> timesLetters;
};

// The file a candidate image is read from, without the directory.
std::string CandidateFileName(ObjectMode mode, int object);

// Loads what the mode needs from the directory with the game's loader, which
// converts any BMP to 24 bits and raises Exception naming a file that cannot
// be read or is not 100 x 80.
ObjectImages LoadObjectImages(ObjectMode mode, const std::string& directory);

// The directory given with --images, or else the game's lookup without its
// prompt: the working directory, then the installed image directory. A
// WorkError when the lookup finds neither.
std::string ChooseImageDirectory(const std::string& option);

// What drawing an object's sample needs: the pixels it reads and the rows and
// columns it walks (a Times sample walks the Arial letter's).
struct SampleSource {
    PixelView pixels;
    int columns = 0;
    int rows = 0;
};
SampleSource SampleSourceOf(const ObjectImages& images, int object);

// Draws the object in the pose as the game shows it after a clearing in
// white: the whole view filled white, then every source pixel painted on it
// turned and scaled. The view is the sample, SampleSize x SampleSize.
void DrawSample(const SampleSource& source, Pose pose, MutablePixelView sample);
