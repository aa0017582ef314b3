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
// transparent one its blend with white. Raises WorkError naming the file when
// it cannot be read, and std::bad_alloc when there is no memory for it.
std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName);

// Runs read with a name under which Qt opens the file, whatever bytes its
// own name holds (Qt takes every name as UTF-8; the file system takes any
// bytes). Every error it raises comes back as a WorkError naming the file.
void ReadUnderOpenableName(const std::string& fileName, const std::function<void(const std::string&)>& read);
