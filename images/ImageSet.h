#pragma once
// The image set: the five images of each of the 30 objects. Three are read
// from BMP files in the image directory; the two silhouettes are made from
// them at start-up. After start-up nothing changes them.

#include "images/Objects.h"
#include "platform/Graphics.h"

#include <memory>
#include <string>

enum class ImageKind { Picture, PictureSilhouette, ArialLetter, ArialSilhouette, TimesLetter };
constexpr int ImageKindCount = 5;

// One table per kind, indexed [row][column] like the objects.
extern std::unique_ptr<TBitmap> ImageSet[ImageKindCount][ObjectRows][ObjectColumns];

inline TBitmap& ImageOf(ImageKind kind, int row, int column)
{
    return *ImageSet[static_cast<int>(kind)][row][column];
}

// The directory the images and sounds are read from: "." until
// ResolveImageDirectory, then ending in "/".
extern std::string ImageDirectory;

// Where the installed image set lives, found from the running program's own
// place (<data directory>/quelvara/images); looked at when the working
// directory holds none.
extern std::string FallbackImageDirectory;

// Finds the image directory: the working directory, then the installed one,
// then asks the user.
void ResolveImageDirectory();

// The same lookup without asking: the directory (without a final "/") that
// holds the image set, or an empty text when neither does.
std::string FindImageDirectory();

// Loads one object image and checks that it is 100 x 80; raises Exception
// naming the file otherwise. Files of another depth are converted to 24 bits.
void LoadObjectImage(TBitmap& image, const std::string& fileName);

// Creates the 150 images and loads the 90 files, column by column; the first
// file that cannot be loaded raises Exception and stops the loading.
void LoadImageSet();

// Paints the shape pixels of the 60 silhouettes in the given colour.
void MakeSilhouettes(TColor color);

// The file of one image: "resim_", "arial_" or "times_", row, "_", column.
std::string ImageFileName(const char* prefix, int row, int column);

// The file name prefix of a kind read from files: "resim_", "arial_" or
// "times_"; nullptr for the silhouettes, which are made.
const char* FilePrefixOf(ImageKind kind);

// Which image each use of an object takes, by the object type (letterMode)
// and the typeface chosen for letter samples (useArial).
// The sample is drawn from, and the object dragged is, the picture or the
// chosen letter:
ImageKind SampleSourceKind(bool letterMode, bool useArial);
// The image placed in a cell, the one whose size a sample walks, and the
// candidate the computer compares with are the picture or the Arial letter:
ImageKind UprightKind(bool letterMode);
// The drop test measures the picture or the Times letter:
ImageKind BoundsKind(bool letterMode);
