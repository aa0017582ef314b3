#include "ImageSetRendering.h"

#include "BmpFile.h"
#include "ImageSetFonts.h"
#include "ImageSetLayout.h"
#include "ImageSetObjects.h"
#include "LetterRenderer.h"
#include "PictureRenderer.h"
#include "SoundSynthesis.h"
#include "WavFile.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <stdexcept>

namespace {

std::string_view FilePrefix(ImageFileKind kind)
{
    switch (kind) {
    case ImageFileKind::Picture:
        return ImageSetLayout::PicturePrefix;
    case ImageFileKind::ArialLetter:
        return ImageSetLayout::ArialLetterPrefix;
    case ImageFileKind::TimesLetter:
        break;
    }
    return ImageSetLayout::TimesLetterPrefix;
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool IsVariationSelector(char32_t codePoint) { return codePoint >= 0xFE00 && codePoint <= 0xFE0F; }

void RequireGlyphs(const QFont& font, const ImageSetObject& object)
{
    const QFontMetrics metrics(font);
    for (const char32_t codePoint : object.emoji) {
        if (IsVariationSelector(codePoint) || metrics.inFontUcs4(codePoint))
            continue;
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
    using namespace ImageSetLayout;
    bool hasShape = false;
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            if (rendered.image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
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
        if (!installed.contains(required.family))
            missing << QString("\"%1\" (Debian package %2)").arg(required.family, required.debianPackage);
    }
    return missing;
}

std::vector<RenderedImage> RenderImages()
{
    using namespace ImageSetLayout;
    const QFont emojiFont = EmojiFont(EmojiFamily.family);
    std::vector<RenderedImage> images;
    for (const ImageFileKind kind : {ImageFileKind::Picture, ImageFileKind::ArialLetter, ImageFileKind::TimesLetter}) {
        for (int n = 0; n < ObjectCount; ++n) {
            const ImageSetObject& object = ImageSetObjects[std::size_t(n)];
            RenderedImage rendered{kind, n, ImageFileName(FilePrefix(kind), ObjectRow(n), ObjectColumn(n)), {}};
            if (kind == ImageFileKind::Picture) {
                RequireGlyphs(emojiFont, object);
                rendered.image = RenderPicture(emojiFont, object.emoji);
            } else {
                const FontFamily& letterFamily = kind == ImageFileKind::ArialLetter ? ArialFamily : TimesFamily;
                rendered.image = RenderLetter(letterFamily.family, Utf8(object.letter));
            }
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
    files.push_back({std::string(ImageSetLayout::RightDropSoundFile), EncodeWav(SynthesiseRightDropChime())});
    files.push_back({std::string(ImageSetLayout::WrongDropSoundFile), EncodeWav(SynthesiseWrongDropBuzz())});
    return files;
}
