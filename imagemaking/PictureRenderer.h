#pragma once

#include <QFont>
#include <QImage>

#include <string_view>

// The emoji font at the size of its own colour bitmaps, so that Qt draws a
// glyph unscaled and all scaling happens once, in RenderPicture.
QFont EmojiFont(const QString& family);

// Draws one colour emoji as an image-set picture: about PictureHeight pixels
// high (narrower when a wide thing would not fit between the margins),
// centred, on exact white. Throws std::runtime_error when the glyph draws
// nothing.
QImage RenderPicture(const QFont& emojiFont, std::u32string_view emoji);

// Fits any drawing (premultiplied ARGB, transparent where nothing is drawn)
// the way RenderPicture fits an emoji: its visible extent about
// PictureHeight pixels high, centred, laid on exact white. Throws
// std::runtime_error, naming the drawing by its description, when nothing
// of it shows.
QImage FitPicture(QImage drawing, const QString& description);

constexpr int PictureHeight = 70;
