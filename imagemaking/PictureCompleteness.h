#pragma once
// Whether a picture file holds its whole picture. Qt reads a JPEG, GIF or
// BMP file that was cut short (a copy or a download broken off) without a
// word: the missing part comes out grey or black, and would become part of a
// silhouette. Each format's file is a chain of parts whose lengths it gives,
// ending in a mark of its end; a file that ends before the chain does, or
// whose chain breaks, does not hold its whole picture.

#include <QByteArrayView>

#include <optional>
#include <string>

// Why the bytes of a file in the format (as Qt's reader names it: "png",
// "jpeg", "gif", "bmp", "webp") do not hold the whole picture, or nothing
// when they do. A format without a chain of parts known here is taken as
// whole.
std::optional<std::string> WhyPictureIsIncomplete(QByteArrayView bytes, QByteArrayView format);
