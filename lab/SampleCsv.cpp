#include "lab/SampleCsv.h"

#include "lab/Interruption.h"

#include <cstdio>
#include <string>

namespace {

// The text handed to the file at a time.
constexpr std::size_t ChunkBytes = 64 * 1024;

// The longest row: four integers and a float of 9 significant digits.
constexpr std::size_t LongestRow = 96;

void AppendRow(std::string& text, const SampleOutcome& sample)
{
    char row[LongestRow];
    const int length =
        sample.chosen == NoCandidate
            ? std::snprintf(row, sizeof row, "%d,%d,%d,%d,\n", sample.object, sample.pose.angle,
                            sample.pose.scaleStep, sample.chosen)
            : std::snprintf(row, sizeof row, "%d,%d,%d,%d,%.9g\n", sample.object, sample.pose.angle,
                            sample.pose.scaleStep, sample.chosen, double(sample.margin));
    text.append(row, std::size_t(length));
}

} // namespace

void WriteSampleCsv(OutputFile& file, const std::vector<SampleOutcome>& samples)
{
    std::string chunk = "object,angle,scale_step,chosen,margin\n";
    chunk.reserve(ChunkBytes + LongestRow);
    for (const SampleOutcome& sample : samples) {
        AppendRow(chunk, sample);
        if (chunk.size() >= ChunkBytes) {
            StopIfInterrupted();
            file.Write(chunk);
            chunk.clear();
        }
    }
    file.Write(chunk);
}
