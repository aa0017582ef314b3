#pragma once

#include "ImageSetRendering.h"

#include <QImage>

// One overview picture of the whole image set for review and docs/playing.md:
// a block of 5 rows by 6 columns for each kind of file (pictures, Arial
// letters, Times letters), every image at its own size on a grey ground, so
// its white background and margins show, with its file name beneath it and,
// for a picture, the thing's Turkish name.
QImage MakeContactSheet(const std::vector<RenderedImage>& images);
// The same for any set, each picture labelled with the name of its object
// (names in ObjectIndex order).
QImage MakeContactSheet(const std::vector<RenderedImage>& images, const std::vector<QString>& names);
