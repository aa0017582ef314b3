#include "lab/SampleCsv.h"

#include "lab/Interruption.h"

#include <charconv>
#include <string>

namespace {

// The text handed to the file at a time.
constexpr std::size_t ChunkBytes = 64 * 1024;

// The longest row: four integers and a float of 9 significant digits.
constexpr std::size_t LongestRow = 96;

// The margin's significant digits.
constexpr int MarginDigits = 9;

// A row as printf's "%d,%d,%d,%d,%.9g\n" writes it (the margin left out
// without a choice), in the text std::to_chars gives for those conversions,
// which takes less time than printf's parsing of its format.
void AppendRow(std::string& text, const SampleOutcome& sample)
{
    char row[LongestRow];
    char* const end = row + sizeof row;
    char* next = row;
    for (const int value : {sample.object, sample.pose.angle, sample.pose.scaleStep, sample.chosen}) {
        next = std::to_chars(next, end, value).ptr;
        *next++ = ',';
    }
    if (sample.chosen != NoCandidate)
        next = std::to_chars(next, end, double(sample.margin), std::chars_format::general, MarginDigits).ptr;
    *next++ = '\n';
    text.append(row, next);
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
