// The samples' CSV rows: each as printf writes "%d,%d,%d,%d,%.9g\n", for the
// margins a run can give and the ones at the edges of the float range, where
// the exponent form, trailing zeros and rounding to 9 digits show.

#include "lab/SampleCsv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string RowAsPrintfWritesIt(const SampleOutcome& sample)
{
    char row[128];
    if (sample.chosen == NoCandidate)
        std::snprintf(row, sizeof row, "%d,%d,%d,%d,\n", sample.object, sample.pose.angle, sample.pose.scaleStep,
                      sample.chosen);
    else
        std::snprintf(row, sizeof row, "%d,%d,%d,%d,%.9g\n", sample.object, sample.pose.angle,
                      sample.pose.scaleStep, sample.chosen, double(sample.margin));
    return row;
}

TEST(SampleCsv, EveryRowIsWrittenAsPrintfWritesIt)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const float margins[] = {
        0.0f, 1.0f, 0.1f, 0.5f, 1e-4f, 1e-5f, 2.5e-5f, 123456789.0f, 999999999.0f, 1e9f, 1e10f, 1.23456789e-7f,
        0.333333343f, 7.0e-3f, 100.0f, 65536.0f,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), -0.0f, -3.5f, Infinity, -Infinity,
        std::numeric_limits<float>::quiet_NaN()};
    std::vector<SampleOutcome> samples;
    for (const float margin : margins)
        samples.push_back({int(samples.size() % 30), {int(samples.size() * 37 % 360), int(samples.size() % 55)},
                           int(samples.size() * 7 % 30), margin});
    samples.push_back({29, {359, 54}, NoCandidate, 0.0f}); // a sample without a shape pixel

    QTemporaryDir dir;
    const std::string fileName = dir.path().toStdString() + "/samples.csv";
    {
        OutputFile file(fileName);
        WriteSampleCsv(file, samples);
        file.Commit();
    }
    std::string expected = "object,angle,scale_step,chosen,margin\n";
    for (const SampleOutcome& sample : samples)
        expected += RowAsPrintfWritesIt(sample);
    QFile file(QString::fromStdString(fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);
}

} // namespace
