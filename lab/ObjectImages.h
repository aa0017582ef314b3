#pragma once
// The images of the 30 objects that one kind of sample needs, read from an
// image directory by the game's own loader, and the sample drawn from them.

#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "sample/SampleSource.h"
#include "platform/graphics/Graphics.h"

#include <array>
#include <memory>
#include <string>

// How reports name the mode.
const char* ModeTitle(ObjectMode mode);

struct ObjectImages {
    ObjectMode mode = ObjectMode::Pictures;
    // By kind and ObjectIndex, the images the mode uses: its UprightKind, the
    // candidates the computer compares a sample with (the pictures, or the
    // Arial letters in both letter modes), and its SampleSourceKind (the
    // Times letters in the Times mode). The others stay empty.
    std::array<std::array<std::unique_ptr<TBitmap>, ObjectCount>, ImageKindCount> byKind;

    const TBitmap& Of(ImageKind kind, int object) const { return *byKind[static_cast<int>(kind)][object]; }
    const TBitmap& Candidate(int object) const { return Of(UprightKind(mode), object); }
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

// What the object's sample is drawn from, as the game draws it in the mode.
SampleSource SampleSourceOf(const ObjectImages& images, int object);
