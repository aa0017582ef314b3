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

} // namespace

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
        QImage paper(PaperWidth, PaperHeight, QImage::Format_RGB32);
        paper.fill(Qt::white);
        {
            QPainter painter(&paper);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(20, 20, 20));
            painter.drawPolygon(shape);
        }
        const char* format = n == 3 ? "jpg" : n == 11 ? "bmp" : "png";
        paper.save(QString::fromStdString(PathIn(folder, std::string(base) + "." + format)));
    }
}
