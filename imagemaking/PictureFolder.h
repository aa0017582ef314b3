#pragma once
// A teacher's folder of pictures for a new image set: which files, in which
// order, and for each its letter and name when a list file gives them.

#include <QImage>
#include <QString>

#include <vector>

// The list file a picture folder may hold: one line per object, in
// ObjectIndex order: the file name, the letter and the name, separated by
// blanks (the name may hold blanks). Blank lines and lines starting with '#'
// are skipped.
inline constexpr const char* PictureListFile = "liste.txt";

struct FolderPicture {
    QString path;
    QString letter; // from the list file; empty without one
    QString name;   // from the list file, else the file name without its extension
};

// The endings of the picture files a folder is read for, in lower case: SVG,
// and each kind of picture Qt has a reader for here (PNG, JPEG, GIF and BMP
// always; WebP when Qt's extra image formats are installed, on Debian the
// package qt6-image-formats-plugins).
QStringList PictureFileEndings();

struct PictureFolder {
    std::vector<FolderPicture> pictures;
    // Without a list file: the folder's other files (hidden ones left out),
    // which are not read, by name.
    QStringList skipped;
};

// The pictures of the folder: those its list file names, or else every file
// with one of the PictureFileEndings, in any case, in file-name order. Only
// regular files are read. Throws std::runtime_error when the folder or its
// list cannot be read, or the list names a file that is missing or not a
// regular file.
PictureFolder PicturesOfFolder(const QString& folder);

// Reads a picture file as a drawing: premultiplied ARGB, transparent where
// nothing is drawn. An SVG is drawn over the part of its page that holds the
// drawing, about as large as an emoji glyph is before fitting. The paper
// around the drawing is taken away by one rule for every format: the
// transparent pixels of a picture with transparency, or the near-white ones
// of a picture without, that reach its border without crossing the drawing
// become transparent; what the drawing encloses, transparent or white,
// becomes part of its shape, laid on white. Throws std::runtime_error,
// naming the file, when it cannot be read, when the file does not hold its
// whole picture (cut short: see WhyPictureIsIncomplete), or when an SVG
// refers to anything outside itself (see FirstOutsideReference), which would
// be drawn into the set though it is no part of the picture.
QImage ReadPictureDrawing(const QString& path);

// The share of a drawing's pixels that are shape (covered at least half), 0
// to 1. A drawing whose shape covers nearly its whole frame (at least
// NearlyWholeFrame) is most likely paper taken for shape: a scan on cream,
// grey or noisy paper, which is not near enough to white to be taken away.
double ShapeShare(const QImage& drawing);
constexpr double NearlyWholeFrame = 0.9;
