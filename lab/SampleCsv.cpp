#include "lab/SampleCsv.h"

#include <cstdio>

void WriteSampleCsv(std::ostream& out, const std::vector<SampleOutcome>& samples)
{
    out << "object,angle,scale_step,chosen,margin\n";
    char row[96];
    for (const SampleOutcome& sample : samples) {
        if (sample.chosen == NoCandidate)
            std::snprintf(row, sizeof row, "%d,%d,%d,%d,\n", sample.object, sample.pose.angle, sample.pose.scaleStep,
                          sample.chosen);
        else
            std::snprintf(row, sizeof row, "%d,%d,%d,%d,%.9g\n", sample.object, sample.pose.angle,
                          sample.pose.scaleStep, sample.chosen, double(sample.margin));
        out << row;
    }
}
