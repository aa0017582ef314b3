#pragma once
// An image encoded in memory in a file format Qt writes, for the files the
// image making, the generator and the lab write.

#include <QByteArray>
#include <QImage>

// The bytes of the image in the format ("PNG", "BMP"); empty when Qt cannot
// encode it.
QByteArray EncodedImage(const QImage& image, const char* format);
