#pragma once
// Draws the whole image set in memory: the check for the fonts it needs, the
// 90 images, and the encoding of images and sounds as the 92 shipped files.

#include "images/ImageFiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

struct RenderedImage {
    ImageKind kind; // one of FileImageKinds
    int objectIndex;
    std::string fileName;
    QImage image; // ImageWidth x ImageHeight, RGB
};

struct ImageSetFile {
    std::string fileName;
    QByteArray bytes;
};

// A required font family that is not installed, with the Debian package that
// provides it; empty when all are there.
QStringList MissingFontFamilies();

// The 90 images, pictures first, then Arial letters, then Times letters, each
// in ObjectIndex order. Throws std::runtime_error when the emoji font lacks a
// glyph or an image comes out empty or touching its margin.
std::vector<RenderedImage> RenderImages();

// The 90 BMP files and the two WAV files, ready to be written.
std::vector<ImageSetFile> EncodeImageSet(const std::vector<RenderedImage>& images);
