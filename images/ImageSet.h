#pragma once
// The image set: the five images of each of the 30 objects. Three are read
// from BMP files in the image directory; the two silhouettes are made from
// them at start-up. After start-up nothing changes them.

#include "images/ImageFiles.h"
#include "images/Objects.h"
#include "images/SetCredits.h"
#include "platform/graphics/Bitmap.h"

#include <exception>
#include <memory>
#include <string>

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

// Whether the directory holds the image set: its MarkerFile is there.
bool HoldsImageSet(const std::string& directory);

// The lookup without asking: the working directory, then the installed one.
// Gives the directory (without a final "/") that holds the image set, or an
// empty text when neither does.
std::string FindImageDirectory();

// Loads one object image and checks that it is 100 x 80; raises Exception
// naming the file otherwise, and when the file cannot be opened, is no valid
// bitmap, or there is no memory for it. Files of another depth are converted
// to 24 bits.
void LoadObjectImage(TBitmap& image, const std::string& fileName);

// What the set in ImageDirectory says of itself (its SetCreditsFile), read
// by LoadImageSet: the shipped set's credits when it has none.
extern SetCredits LoadedSetCredits;

// Creates the 150 images and loads the 90 files, column by column, then the
// set's credits; the first file that cannot be loaded, holds no shape pixel,
// or gives a sample without shape pixels in some pose, or a credits file that
// cannot be read, raises Exception naming it and stops the loading.
void LoadImageSet();

// Paints the shape pixels of the 60 silhouettes in the given colour.
void MakeSilhouettes(TColor color);
