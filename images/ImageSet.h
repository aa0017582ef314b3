#pragma once
// The image set as a value: the directory it was read from, what it says of
// itself, and the five images of each of the 30 objects. The game reads the
// three kinds that come from files, checks every image, and makes the two
// silhouettes from them; the lab reads only the kinds a mode needs. Once
// loaded, the game, its painter and the lab only read it.

#include "images/ImageFiles.h"
#include "images/Objects.h"
#include "images/SetCredits.h"
#include "platform/graphics/Bitmap.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

class ImageSet {
public:
    // The directory the images and the sounds are read from, ending in "/":
    // file names are appended to it directly.
    const std::string& Directory() const { return directory_; }

    // What the set says of itself (its SetCreditsFile), as LoadImageSet reads
    // it: the shipped set's credits when it has none. A set of some kinds
    // alone (LoadImageKinds) leaves them unread: the shipped set's.
    const SetCredits& Credits() const { return credits_; }

    // The image of a kind for an object, by its ObjectIndex or by its row and
    // column; the set must hold that kind.
    const TBitmap& Of(ImageKind kind, int objectIndex) const { return *images_[Index(kind)][objectIndex]; }
    const TBitmap& Of(ImageKind kind, int row, int column) const { return Of(kind, ObjectIndexOf(row, column)); }
    // The same image to change, for a set that is not yet shared (or a test
    // that damages its own).
    TBitmap& Of(ImageKind kind, int objectIndex) { return *images_[Index(kind)][objectIndex]; }
    TBitmap& Of(ImageKind kind, int row, int column) { return Of(kind, ObjectIndexOf(row, column)); }

    // Paints the shape pixels of the 60 silhouettes in the given colour.
    void MakeSilhouettes(TColor color);

private:
    friend ImageSet LoadImageSet(const std::string& directory);
    friend ImageSet LoadImageKinds(const std::string& directory, std::initializer_list<ImageKind> kinds);

    static constexpr std::size_t Index(ImageKind kind) { return static_cast<std::size_t>(kind); }
    std::unique_ptr<TBitmap>& Slot(ImageKind kind, int objectIndex) { return images_[Index(kind)][objectIndex]; }

    std::string directory_;
    SetCredits credits_;
    // By kind, then ObjectIndex; a kind not loaded has none.
    std::array<std::array<std::unique_ptr<TBitmap>, ObjectCount>, ImageKindCount> images_;
};

// Reads the whole set from the directory (ending in "/"): creates the 150
// images and loads the 90 files, column by column, then the set's credits.
// The first file that cannot be loaded, holds no shape pixel, or gives a
// sample without shape pixels in some pose, or a credits file that cannot be
// read, raises Exception naming it and stops the loading. The silhouettes are
// all white until MakeSilhouettes.
ImageSet LoadImageSet(const std::string& directory);

// Reads the images of the given kinds alone from the directory (ending in
// "/"), object by object in ObjectIndex order and the kinds of an object in
// the order given, each by LoadObjectImage and nothing more: the first that
// cannot be loaded raises its Exception.
ImageSet LoadImageKinds(const std::string& directory, std::initializer_list<ImageKind> kinds);

// Loads one object image and checks that it is 100 x 80; raises Exception
// naming the file otherwise, and when the file cannot be opened, is no valid
// bitmap, or there is no memory for it. Files of another depth are converted
// to 24 bits.
void LoadObjectImage(TBitmap& image, const std::string& fileName);
