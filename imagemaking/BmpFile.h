#pragma once

#include <QByteArray>
#include <QImage>

// Encodes an image as an uncompressed Windows BMP with 24 bits per pixel
// (BITMAPINFOHEADER, rows stored bottom-up, each row padded to 4 bytes).
// Written byte by byte so the file carries nothing but the pixels: no
// colour profile, no resolution guess, the same bytes on every run.
QByteArray EncodeBmp24(const QImage& image);
