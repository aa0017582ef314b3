#pragma once
// What an SVG picture refers to outside itself. Qt's SVG renderer draws an
// <image> from any file it names, and takes a style sheet from a file an
// xml-stylesheet instruction names: a teacher's SVG that refers to a local
// picture would draw that picture into the set, and into its contact sheet,
// though the teacher sent only the SVG. A picture of a set is drawn from what
// the SVG holds itself, and from nothing else.

#include <QByteArray>
#include <QString>

#include <optional>

// A reference out of the SVG: the line it stands on, and what it is, with
// what it names as the SVG writes it: "<image> refers to "../cat.png"".
struct SvgReference {
    qint64 line = 0;
    QString description;
};

// The first reference of the SVG's text to anything outside it: an href
// (xlink:href or href, of any element but a link <a>) that is neither a
// fragment of the SVG ("#id") nor a data: URI, a data: URI of an <image>
// that holds no picture Qt reads (Qt would then look for a file of that
// name), a url() of an attribute or a style that is not a fragment, a style's
// @import, an xml-stylesheet instruction, or an entity declared from a file
// (SYSTEM or PUBLIC). Nothing when the SVG draws from itself alone. Throws
// std::runtime_error, with the line and the XML reader's words, when the text
// is not XML that can be read through.
std::optional<SvgReference> FirstOutsideReference(const QByteArray& svg);
