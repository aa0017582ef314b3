#pragma once
// Reading an image file of any kind the lab measures: BMP files as the game
// reads them, PNG files laid on white.

#include "platform/graphics/Graphics.h"

#include <functional>
#include <memory>
#include <string>

// Reads a BMP file with the game's loader (any BMP, converted to 24 bits) or
// a PNG file, recognised by its signature. A PNG's transparent pixels are laid
// on white: a fully transparent pixel becomes background, a partly
// transparent one its blend with white. Both kinds are held to the loader's
// limits (MaxImagePixels pixels, MaxImageFileBytes bytes): a larger image is
// refused before its pixels are decoded. Raises WorkError naming the file when
// it cannot be read, and std::bad_alloc when there is no memory for it.
std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName);

// Runs read, which reads the file; every error it raises comes back as a
// WorkError naming the file.
void ReadNamingTheFile(const std::string& fileName, const std::function<void()>& read);
