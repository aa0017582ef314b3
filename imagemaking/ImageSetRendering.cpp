/*
 * Draws every object's picture and its two letters as fixed-size images, checks each image and
 * then the whole set, and encodes the images and the sounds as files. RenderImages loops over
 * FileImageKinds on the outside and over objects on the inside, so images come out grouped by
 * kind. Each image is checked for shape and for a white margin as soon as it is drawn. The check
 * that no two images are alike runs once, after all are drawn. EncodeImageSet takes that list and
 * adds the two synthesised sounds after the images.
 */
#include "ImageSetRendering.h"

#include "BmpFile.h"
#include "ImageSetFonts.h"
#include "LetterRenderer.h"
#include "PictureRenderer.h"
#include "SoundSynthesis.h"
#include "WavFile.h"

#include "QtText.h"

#include "images/ImageFiles.h"
#include "images/Objects.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include <optional>

#include <stdexcept>

namespace {

// These code points only choose how the preceding character is presented, so RequireGlyphs does
// not ask the emoji font for a glyph of their own.
bool IsVariationSelector(char32_t codePoint) { return codePoint >= 0xFE00 && codePoint <= 0xFE0F; }

// Throws at the first code point of the object's emoji that is neither a variation selector nor in
// the font. The message gives the code point in hex, zero-padded to at least four digits.
void RequireGlyphs(const QFont& font, const ObjectDrawing& object)
{
    const QFontMetrics metrics(font);
    for (const char32_t codePoint : object.emoji) {
        if (IsVariationSelector(codePoint) || metrics.inFontUcs4(codePoint))
            continue;
        throw std::runtime_error(QString("font \"%1\" has no glyph U+%2 for \"%3\"")
                                     .arg(font.family())
                                     .arg(uint(codePoint), 4, 16, QChar('0'))
                                     .arg(object.name)
                                     .toStdString());
    }
}

// A letter is drawn from its own family only: a family that is not
// installed, or one without a glyph for each of the letter's characters,
// would let the font system draw it silently from another font.
void RequireLetterGlyphs(const QString& family, const QString& letter)
{
    if (!QFontDatabase::families().contains(family))
        throw std::runtime_error(QString("font family \"%1\" is not installed").arg(family).toStdString());
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    // The raw font is the font actually resolved for the request, so comparing its family name
    // with the requested one catches a substitute family.
    const QRawFont raw = QRawFont::fromFont(font);
    // Every code point of the letter must pass: a letter of two characters needs a glyph for both.
    for (const char32_t codePoint : letter.toUcs4()) {
        if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(codePoint))
            continue;
        throw std::runtime_error(QString("font \"%1\" has no glyph for \"%2\" (U+%3)")
                                     .arg(family, QString::fromUcs4(&codePoint, 1))
                                     .arg(QString::number(uint(codePoint), 16).toUpper().rightJustified(4, '0'))
                                     .toStdString());
    }
}

// Any kind other than Picture and ArialLetter is named as serif letters. The name is used only in
// the identical-images message.
const char* KindName(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Picture:
        return "pictures";
    case ImageKind::ArialLetter:
        return "sans-serif letters";
    default:
        return "serif letters";
    }
}

// What an image was drawn from, as its maker knows it: the picture's file,
// the emoji of the thing, or the letter.
QString DrawnFrom(const RenderedImage& rendered, const ObjectDrawing& object)
{
    // Letters are named by their text. A picture with its own drawing is named by its source, and
    // any other picture by the thing's name.
    if (rendered.kind != ImageKind::Picture)
        return "\"" + object.letter + "\"";
    if (!object.picture.isNull())
        return object.pictureSource;
    return "the emoji of \"" + object.name + "\"";
}

// Two objects the game cannot tell apart by any pixel would make a set no
// one can play. The message names what the two were drawn from, which the
// maker can change.
void RequireDistinctImages(const std::vector<RenderedImage>& images, const ImageSetContent& content)
{
    // Each pair is compared once (a < b), and only within one kind, so an object's picture is
    // never compared with a letter. QImage equality compares pixels.
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            if (images[a].kind == images[b].kind && images[a].image == images[b].image)
                throw std::runtime_error(
                    QString("objects %1 and %2 have identical %3: %4 and %5 come out as the same image")
                        .arg(images[a].objectIndex)
                        .arg(images[b].objectIndex)
                        .arg(KindName(images[a].kind))
                        .arg(DrawnFrom(images[a], content.objects[std::size_t(images[a].objectIndex)]),
                             DrawnFrom(images[b], content.objects[std::size_t(images[b].objectIndex)]))
                        .toStdString());
}

// Guards the two promises every image makes to the game: it has shape, and
// its margin is pure white.
void RequireShapeInsideMargin(const RenderedImage& rendered, const ObjectDrawing& object)
{
    bool hasShape = false;
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            // Only exact white counts as background: an antialiased, near-white edge pixel is
            // shape, and it throws if it lies in the margin.
            if (rendered.image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // The margin is a band WhiteMargin pixels wide along all four edges; any non-white
            // pixel there throws at once.
            const bool inMargin = x < WhiteMargin || y < WhiteMargin || x >= ImageWidth - WhiteMargin ||
                                  y >= ImageHeight - WhiteMargin;
            if (inMargin)
                throw std::runtime_error(rendered.fileName + " reaches into its white margin");
            hasShape = true;
        }
    }
    // The message names the picture's source when the object has its own picture, the thing's name
    // for an emoji picture, and the letter for a letter image.
    if (!hasShape)
        throw std::runtime_error(rendered.fileName + " came out all white: no shape pixel in " +
                                 (rendered.kind == ImageKind::Picture && !object.picture.isNull()
                                      ? object.pictureSource
                                      : "\"" + (rendered.kind == ImageKind::Picture ? object.name : object.letter) +
                                            "\"")
                                     .toStdString());
}

} // namespace

// Only family names are checked against the installed list. Glyph coverage is checked later, by
// RequireGlyphs and RequireLetterGlyphs, while drawing.
QStringList MissingFontFamilies()
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const FontFamily& required : RequiredFamilies) {
        if (!installed.contains(required.family))
            missing << QString("\"%1\" (Debian package %2)").arg(required.family, required.debianPackage);
    }
    return missing;
}

QImage RenderSetLetter(const QString& family, const QString& letter)
{
    // The glyph check runs first, so RenderLetter never draws the letter from a substituted font.
    RequireLetterGlyphs(family, letter);
    return RenderLetter(family, letter);
}

ImageSetContent ShippedContent()
{
    // Pictures are left null, so every shipped picture is drawn from its emoji.
    ImageSetContent content{{}, ArialFamily.family, TimesFamily.family};
    for (const ImageSetObject& object : ImageSetObjects)
        content.objects.push_back({QtText(object.letter), QtText(object.name), std::u32string(object.emoji), {}, {}});
    return content;
}

std::vector<RenderedImage> RenderImages(const ImageSetContent& content)
{
    // Exactly ObjectCount objects are needed, because each file name is derived from the object's
    // index through its row and column.
    if (int(content.objects.size()) != ObjectCount)
        throw std::runtime_error("an image set needs " + std::to_string(ObjectCount) + " objects, not " +
                                 std::to_string(content.objects.size()));
    // The emoji font is built only when some object lacks its own picture, and then reused for
    // every later one.
    std::optional<QFont> emojiFont;
    std::vector<RenderedImage> images;
    for (const ImageKind kind : FileImageKinds) {
        for (int n = 0; n < ObjectCount; ++n) {
            const ObjectDrawing& object = content.objects[std::size_t(n)];
            // The image starts empty and is filled by one of the three branches below.
            RenderedImage rendered{kind, n, ImageFileName(FilePrefixOf(kind), ObjectRowOf(n), ObjectColumnOf(n)), {}};
            if (kind == ImageKind::Picture && !object.picture.isNull()) {
                rendered.image = FitPicture(object.picture, object.pictureSource);
            } else if (kind == ImageKind::Picture) {
                if (!emojiFont)
                    emojiFont = EmojiFont(EmojiFamily.family);
                RequireGlyphs(*emojiFont, object);
                rendered.image = RenderPicture(*emojiFont, object.emoji);
            } else {
                const QString& family = kind == ImageKind::ArialLetter ? content.sansFamily : content.serifFamily;
                rendered.image = RenderSetLetter(family, object.letter);
            }
            // Checked before the image is added, so a failing image stops the whole set.
            RequireShapeInsideMargin(rendered, object);
            images.push_back(std::move(rendered));
        }
    }
    // Runs only once all images exist, because it compares them pair by pair.
    RequireDistinctImages(images, content);
    return images;
}

std::vector<RenderedImage> RenderImages()
{
    return RenderImages(ShippedContent());
}

std::vector<ImageSetFile> EncodeImageSet(const std::vector<RenderedImage>& images)
{
    std::vector<ImageSetFile> files;
    for (const RenderedImage& rendered : images)
        files.push_back({rendered.fileName, EncodeBmp24(rendered.image)});
    files.push_back({std::string(RightDropSoundFile), EncodeWav(SynthesiseRightDropChime())});
    files.push_back({std::string(WrongDropSoundFile), EncodeWav(SynthesiseWrongDropBuzz())});
    return files;
}
