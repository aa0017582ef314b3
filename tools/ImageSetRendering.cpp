/*
 * Draws the image set in memory and turns it, with two synthesised sounds, into file bytes.
 * RenderImages walks each image kind and, within it, each object; it draws a picture from the
 * object's emoji after checking the emoji font covers them, or the object's letter in Arial or
 * Times, and checks each result before keeping it. Any failure throws std::runtime_error.
 * EncodeImageSet then encodes the kept images as 24-bit BMP and appends the two WAV files.
 */
#include "ImageSetRendering.h"

#include "BmpFile.h"
#include "ImageSetFonts.h"
#include "LetterRenderer.h"
#include "PictureRenderer.h"
#include "SoundSynthesis.h"
#include "WavFile.h"

#include "images/ImageFiles.h"
#include "images/Objects.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <stdexcept>

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Variation selectors only choose a presentation and have no glyph of their own, so they are
// skipped and not required.
bool IsVariationSelector(char32_t codePoint) { return codePoint >= 0xFE00 && codePoint <= 0xFE0F; }

void RequireGlyphs(const QFont& font, const ImageSetObject& object)
{
    const QFontMetrics metrics(font);
    for (const char32_t codePoint : object.emoji) {
        if (IsVariationSelector(codePoint) || metrics.inFontUcs4(codePoint))
            continue;
        // The code point is printed in hex, zero-padded to at least four digits: 0x263A gives
        // "263a".
        throw std::runtime_error(QString("font \"%1\" has no glyph U+%2 for \"%3\"")
                                     .arg(font.family())
                                     .arg(uint(codePoint), 4, 16, QChar('0'))
                                     .arg(Utf8(object.name))
                                     .toStdString());
    }
}

// Guards the two promises every image makes to the game: it has shape, and
// its margin is pure white.
void RequireShapeInsideMargin(const RenderedImage& rendered)
{
    bool hasShape = false;
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            // Any colour other than exact white counts as shape, including pale antialiasing.
            if (rendered.image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // With a margin of 2, shape is allowed only for x from 2 to 97 and y from 2 to 77.
            const bool inMargin = x < WhiteMargin || y < WhiteMargin || x >= ImageWidth - WhiteMargin ||
                                  y >= ImageHeight - WhiteMargin;
            if (inMargin)
                throw std::runtime_error(rendered.fileName + " reaches into its white margin");
            hasShape = true;
        }
    }
    if (!hasShape)
        throw std::runtime_error(rendered.fileName + " came out all white");
}

} // namespace

QStringList MissingFontFamilies()
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const FontFamily& required : RequiredFamilies) {
        // The family name must match exactly.
        if (!installed.contains(required.family))
            missing << QString("\"%1\" (Debian package %2)").arg(required.family, required.debianPackage);
    }
    return missing;
}

std::vector<RenderedImage> RenderImages()
{
    const QFont emojiFont = EmojiFont(EmojiFamily.family);
    std::vector<RenderedImage> images;
    for (const ImageKind kind : FileImageKinds) {
        for (int n = 0; n < ObjectCount; ++n) {
            const ImageSetObject& object = ImageSetObjects[std::size_t(n)];
            RenderedImage rendered{kind, n, ImageFileName(FilePrefixOf(kind), ObjectRowOf(n), ObjectColumnOf(n)), {}};
            if (kind == ImageKind::Picture) {
                RequireGlyphs(emojiFont, object);
                rendered.image = RenderPicture(emojiFont, object.emoji);
            } else {
                // Every letter kind other than ArialLetter is drawn in Times.
                const FontFamily& letterFamily = kind == ImageKind::ArialLetter ? ArialFamily : TimesFamily;
                rendered.image = RenderLetter(letterFamily.family, Utf8(object.letter));
            }
            // The check comes before the push, so a bad image throws and the partial list is
            // dropped.
            RequireShapeInsideMargin(rendered);
            images.push_back(std::move(rendered));
        }
    }
    return images;
}

std::vector<ImageSetFile> EncodeImageSet(const std::vector<RenderedImage>& images)
{
    std::vector<ImageSetFile> files;
    for (const RenderedImage& rendered : images)
        files.push_back({rendered.fileName, EncodeBmp24(rendered.image)});
    // The sounds follow the images, in the same order as the images were given.
    files.push_back({std::string(RightDropSoundFile), EncodeWav(SynthesiseRightDropChime())});
    files.push_back({std::string(WrongDropSoundFile), EncodeWav(SynthesiseWrongDropBuzz())});
    return files;
}
