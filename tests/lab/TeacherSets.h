#pragma once
// The inputs a teacher gives make-set, made in the test: a folder of 30
// simple drawn shapes and a string of 30 Cyrillic capitals.

#include <QImage>

#include <string>

// 30 distinct capitals that Liberation Sans and Liberation Serif both have.
inline const std::string CyrillicCapitals = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭ";

// Draws 30 distinct filled shapes into the folder as picture files, in
// file-name order, black on opaque white paper; one of them is a JPEG, one a
// BMP and one an SVG, the others PNG. pictures limits how many are written.
void WriteShapePictures(const std::string& folder, int pictures = 30);

// The picture of shape n as WriteShapePictures draws it, in grey.
QImage ShapePicture(int n);

// Writes the grey image, its levels halved to 128, as a GIF, which Qt reads
// but does not write.
void WriteGreyGif(const std::string& path, const QImage& grey);

// The folder plus "/" plus the name.
std::string PathIn(const std::string& folder, const std::string& name);
