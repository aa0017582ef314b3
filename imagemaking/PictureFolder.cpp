#include "PictureFolder.h"

#include "CompositeOnWhite.h"
#include "FloodFill.h"
#include "PictureCompleteness.h"
#include "PictureRenderer.h"
#include "PixelBounds.h"
#include "QtText.h"
#include "SvgReferences.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <optional>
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

// An SVG is drawn with its longer side this long: eight times the height a
// picture is fitted to, so that fitting it smooths the edges from enough
// pixels to find how much of each pixel the drawing covers, as it does for a
// picture exported large.
constexpr int SvgDrawingSide = 8 * PictureHeight;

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

// The part of the drawing that shows on white: its pixels that, laid on
// white, are not exactly white. A white page drawn behind the drawing does
// not count, nor does a transparent one.
QRect ShowingBounds(const QImage& drawing)
{
    return BoundsOfPixels(drawing, [](QRgb pixel) {
        const int uncovered = 255 - qAlpha(pixel);
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) + uncovered < 255;
    });
}

// The area of the SVG's page, in its own units, drawn with its longer side
// SvgDrawingSide pixels long.
QImage DrawSvgArea(QSvgRenderer& renderer, const QRectF& area)
{
    QSizeF size = area.size();
    size.scale(SvgDrawingSide, SvgDrawingSide, Qt::KeepAspectRatio);
    QImage drawing(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())),
                   QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    renderer.setViewBox(area);
    QPainter painter(&drawing);
    renderer.render(&painter);
    return drawing;
}

// An SVG is drawn over the part of its page that holds the drawing, so that
// a small drawing on a large page is drawn as large as any other before it
// is fitted, not enlarged from a few pixels. The page is drawn first; then,
// a few times at most, the part that shows anything, a pixel wider on each
// side so that no edge is cut, until the drawing fills its picture.
QImage ReadSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the SVG file " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // What is looked through is what is drawn: the bytes are read once.
    const QByteArray svg = file.readAll();
    std::optional<SvgReference> outside;
    try {
        outside = FirstOutsideReference(svg);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the SVG file " + path.toStdString() + " (" + error.what() + ")");
    }
    if (outside)
        throw std::runtime_error(path.toStdString() + ", line " + std::to_string(outside->line) + ": " +
                                 outside->description.toStdString() +
                                 ", outside the SVG; a picture is drawn only from what its SVG holds itself "
                                 "(pictures embedded as data: URIs): embed what it needs, or export the drawing "
                                 "as PNG");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw std::runtime_error("cannot read the SVG file " + path.toStdString());
    QRectF area = renderer.viewBoxF();
    if (area.isEmpty())
        area = QRectF(QPointF(0, 0), renderer.defaultSize());
    if (area.isEmpty())
        throw std::runtime_error("the SVG file " + path.toStdString() + " has no size");
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    constexpr int Passes = 4;
    constexpr int EdgePixels = 1;
    QImage drawing = DrawSvgArea(renderer, area);
    for (int pass = 1; pass < Passes; ++pass) {
        const QRect shows = ShowingBounds(drawing);
        if (shows.isEmpty())
            break;
        const QRect wider = shows.adjusted(-EdgePixels, -EdgePixels, EdgePixels, EdgePixels);
        if (wider.contains(drawing.rect()))
            break;
        const double unitsPerPixelX = area.width() / drawing.width();
        const double unitsPerPixelY = area.height() / drawing.height();
        area = QRectF(area.left() + wider.left() * unitsPerPixelX, area.top() + wider.top() * unitsPerPixelY,
                      wider.width() * unitsPerPixelX, wider.height() * unitsPerPixelY);
        drawing = DrawSvgArea(renderer, area);
    }
    return drawing;
}

// A picture of pixels, from a file that holds the whole picture: Qt's
// readers draw what a file cut short lacks in grey or black.
QImage ReadRasterPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the picture " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // The bytes that are decoded are the bytes that are checked, mapped
    // rather than copied: a photograph may take tens of megabytes.
    QByteArray bytes;
    if (const uchar* mapped = file.map(0, file.size()))
        bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size()));
    else
        bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format(); // known before the reading, and no longer after it
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error("cannot read the picture " + path.toStdString() + ": " +
                                 reader.errorString().toStdString());
    if (const std::optional<std::string> fault = WhyPictureIsIncomplete(bytes, format))
        throw std::runtime_error(path.toStdString() + ": not a whole " + format.toUpper().toStdString() +
                                 " picture: " + *fault);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool HasTransparency(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < MinimumShapeAlpha)
                return true;
    return false;
}

bool IsNearWhite(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 255 - NearWhiteTolerance;
}

// The one rule for the silhouette of a picture, whatever its format: the
// paper is what lies around the drawing, reached from the picture's border
// without crossing the drawing, and it is taken away; all that the drawing
// encloses belongs to the shape, whether it was drawn transparent (the empty
// face of a clock in an SVG or a PNG) or white (the same face in a JPEG or a
// scan). In a picture with transparency, the paper is its transparent
// pixels; in one without, its near-white ones.
void TakeAwayPaper(QImage& drawing)
{
    const int width = drawing.width();
    const int height = drawing.height();
    const bool transparent = HasTransparency(drawing);
    const auto paperLike = [&](int x, int y) {
        const QRgb pixel = drawing.pixel(x, y);
        return transparent ? qAlpha(pixel) < MinimumShapeAlpha : IsNearWhite(pixel);
    };
    std::vector<QPoint> border;
    for (int x = 0; x < width; ++x)
        border.insert(border.end(), {QPoint(x, 0), QPoint(x, height - 1)});
    for (int y = 0; y < height; ++y)
        border.insert(border.end(), {QPoint(0, y), QPoint(width - 1, y)});
    std::vector<bool> paper(std::size_t(width) * std::size_t(height), false);
    FloodFill(
        width, height, paper, border, paperLike, [&](int x, int y) { drawing.setPixel(x, y, qRgba(0, 0, 0, 0)); },
        Neighbours::Four);
    // What the drawing encloses and leaves uncovered is laid on white.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(drawing.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            if (paper[std::size_t(y) * std::size_t(width) + std::size_t(x)] || qAlpha(pixel) >= MinimumShapeAlpha)
                continue;
            const int uncovered = 255 - qAlpha(pixel);
            row[x] = qRgba(qRed(pixel) + uncovered, qGreen(pixel) + uncovered, qBlue(pixel) + uncovered, 255);
        }
    }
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
    QImage drawing;
    if (path.endsWith(SvgEnding, Qt::CaseInsensitive)) {
        drawing = ReadSvg(path);
    } else {
        drawing = ReadRasterPicture(path);
    }
    TakeAwayPaper(drawing);
    return drawing;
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
