#pragma once
// The images of the 30 objects that one mode's samples need, read from an
// image directory into an image set by the game's own loader.

#include "images/ImageSet.h"
#include "images/ObjectMode.h"

#include <string>

// How reports name the mode.
const char* ModeTitle(ObjectMode mode);

// The file a candidate image is read from, without the directory.
std::string CandidateFileName(ObjectMode mode, int object);

// Loads from the directory the images the mode uses, and only those: its
// UprightKind, the candidates the computer compares a sample with (the
// pictures, or the Arial letters in both letter modes), and its
// SampleSourceKind (the Times letters in the Times mode). Object by object,
// each object's candidate first, with the game's loader, which converts any
// BMP to 24 bits; the first file that cannot be read or is not 100 x 80
// raises a WorkError naming it.
ImageSet LoadModeImages(ObjectMode mode, const std::string& directory);

// The candidate the computer compares a sample with, of the mode's set.
const TBitmap& CandidateImage(const ImageSet& images, ObjectMode mode, int object);

// The directory given with --images, or else the game's lookup without its
// prompt: the working directory, then the installed image directory. A
// WorkError when the lookup finds neither.
std::string ChooseImageDirectory(const std::string& option);
