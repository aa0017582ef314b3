#pragma once
// A picture of a recognition run, as a PNG or SVG file: a title, a legend,
// the confusion matrix and, for each object, a map of the poses where it was
// recognised or not, every part labelled so that it reads at a glance.

#include "lab/ModeImages.h"
#include "lab/ObjectLabels.h"
#include "lab/OutputFile.h"
#include "lab/PictureStyle.h"
#include "lab/RecognitionSummary.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <string>
#include <vector>

// What the pose maps show: how each object's samples came out, pose by pose.
// A byte a pose, where a sample takes twenty, so that the samples can be let
// go before the plot, a picture about as large as they are, is drawn.
class PoseMaps {
public:
    // Where an object has several samples of one pose, the last one counts.
    explicit PoseMaps(const std::vector<SampleOutcome>& samples);

    // RightPoseColor, WrongPoseColor, or UnsampledPoseColor where the object
    // has no sample in the pose.
    QRgb ColorAt(int object, Pose pose) const;

private:
    enum class Outcome : std::uint8_t { Unsampled, Right, Wrong };
    std::vector<Outcome> outcomes_; // by object, then PoseIndexOf
};

// Everything the plot shows.
struct RecognitionPlotContent {
    const ImageSet& images; // the candidates of the run: the thumbnails
    ObjectMode mode;
    const RecognitionSummary& summary;
    const PoseMaps& poseMaps;
    std::string modeTitle;
    std::string imageSet; // the image directory
    ObjectLabels labels; // the objects' names in the run's mode
};

// Top: the title (mode, image set, accuracy) and the legend. Left: the
// 30 x 30 confusion matrix, a row per object drawn (its number, letter and
// name beside its image), a column per object chosen (its image, with its
// letter and name above); a cell's colour deepens with the share of the
// row's samples, green on the diagonal, red elsewhere, any wrong choice at
// all visible, and a cell that is not zero shows its count. Right: per
// object, its image, its name and accuracy, and a map of its poses, angle
// 0..359 from left to right and scale from the smallest at the bottom to the
// largest at the top, one pixel per pose: green right, red wrong, grey not
// sampled, with the angle axis below and the scale axis at the left.
void PaintRecognitionPlot(QPainter& painter, const RecognitionPlotContent& content);
QSize RecognitionPlotSize();
QImage DrawRecognitionPlot(const RecognitionPlotContent& content);

// The colours of a pose map.
constexpr QRgb RightPoseColor = 0xFF7CC47C;
constexpr QRgb WrongPoseColor = WrongChoiceColor;
constexpr QRgb UnsampledPoseColor = 0xFFE4E4E4;
constexpr QRgb PlotBackground = 0xFFFFFFFF;

// Where the parts of the plot lie: object's pose map and a pose's pixel in
// it; the texts of the title, the legend, an object's row and column labels,
// a matrix cell, and an object's map title and its two axes.
QRect PoseMapRect(int object);
QPoint PosePixel(int object, Pose pose);
QRect TitleRect();
QRect LegendRect();
QRect RowLabelRect(int object);
QRect ColumnLabelRect(int object);
QRect CellRect(int object, int chosen);
QRect PoseMapTitleRect(int object);
QRect AngleAxisRect(int object);
QRect ScaleAxisRect(int object);

// The title's text.
std::string PlotTitle(const RecognitionPlotContent& content);

// The formats a plot is written in: PNG, and SVG for a name ending in ".svg".
inline constexpr PictureFormat PlotFormats[] = {PngFormat, SvgFormat};

// Writes the plot in the format, one of PlotFormats; a WorkError when the
// file cannot be written.
void WriteRecognitionPlot(OutputFile& file, const PictureFormat& format, const RecognitionPlotContent& content);
