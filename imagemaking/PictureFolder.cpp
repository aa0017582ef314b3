#include "PictureFolder.h"

#include "CompositeOnWhite.h"
#include "FloodFill.h"
#include "QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The endings of pictures Qt may read, with the name of the reader each
// needs; SVG is drawn by Qt's SVG module instead.
struct RasterEnding {
    const char* ending;
    const char* reader;
};
constexpr RasterEnding RasterEndings[] = {
    {".png", "png"}, {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".gif", "gif"}, {".webp", "webp"}, {".bmp", "bmp"},
};
constexpr const char* SvgEnding = ".svg";

// An SVG is drawn with its longer side this long, about the size of the
// emoji glyphs the shipped pictures are fitted from.
constexpr int SvgDrawingSide = 218;

// Only regular files are read: reading a named pipe or a device could wait
// for ever.
std::string NotARegularFile(const QString& path)
{
    return path.toStdString() + ": not a regular file";
}

// The list's text: UTF-8, or UTF-16 or UTF-32 as a byte order mark at its
// start says (as text editors save it). Bytes that are not such text would
// become letters and names no one wrote: the first line that holds them is
// named.
QString ListText(const QByteArray& bytes, const std::string& listName)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line)
        if (!IsUtf8(std::string_view(lines[line].constData(), std::size_t(lines[line].size()))))
            throw std::runtime_error(listName + ", line " + std::to_string(line + 1) + ": not UTF-8 text");
    throw std::runtime_error(listName + ": not UTF-8 text");
}

std::vector<FolderPicture> PicturesOfList(const QDir& folder)
{
    QFile list(folder.filePath(PictureListFile));
    if (!list.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + list.fileName().toStdString());
    const QStringList lines = ListText(list.readAll(), list.fileName().toStdString()).split('\n');
    std::vector<FolderPicture> pictures;
    int lineNumber = 0;
    const auto lineError = [&](const std::string& what) {
        return std::runtime_error(list.fileName().toStdString() + ", line " + std::to_string(lineNumber) + ": " + what);
    };
    for (const QString& text : lines) {
        const QString line = text.trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(QRegularExpression("\\s+"));
        if (fields.size() < 3)
            throw lineError("expected a file name, a letter and a name");
        const QString path = folder.filePath(fields[0]);
        const QFileInfo file(path);
        if (!file.exists())
            throw lineError("no file " + path.toStdString());
        if (!file.isFile())
            throw lineError(NotARegularFile(path));
        pictures.push_back({path, fields[1], fields.mid(2).join(' ')});
    }
    return pictures;
}

QImage ReadSvg(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        throw std::runtime_error("cannot read the SVG file " + path.toStdString());
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty())
        size = renderer.viewBoxF().size();
    if (size.isEmpty())
        throw std::runtime_error("the SVG file " + path.toStdString() + " has no size");
    size.scale(SvgDrawingSide, SvgDrawingSide, Qt::KeepAspectRatio);
    QImage drawing(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())),
                   QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    renderer.render(&painter);
    return drawing;
}

bool HasTransparency(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < MinimumShapeAlpha)
                return true;
    return false;
}

bool IsPaper(QRgb pixel)
{
    return qAlpha(pixel) < MinimumShapeAlpha ||
           std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 255 - NearWhiteTolerance;
}

// Makes the near-white pixels that connect to the border transparent: the
// paper around a drawing that has no transparency of its own.
void TakeAwayPaper(QImage& drawing)
{
    const int width = drawing.width();
    const int height = drawing.height();
    std::vector<QPoint> border;
    for (int x = 0; x < width; ++x)
        border.insert(border.end(), {QPoint(x, 0), QPoint(x, height - 1)});
    for (int y = 0; y < height; ++y)
        border.insert(border.end(), {QPoint(0, y), QPoint(width - 1, y)});
    std::vector<bool> seen(std::size_t(width) * std::size_t(height), false);
    FloodFill(
        width, height, seen, border, [&](int x, int y) { return IsPaper(drawing.pixel(x, y)); },
        [&](int x, int y) { drawing.setPixel(x, y, qRgba(0, 0, 0, 0)); });
}

} // namespace

QStringList PictureFileEndings()
{
    const QList<QByteArray> readers = QImageReader::supportedImageFormats();
    QStringList endings;
    for (const RasterEnding& raster : RasterEndings)
        if (readers.contains(raster.reader))
            endings << raster.ending;
    return endings << SvgEnding;
}

PictureFolder PicturesOfFolder(const QString& folderPath)
{
    const QDir folder(folderPath);
    if (!folder.exists())
        throw std::runtime_error("no picture folder " + folderPath.toStdString());
    const QFileInfo list(folder.filePath(PictureListFile));
    if (list.exists()) {
        if (!list.isFile())
            throw std::runtime_error(NotARegularFile(list.filePath()));
        return {PicturesOfList(folder), {}};
    }
    const QStringList endings = PictureFileEndings();
    PictureFolder contents;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const bool picture = std::any_of(endings.begin(), endings.end(), [&](const QString& ending) {
            return file.endsWith(ending, Qt::CaseInsensitive);
        });
        if (picture && QFileInfo(folder.filePath(file)).isReadable())
            contents.pictures.push_back({folder.filePath(file), {}, QFileInfo(file).completeBaseName()});
        else
            contents.skipped << file;
    }
    return contents;
}

QImage ReadPictureDrawing(const QString& path)
{
    if (path.endsWith(SvgEnding, Qt::CaseInsensitive))
        return ReadSvg(path);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read the picture " + path.toStdString() + ": " + reader.errorString().toStdString());
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!HasTransparency(image))
        TakeAwayPaper(image);
    return image;
}

double ShapeShare(const QImage& drawing)
{
    const qsizetype pixels = qsizetype(drawing.width()) * drawing.height();
    if (pixels == 0)
        return 0;
    qsizetype shape = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            shape += qAlpha(drawing.pixel(x, y)) >= MinimumShapeAlpha;
    return double(shape) / double(pixels);
}
