#include "TeacherSets.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int PaperWidth = 240;
constexpr int PaperHeight = 200;
constexpr int Kinds = 6;

// Shape n: a polygon of 3 + n % 6 corners, stretched more for each higher n / 6,
// every other corner pulled in for the odd groups (stars).
QPolygonF ShapeOf(int n)
{
    const int corners = 3 + n % Kinds;
    const int group = n / Kinds;
    const double stretch = 1.0 + 0.3 * group;
    const bool star = group % 2 == 1;
    QPolygonF polygon;
    const int points = star ? 2 * corners : corners;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        const double radius = star && i % 2 == 1 ? 35.0 : 80.0;
        polygon << QPointF(PaperWidth / 2.0 + radius * std::cos(angle) / stretch * 1.2,
                           PaperHeight / 2.0 + radius * std::sin(angle) * 0.9);
    }
    return polygon;
}

// GIF's LZW codes start one bit wider than the colour indices; with 128
// colours they are 8 bits, one byte each. Each index is written as a code of
// its own, and a clear code comes before the code table would outgrow 8 bits.
constexpr int GifIndexBits = 7;
constexpr int GifColours = 1 << GifIndexBits;
constexpr char GifClearCode = char(GifColours);
constexpr char GifEndCode = char(GifColours + 1);
constexpr int GifIndicesPerClear = 126;
constexpr int GifSubBlockBytes = 255;

} // namespace

QImage ShapePicture(int n)
{
    QImage paper(PaperWidth, PaperHeight, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawPolygon(ShapeOf(n));
    return paper;
}

void WriteGreyGif(const std::string& path, const QImage& grey)
{
    const QImage levels = grey.convertToFormat(QImage::Format_Grayscale8);
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) { gif.append(char(value & 0xFF)).append(char(value >> 8)); };
    word(levels.width());
    word(levels.height());
    // A global colour table of 128 greys, 7 bits of colour resolution.
    gif.append(char(0x80 | (GifIndexBits - 1) << 4 | (GifIndexBits - 1))).append('\0').append('\0');
    for (int index = 0; index < GifColours; ++index)
        gif.append(QByteArray(3, char(index * 255 / (GifColours - 1))));
    gif.append(',');
    word(0);
    word(0);
    word(levels.width());
    word(levels.height());
    gif.append('\0').append(char(GifIndexBits));
    QByteArray codes;
    for (int y = 0; y < levels.height(); ++y)
        for (int x = 0; x < levels.width(); ++x) {
            if ((y * levels.width() + x) % GifIndicesPerClear == 0)
                codes.append(GifClearCode);
            codes.append(char(levels.constScanLine(y)[x] >> 1));
        }
    codes.append(GifEndCode);
    for (qsizetype start = 0; start < codes.size(); start += GifSubBlockBytes) {
        const QByteArray block = codes.mid(start, GifSubBlockBytes);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(gif);
}

std::string PathIn(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

void WriteShapePictures(const std::string& folder, int pictures)
{
    for (int n = 0; n < pictures; ++n) {
        char base[16];
        std::snprintf(base, sizeof base, "shape%02d", n);
        const QPolygonF shape = ShapeOf(n);
        if (n == 7) { // an SVG of the same polygon
            QString points;
            for (const QPointF& point : shape)
                points += QString("%1,%2 ").arg(point.x()).arg(point.y());
            QFile file(QString::fromStdString(PathIn(folder, std::string(base) + ".svg")));
            file.open(QIODevice::WriteOnly);
            file.write(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                               "<polygon points=\"%3\" fill=\"#203080\"/></svg>\n")
                           .arg(PaperWidth)
                           .arg(PaperHeight)
                           .arg(points)
                           .toUtf8());
            continue;
        }
        const QImage paper = ShapePicture(n);
        const char* format = n == 3 ? "jpg" : n == 11 ? "bmp" : "png";
        paper.save(QString::fromStdString(PathIn(folder, std::string(base) + "." + format)));
    }
}
