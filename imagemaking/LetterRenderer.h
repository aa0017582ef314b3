#pragma once

#include <QImage>
#include <QString>

// Draws one upper-case letter, black, centred on exact white. Its capital
// height is LetterCapHeight pixels; a letter whose marks (Ç, Ğ, Ş, ...) would
// reach into the white margin is drawn smaller until it fits.
QImage RenderLetter(const QString& family, const QString& letter);

constexpr int LetterCapHeight = 64;
