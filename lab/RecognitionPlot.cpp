/*
 * Draws the report of a recognition run as one picture: a title and legend across the top, the
 * confusion matrix of objects drawn against objects chosen on the left, and to its right a pose
 * map per object, one pixel per angle and scale step, coloured by the outcome at that pose. Every
 * position comes from the layout constants through the Rect functions outside the anonymous
 * namespace, which the drawing code itself uses. PaintRecognitionPlot paints in a fixed order on
 * any painter. DrawRecognitionPlot paints into a raster image, and WriteRecognitionPlot picks a
 * raster encoding or SVG by the format.
 */
#include "lab/RecognitionPlot.h"

#include "lab/CommandLine.h"
#include "lab/FontSystem.h"
#include "lab/QtImage.h"
#include "lab/RecognitionReport.h"
#include "sample/PoseWalks.h"
#include "imagemaking/QtText.h"

#include <QBuffer>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Margin = 16;
constexpr int TitlePixelSize = 18;
constexpr int CountPixelSize = 9;
constexpr int TitleHeight = 26;
constexpr int LegendHeight = 18;
constexpr int LegendSwatch = 12;
// The matrix caption and the first row of map titles start here: 16 + 26 + 18 + 12 = 72 pixels
// down.
constexpr int ContentTop = Margin + TitleHeight + LegendHeight + 12;

// Thumbnails: the object images at a quarter of their size.
constexpr int ThumbWidth = ImageWidth / 4;
constexpr int ThumbHeight = ImageHeight / 4;
constexpr int LabelGap = 4;

// The matrix: row names at the left, column names written upwards on top.
constexpr int RowTextWidth = 112;
constexpr int ColumnTextHeight = 104;
constexpr int CellSize = 34;
// With 30 objects, 30 cells of 34 pixels give a matrix 1020 pixels on a side.
constexpr int MatrixSide = ObjectCount * CellSize;
constexpr int MatrixLeft = Margin + RowTextWidth + LabelGap + ThumbWidth + LabelGap;
constexpr int MatrixCaptionHeight = 16;
constexpr int ColumnTextTop = ContentTop + MatrixCaptionHeight;
// The matrix sits below its caption, the upward column names and a row of thumbnails, with a
// LabelGap between each of them.
constexpr int MatrixTop = ColumnTextTop + ColumnTextHeight + LabelGap + ThumbHeight + LabelGap;

// The pose maps: three columns of ten, each map with its title above, the
// scale axis at its left and the angle axis below.
constexpr int MapColumns = 3;
// Rounds up, so that a count not divisible by three still gets a row for its last objects.
constexpr int MapRows = (ObjectCount + MapColumns - 1) / MapColumns;
constexpr int MapWidth = AngleCount;
constexpr int MapHeight = ScaleStepCount;
constexpr int MapTitleHeight = 15;
constexpr int AngleAxisHeight = 15;
constexpr int ScaleAxisWidth = 30;
constexpr int TickLength = 3;
constexpr int MapRowGap = 10;
constexpr int MapColumnGap = 24;
constexpr int MapPanelLeft = MatrixLeft + MatrixSide + 2 * Margin;
// Each slot holds a thumbnail, the scale axis and the map side by side, plus the gap to the next
// column; PlotWidth takes the last gap off again.
constexpr int MapSlotWidth = ThumbWidth + LabelGap + ScaleAxisWidth + MapWidth + MapColumnGap;
constexpr int MapSlotHeight = MapTitleHeight + MapHeight + AngleAxisHeight + MapRowGap;

constexpr int PlotWidth = MapPanelLeft + MapColumns * MapSlotWidth - MapColumnGap + Margin;
// The plot is as tall as whichever of the matrix and the map panel reaches lower.
constexpr int PlotHeight = std::max(MatrixTop + MatrixSide, ContentTop + MapRows * MapSlotHeight - MapRowGap) + Margin;

constexpr int AxisAngles[] = {0, 90, 180, 270, AngleCount - 1};
constexpr int AxisScaleSteps[] = {0, 20, ScaleStepCount - 1}; // 0.71, 1.00, 1.49

constexpr QRgb LightTextColor = 0xFFFFFFFF;
constexpr QRgb GridColor = 0xFFD0D0D0;
// Any wrong choice at all gets at least this much of the red.
constexpr double SmallestConfusionShade = 0.15;
// Counts are written in white on cells darker than this share of the colour.
constexpr double LightTextFromShare = 0.55;

QRgb Blend(QRgb from, QRgb to, double share)
{
    // Each channel moves linearly from the first colour to the second and is rounded: 200 towards
    // 100 at share 0.25 gives 175; share 0 keeps the first colour, and share 1 gives the second.
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

QImage ThumbnailOf(const ImageSet& images, ObjectMode mode, int object)
{
    // The matrix and the maps both show the image the computer compares a sample with, scaled to
    // exactly ThumbWidth by ThumbHeight.
    return QtImageOf(CandidateImage(images, mode, object))
        .scaled(ThumbWidth, ThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString NameOf(const RecognitionPlotContent& content, int object)
{
    return QtText(content.labels[object]);
}

QString PercentText(std::size_t part, std::size_t whole)
{
    return QtText(Percent(part, whole));
}

QString ScaleText(int step)
{
    return QString::number(double(ScaleOfStep(step)), 'f', 2);
}

QFont PlotFont(int pixelSize, bool bold = false)
{
    QFont font(TextFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The share of the row's samples, and the shade of the cell's colour.
double CellShade(const RecognitionSummary& summary, int object, int chosen)
{
    const double share = Accuracy(summary.confusion[object][chosen], summary.samplesOf[object]);
    // A diagonal cell takes the share as it is, so a row that is right 60% of the time gets 0.6;
    // off the diagonal, one wrong choice in 100 samples gives 0.15 + 0.85 x 0.1 = 0.235.
    if (chosen == object)
        return share;
    // The square root lifts the rare confusions into sight.
    return SmallestConfusionShade + (1 - SmallestConfusionShade) * std::sqrt(share);
}

QRgb CellColor(const RecognitionSummary& summary, int object, int chosen)
{
    // An empty cell keeps the background rather than the 0.15 floor that any wrong choice gets, so
    // zero and rare confusions look different.
    if (summary.confusion[object][chosen] == 0)
        return PlotBackground;
    return Blend(PlotBackground, chosen == object ? RightChoiceColor : WrongChoiceColor, CellShade(summary, object, chosen));
}

void DrawTitleAndLegend(QPainter& painter, const RecognitionPlotContent& content)
{
    painter.setPen(QColor::fromRgb(TextColor));
    painter.setFont(PlotFont(TitlePixelSize, true));
    painter.drawText(TitleRect(), Qt::AlignLeft | Qt::AlignVCenter, QtText(PlotTitle(content)));

    painter.setFont(PlotFont(TextPixelSize));
    const QRect legend = LegendRect();
    int x = legend.left();
    // Each legend entry draws its colour square and its text at x and then moves x past both, so
    // the entries sit side by side in call order; the closing note fills what is left up to the
    // legend's right edge.
    const auto swatch = [&](QRgb color, const QString& text) {
        painter.fillRect(x, legend.center().y() - LegendSwatch / 2, LegendSwatch, LegendSwatch, QColor::fromRgb(color));
        x += LegendSwatch + LabelGap;
        const int width = painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(QRect(x, legend.top(), width + 1, legend.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += width + 3 * LabelGap;
    };
    swatch(RightChoiceColor, "right choice (matrix: deeper for a larger share)");
    swatch(WrongChoiceColor, "wrong choice (matrix: taken for the column's object)");
    swatch(UnsampledPoseColor, "pose not sampled");
    painter.drawText(QRect(x, legend.top(), legend.right() - x, legend.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     "number in a cell: samples;  pose maps: angle in degrees, scale of the sample");
}

void DrawMatrix(QPainter& painter, const RecognitionPlotContent& content)
{
    const RecognitionSummary& summary = content.summary;
    painter.setPen(QColor::fromRgb(TextColor));
    painter.setFont(PlotFont(TextPixelSize, true));
    painter.drawText(QRect(Margin, ContentTop, MatrixLeft + MatrixSide - Margin, MatrixCaptionHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, "Confusion matrix: row = object drawn, column = object chosen");
    painter.setFont(PlotFont(TextPixelSize));
    for (int object = 0; object < ObjectCount; ++object) {
        // Each object's thumbnail is drawn twice: left of its row and above its column.
        const QImage thumbnail = ThumbnailOf(content.images, content.mode, object);
        const QRect row = CellRect(object, 0);
        painter.drawImage(MatrixLeft - LabelGap - ThumbWidth, row.center().y() - ThumbHeight / 2, thumbnail);
        const QRect column = CellRect(0, object);
        painter.drawImage(column.center().x() - ThumbWidth / 2, MatrixTop - LabelGap - ThumbHeight, thumbnail);

        const QString name = NameOf(content, object);
        const QRect rowLabel = RowLabelRect(object);
        painter.drawText(rowLabel, Qt::AlignRight | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(name, Qt::ElideRight, rowLabel.width()));
        // Written upwards, from the bottom of its band.
        const QRect columnLabel = ColumnLabelRect(object);
        // The origin moves to the band's bottom-left corner (bottom() + 1, because QRect's bottom
        // is its last row) and the axes turn so that x runs upwards; the text rect therefore swaps
        // width and height, and restore keeps the turn out of later drawing.
        painter.save();
        painter.translate(columnLabel.left(), columnLabel.bottom() + 1);
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, columnLabel.height(), columnLabel.width()), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(name, Qt::ElideRight, columnLabel.height()));
        painter.restore();
    }
    painter.setFont(PlotFont(CountPixelSize));
    for (int object = 0; object < ObjectCount; ++object)
        for (int chosen = 0; chosen < ObjectCount; ++chosen) {
            const QRect cell = CellRect(object, chosen);
            painter.fillRect(cell, QColor::fromRgb(CellColor(summary, object, chosen)));
            const std::size_t count = summary.confusion[object][chosen];
            if (count == 0)
                continue;
            // The text turns white above a shade of 0.55: a diagonal cell more than 55% right, or
            // a wrong-choice cell above about 22% of its row, since 0.15 + 0.85 x sqrt(0.22) is
            // about 0.55.
            const bool dark = CellShade(summary, object, chosen) > LightTextFromShare;
            painter.setPen(QColor::fromRgb(dark ? LightTextColor : TextColor));
            painter.drawText(cell, Qt::AlignCenter, QString::number(count));
        }
    // The grid is drawn after every fill so that no cell covers it; ObjectCount + 1 lines on each
    // axis close both outer edges.
    painter.setPen(QColor::fromRgb(GridColor));
    for (int line = 0; line <= ObjectCount; ++line) {
        const int offset = line * CellSize;
        painter.drawLine(MatrixLeft + offset, MatrixTop, MatrixLeft + offset, MatrixTop + MatrixSide);
        painter.drawLine(MatrixLeft, MatrixTop + offset, MatrixLeft + MatrixSide, MatrixTop + offset);
    }
}

QImage PoseMapOf(const PoseMaps& poseMaps, int object)
{
    // One pixel per pose: x is the angle, and y counts scale steps up from the bottom row, which
    // PosePixel mirrors so that both point at the same pixel.
    QImage map(MapWidth, MapHeight, QImage::Format_RGB32);
    for (int angle = 0; angle < AngleCount; ++angle)
        for (int step = 0; step < ScaleStepCount; ++step)
            map.setPixel(angle, MapHeight - 1 - step, poseMaps.ColorAt(object, {angle, step}));
    return map;
}

void DrawPoseMaps(QPainter& painter, const RecognitionPlotContent& content)
{
    const RecognitionSummary& summary = content.summary;
    painter.setFont(PlotFont(TextPixelSize));
    for (int object = 0; object < ObjectCount; ++object) {
        const QRect map = PoseMapRect(object);
        painter.drawImage(map.topLeft(), PoseMapOf(content.poseMaps, object));
        const QRect scaleAxis = ScaleAxisRect(object);
        painter.drawImage(scaleAxis.left() - LabelGap - ThumbWidth, map.top(), ThumbnailOf(content.images, content.mode, object));

        // This pen also draws the axis ticks below.
        painter.setPen(QColor::fromRgb(TextColor));
        painter.drawText(PoseMapTitleRect(object), Qt::AlignLeft | Qt::AlignVCenter,
                         NameOf(content, object) + ":  " +
                             PercentText(summary.rightOf[object], summary.samplesOf[object]) + " right");
        const QRect angleAxis = AngleAxisRect(object);
        for (const int angle : AxisAngles) {
            const int x = map.left() + angle;
            painter.drawLine(x, map.bottom() + 1, x, map.bottom() + TickLength);
            const QString text = QString::number(angle);
            const int width = painter.fontMetrics().horizontalAdvance(text);
            // Each angle label is centred under its tick and then clamped into the angle axis
            // band, so the label at the right end stays inside; the band reaches ScaleAxisWidth /
            // 2 left of the map, which leaves room for the label of 0.
            const int left = std::clamp(x - width / 2, angleAxis.left(), angleAxis.right() + 1 - width);
            painter.drawText(QRect(left, angleAxis.top(), width + 1, angleAxis.height()), Qt::AlignCenter, text);
        }
        for (const int step : AxisScaleSteps) {
            const int y = map.bottom() - step;
            painter.drawLine(map.left() - TickLength, y, map.left() - 1, y);
            const int fontHeight = painter.fontMetrics().height();
            // Scale labels are centred on their ticks and clamped into the map's height, so the
            // label of step 0 on the bottom row is lifted instead of hanging below the map.
            const int top = std::clamp(y - fontHeight / 2, scaleAxis.top(), scaleAxis.bottom() + 1 - fontHeight);
            painter.drawText(QRect(scaleAxis.left(), top, scaleAxis.width() - TickLength - 1, fontHeight),
                             Qt::AlignRight | Qt::AlignVCenter, ScaleText(step));
        }
    }
}

} // namespace

PoseMaps::PoseMaps(const std::vector<SampleOutcome>& samples)
    : outcomes_(std::size_t(ObjectCount) * PoseCount(), Outcome::Unsampled)
{
    // Every object and pose starts unsampled; each sample marks its own cell at object *
    // PoseCount() + the pose's index, and a later sample of the same object and pose overwrites an
    // earlier one.
    for (const SampleOutcome& sample : samples)
        outcomes_[std::size_t(sample.object) * PoseCount() + PoseIndexOf(sample.pose)] =
            sample.chosen == sample.object ? Outcome::Right : Outcome::Wrong;
}

QRgb PoseMaps::ColorAt(int object, Pose pose) const
{
    // Unsampled breaks out of the switch and uses the return after it.
    switch (outcomes_[std::size_t(object) * PoseCount() + PoseIndexOf(pose)]) {
    case Outcome::Right:
        return RightPoseColor;
    case Outcome::Wrong:
        return WrongPoseColor;
    case Outcome::Unsampled:
        break;
    }
    return UnsampledPoseColor;
}

QRect TitleRect()
{
    return {Margin, Margin, PlotWidth - 2 * Margin, TitleHeight};
}

QRect LegendRect()
{
    return {Margin, Margin + TitleHeight, PlotWidth - 2 * Margin, LegendHeight};
}

QRect CellRect(int object, int chosen)
{
    return {MatrixLeft + chosen * CellSize, MatrixTop + object * CellSize, CellSize, CellSize};
}

QRect RowLabelRect(int object)
{
    return {Margin, MatrixTop + object * CellSize, RowTextWidth, CellSize};
}

QRect ColumnLabelRect(int object)
{
    return {MatrixLeft + object * CellSize, ColumnTextTop, CellSize, ColumnTextHeight};
}

QRect PoseMapRect(int object)
{
    // Objects fill the map panel down each column first: with ten rows, object 13 is in column 1,
    // row 3.
    const int column = object / MapRows;
    const int row = object % MapRows;
    // The map's left edge skips the thumbnail, its gap and the scale axis in front of it.
    const int left = MapPanelLeft + column * MapSlotWidth + ThumbWidth + LabelGap + ScaleAxisWidth;
    return {left, ContentTop + row * MapSlotHeight + MapTitleHeight, MapWidth, MapHeight};
}

QPoint PosePixel(int object, Pose pose)
{
    const QRect map = PoseMapRect(object);
    // bottom() is the map's last row, so step 0 lands on the lowest row, as in PoseMapOf.
    return {map.left() + pose.angle, map.bottom() - pose.scaleStep};
}

QRect PoseMapTitleRect(int object)
{
    const QRect map = PoseMapRect(object);
    // The title starts above the scale axis, so it may run as wide as the axis and the map
    // together.
    return {map.left() - ScaleAxisWidth, map.top() - MapTitleHeight, ScaleAxisWidth + MapWidth, MapTitleHeight};
}

QRect AngleAxisRect(int object)
{
    const QRect map = PoseMapRect(object);
    return {map.left() - ScaleAxisWidth / 2, map.bottom() + 1, MapWidth + ScaleAxisWidth / 2, AngleAxisHeight};
}

QRect ScaleAxisRect(int object)
{
    const QRect map = PoseMapRect(object);
    return {map.left() - ScaleAxisWidth, map.top(), ScaleAxisWidth, MapHeight};
}

std::string PlotTitle(const RecognitionPlotContent& content)
{
    const RecognitionSummary& summary = content.summary;
    // The overall accuracy as Percent gives it, followed by the exact counts in parentheses.
    return "Recognition of " + content.modeTitle + "  ·  images: " + content.imageSet + "  ·  accuracy " +
           Percent(summary.right, summary.samples) + " (" + std::to_string(summary.right) + " of " +
           std::to_string(summary.samples) + " samples)";
}

QSize RecognitionPlotSize()
{
    return {PlotWidth, PlotHeight};
}

void PaintRecognitionPlot(QPainter& painter, const RecognitionPlotContent& content)
{
    // The whole plot is filled with the background first, because a new QImage's pixels are not
    // initialised and the drawers after this fill only what they draw.
    painter.fillRect(QRect(QPoint(0, 0), RecognitionPlotSize()), QColor::fromRgb(PlotBackground));
    DrawTitleAndLegend(painter, content);
    DrawMatrix(painter, content);
    DrawPoseMaps(painter, content);
}

QImage DrawRecognitionPlot(const RecognitionPlotContent& content)
{
    StartFontSystem();
    QImage plot(RecognitionPlotSize(), QImage::Format_RGB32);
    QPainter painter(&plot);
    PaintRecognitionPlot(painter, content);
    return plot;
}

void WriteRecognitionPlot(OutputFile& file, const PictureFormat& format, const RecognitionPlotContent& content)
{
    // The names are compared as text, not as pointers; every format other than SVG goes through a
    // raster image and OutputFile's encoder.
    if (std::string_view(format.name) != SvgFormat.name) {
        file.WriteImage(DrawRecognitionPlot(content), format);
        return;
    }
    StartFontSystem();
    QBuffer bytes;
    // The generator writes into memory, so a failed drawing throws before any byte reaches the
    // file.
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(RecognitionPlotSize());
    // With the view box equal to the size, one SVG unit is one plot pixel, and the layout
    // constants carry over unchanged.
    svg.setViewBox(QRect(QPoint(0, 0), RecognitionPlotSize()));
    svg.setTitle(QtText(PlotTitle(content)));
    QPainter painter;
    if (!painter.begin(&svg))
        throw WorkError("cannot draw the plot " + file.FileName());
    PaintRecognitionPlot(painter, content);
    // end() finishes the SVG document; the buffer is written only after it succeeds.
    if (!painter.end())
        throw WorkError("cannot draw the plot " + file.FileName());
    file.Write(std::string_view(bytes.data().constData(), std::size_t(bytes.data().size())));
}
