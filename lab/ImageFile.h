#pragma once
// Reading an image file of any kind the lab measures: BMP files as the game
// reads them, PNG files laid on white.

#include "platform/graphics/Graphics.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Reads a BMP file with the game's loader (any BMP, converted to 24 bits) or
// a PNG file, recognised by its signature. A PNG's transparent pixels are laid
// on white: a fully transparent pixel becomes background, a partly
// transparent one its blend with white. Both kinds are held to the loader's
// limits (MaxImagePixels pixels, MaxImageFileBytes bytes): a larger image is
// refused before its pixels are decoded. Raises WorkError naming the file when
// it cannot be read, and std::bad_alloc when there is no memory for it.
std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName);

// The same for the bytes of such a file, already read; name is the file's
// name in the messages.
std::unique_ptr<TBitmap> DecodeImageFile(std::span<const std::uint8_t> bytes, const std::string& name);
