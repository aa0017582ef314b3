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

// What one object of a set is drawn from: its letter, the name of its
// thing, and its picture, either a colour emoji or a drawing of its own.
struct ObjectDrawing {
    QString letter;
    QString name;
    std::u32string emoji; // drawn from the emoji font when picture is null
    QImage picture;       // premultiplied ARGB, transparent where nothing is drawn
    QString pictureSource; // how messages name the picture (its file)
};

// A whole set: the 30 objects in ObjectIndex order and the two letter
// families (the Arial and the Times role).
struct ImageSetContent {
    std::vector<ObjectDrawing> objects;
    QString sansFamily;
    QString serifFamily;
};

// The shipped set: the table of objects, their emoji, the Liberation fonts.
ImageSetContent ShippedContent();

// One letter of a set, drawn in the family as RenderImages draws it. Throws
// std::runtime_error when the family is not installed or has no glyph for a
// character of the letter, naming both: no other font draws it in secret.
QImage RenderSetLetter(const QString& family, const QString& letter);

// The 90 images, pictures first, then Arial letters, then Times letters, each
// in ObjectIndex order. Throws std::runtime_error when a font lacks a glyph
// (naming the character and the font), an image comes out empty or touching
// its margin, or two objects come out as identical images (naming the files,
// emoji or letters they were drawn from).
std::vector<RenderedImage> RenderImages(const ImageSetContent& content);
std::vector<RenderedImage> RenderImages();

// The 90 BMP files and the two WAV files, ready to be written.
std::vector<ImageSetFile> EncodeImageSet(const std::vector<RenderedImage>& images);
