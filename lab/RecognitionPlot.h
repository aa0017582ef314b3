#pragma once
// A picture of a recognition run, as a PNG file: the confusion matrix and,
// for each object, a map of the poses where it was recognised or not.

#include "lab/ObjectImages.h"
#include "lab/OutputFile.h"
#include "lab/RecognitionSummary.h"

#include <QImage>

#include <string>
#include <vector>

// Left: the 30 x 30 confusion matrix, a row per object (its image at the
// left), a column per object chosen (its image on top); a cell's colour
// deepens with the share of the row's samples, green on the diagonal, red
// elsewhere, any wrong choice at all visible. Right: per object, its image
// and a map of its poses, angle 0..359 from left to right and scale step
// 0..54 from bottom to top, one pixel per pose: green right, red wrong, grey
// not sampled. The images are the candidates of the run.
QImage DrawRecognitionPlot(const ObjectImages& images, const RecognitionSummary& summary,
                           const std::vector<SampleOutcome>& samples);

// The colours of a pose map.
constexpr QRgb RightPoseColor = 0xFF7CC47C;
constexpr QRgb WrongPoseColor = 0xFFD62728;
constexpr QRgb UnsampledPoseColor = 0xFFE4E4E4;

// Where object's pose map lies in the plot, and where a pose's pixel is in it.
QRect PoseMapRect(int object);
QPoint PosePixel(int object, Pose pose);

// Writes the plot as PNG; a WorkError when the file cannot be written.
void WriteRecognitionPlot(OutputFile& file, const QImage& plot);
