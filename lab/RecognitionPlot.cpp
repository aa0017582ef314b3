#include "lab/RecognitionPlot.h"

#include "lab/CommandLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 12;
// Labels: the object images at a quarter of their size.
constexpr int LabelWidth = ImageWidth / 4;
constexpr int LabelHeight = ImageHeight / 4;
constexpr int LabelGap = 3;
constexpr int CellSize = LabelWidth + 1;
constexpr int MatrixSide = ObjectCount * CellSize;
constexpr int MatrixLeft = Margin + LabelWidth + LabelGap;
constexpr int MatrixTop = Margin + LabelHeight + LabelGap;

// The pose maps: a column of objects after another, left of each its label.
constexpr int MapColumns = 3;
constexpr int MapRows = (ObjectCount + MapColumns - 1) / MapColumns;
constexpr int MapWidth = AngleCount;
constexpr int MapHeight = ScaleStepCount;
constexpr int MapRowGap = 8;
constexpr int MapColumnGap = 16;
constexpr int MapPanelLeft = MatrixLeft + MatrixSide + 2 * Margin;
constexpr int MapSlotWidth = LabelWidth + LabelGap + MapWidth + MapColumnGap;
constexpr int MapSlotHeight = std::max(MapHeight, LabelHeight) + MapRowGap;

constexpr int PlotWidth = MapPanelLeft + MapColumns * MapSlotWidth - MapColumnGap + Margin;
constexpr int PlotHeight = std::max(MatrixTop + MatrixSide, Margin + MapRows * MapSlotHeight - MapRowGap) + Margin;

constexpr QRgb PlotBackground = 0xFFFFFFFF;
constexpr QRgb GridColor = 0xFFD0D0D0;
constexpr QRgb DiagonalColor = 0xFF2CA02C;
constexpr QRgb ConfusionColor = 0xFFD62728;
// Any wrong choice at all gets at least this much of the red.
constexpr double SmallestConfusionShade = 0.15;

QRgb Blend(QRgb from, QRgb to, double share)
{
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

QImage ImageOf(const TBitmap& bitmap)
{
    const PixelView view = bitmap.View();
    QImage image(view.width, view.height, QImage::Format_RGB32);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const PixelColor color = view.At(x, y); // 0x00BBGGRR
            image.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        }
    return image;
}

QImage LabelOf(const ObjectImages& images, int object)
{
    return ImageOf(*images.candidates[object])
        .scaled(LabelWidth, LabelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRgb CellColor(const RecognitionSummary& summary, int object, int chosen)
{
    const std::size_t count = summary.confusion[object][chosen];
    if (count == 0)
        return PlotBackground;
    const double share = Accuracy(count, summary.samplesOf[object]);
    if (chosen == object)
        return Blend(PlotBackground, DiagonalColor, share);
    // The square root lifts the rare confusions into sight.
    return Blend(PlotBackground, ConfusionColor,
                 SmallestConfusionShade + (1 - SmallestConfusionShade) * std::sqrt(share));
}

void DrawMatrix(QPainter& painter, const ObjectImages& images, const RecognitionSummary& summary)
{
    for (int object = 0; object < ObjectCount; ++object) {
        const QImage label = LabelOf(images, object);
        painter.drawImage(Margin, MatrixTop + object * CellSize, label);
        painter.drawImage(MatrixLeft + object * CellSize, Margin, label);
        for (int chosen = 0; chosen < ObjectCount; ++chosen)
            painter.fillRect(MatrixLeft + chosen * CellSize, MatrixTop + object * CellSize, CellSize, CellSize,
                             QColor::fromRgb(CellColor(summary, object, chosen)));
    }
    painter.setPen(QColor::fromRgb(GridColor));
    for (int line = 0; line <= ObjectCount; ++line) {
        const int offset = line * CellSize;
        painter.drawLine(MatrixLeft + offset, MatrixTop, MatrixLeft + offset, MatrixTop + MatrixSide);
        painter.drawLine(MatrixLeft, MatrixTop + offset, MatrixLeft + MatrixSide, MatrixTop + offset);
    }
}

void DrawPoseMaps(QPainter& painter, QImage& plot, const ObjectImages& images, const std::vector<SampleOutcome>& samples)
{
    for (int object = 0; object < ObjectCount; ++object) {
        const QRect map = PoseMapRect(object);
        painter.drawImage(map.left() - LabelGap - LabelWidth, map.top(), LabelOf(images, object));
        painter.fillRect(map, QColor::fromRgb(UnsampledPoseColor));
    }
    painter.end();
    for (const SampleOutcome& sample : samples) {
        const QPoint pixel = PosePixel(sample.object, sample.pose);
        plot.setPixel(pixel, sample.chosen == sample.object ? RightPoseColor : WrongPoseColor);
    }
}

} // namespace

QRect PoseMapRect(int object)
{
    const int column = object / MapRows;
    const int row = object % MapRows;
    return {MapPanelLeft + column * MapSlotWidth + LabelWidth + LabelGap, Margin + row * MapSlotHeight, MapWidth,
            MapHeight};
}

QPoint PosePixel(int object, Pose pose)
{
    const QRect map = PoseMapRect(object);
    return {map.left() + pose.angle, map.bottom() - pose.scaleStep};
}

QImage DrawRecognitionPlot(const ObjectImages& images, const RecognitionSummary& summary,
                           const std::vector<SampleOutcome>& samples)
{
    QImage plot(PlotWidth, PlotHeight, QImage::Format_RGB32);
    plot.fill(PlotBackground);
    QPainter painter(&plot);
    DrawMatrix(painter, images, summary);
    DrawPoseMaps(painter, plot, images, samples);
    return plot;
}

void WriteRecognitionPlot(OutputFile& file, const QImage& plot)
{
    file.WriteImage(plot, "PNG");
}
