/*
 * Measures the moments of many shapes, up to eight at a time in vector lanes. Each shape's
 * centroid comes first: empty shapes and shapes whose sums could leave the normal float range are
 * settled alone, and the rest are sorted by pixel count and grouped in eights. FillLane writes
 * each group's steps a chunk at a time, and SumSteps adds them to the lanes' sums.
 */
#include "recognition/SideBySideMoments.h"

#include "recognition/MomentPasses.h"
#include "recognition/Processor.h"
#include "recognition/SideBySideLanes.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace {

// Steps are written and summed a chunk at a time, small enough to stay in
// the first-level cache between the writing and the summing.
constexpr std::size_t ChunkSteps = 256;

// Where a lane's shape has got to: its pixels are written into the lane's
// steps in the order of the second pass, then its centroid.
struct LaneCursor {
    // run..end are the lane's runs not yet written, and column is the next pixel of *run.
    const ShapeRun* run = nullptr;
    const ShapeRun* end = nullptr;
    int column = 0;
    float centroidX = 0;
    float centroidY = 0;
};

LaneCursor CursorOf(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    LaneCursor cursor;
    cursor.run = runs.data();
    cursor.end = runs.data() + runs.size();
    cursor.column = runs.empty() ? 0 : runs.front().begin;
    cursor.centroidX = centroid.x;
    cursor.centroidY = centroid.y;
    return cursor;
}

// Writes the lane's next `count` steps and moves the cursor on.
void FillLane(LaneCursor& cursor, int lane, LaneStep* steps, std::size_t count)
{
    std::size_t k = 0;
    while (k < count && cursor.run != cursor.end) {
        const float y = static_cast<float>(cursor.run->y);
        // The column the chunk's remaining steps would reach, kept in 64 bits so the sum cannot
        // overflow int. For example, column 10 with 256 steps left gives 266, so a run ending at
        // 100 stops at 100.
        const std::int64_t room = std::int64_t(cursor.column) + std::int64_t(count - k);
        const int stop = static_cast<int>(std::min<std::int64_t>(cursor.run->end, room));
        for (; cursor.column < stop; ++cursor.column, ++k) {
            steps[k].x[lane] = static_cast<float>(cursor.column);
            steps[k].y[lane] = y;
        }
        // A finished run hands over to the next run's first column. After the last run, run equals
        // end and the loop stops.
        if (cursor.column == cursor.run->end && ++cursor.run != cursor.end)
            cursor.column = cursor.run->begin;
    }
    // Steps past the shape's last pixel take its centroid, whose +0 offsets leave the sums as they
    // are.
    for (; k < count; ++k) {
        steps[k].x[lane] = cursor.centroidX;
        steps[k].y[lane] = cursor.centroidY;
    }
}

void MeasureOneByOne(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results)
{
    for (std::size_t i = 0; i < shapes.size(); ++i)
        results[i] = MomentsOfRuns(shapes[i]);
}

} // namespace

void MomentsOfShapes(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results)
{
    assert(shapes.size() == results.size());
    // With AVX2 and FMA every shape is measured alone; otherwise the side-by-side path runs, which
    // itself measures alone without AVX2.
    if (HasAvx2AndFma())
        MeasureOneByOne(shapes, results);
    else
        MomentsOfShapesSideBySide(shapes, results);
}

void MomentsOfShapesSideBySide(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results)
{
    assert(shapes.size() == results.size());
    if (!HasAvx2()) {
        MeasureOneByOne(shapes, results);
        return;
    }
    std::vector<Centroid> centroids(shapes.size());
    std::vector<std::size_t> measured; // the shapes with pixels
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        centroids[i] = FindCentroid(shapes[i]);
        if (centroids[i].pixelCount == 0)
            results[i] = ShapeMoments{};
        else if (!SumsStayNormal(centroids[i].x, centroids[i].y))
            results[i] = MomentsOfRuns(shapes[i]);
        else
            measured.push_back(i);
    }
    // Shapes of like size side by side, so that few lanes run empty.
    std::stable_sort(measured.begin(), measured.end(), [&](std::size_t a, std::size_t b) {
        // Largest first; the stable sort keeps equal counts in index order.
        return centroids[a].pixelCount > centroids[b].pixelCount;
    });

    std::vector<LaneStep> steps(ChunkSteps);
    for (std::size_t first = 0; first < measured.size(); first += SideBySideLanes) {
        const std::size_t last = std::min(first + SideBySideLanes, measured.size());
        // The group's first shape is its largest, so its pixel count covers every lane, and
        // smaller lanes are filled out with their centroids.
        const std::size_t count = static_cast<std::size_t>(centroids[measured[first]].pixelCount);
        LaneSums sums;
        std::array<LaneCursor, SideBySideLanes> cursors;
        for (int lane = 0; lane < SideBySideLanes; ++lane) {
            // Lanes past the group's last shape get no runs, so FillLane writes only their
            // centroid.
            const bool used = first + lane < last;
            const std::size_t shape = used ? measured[first + lane] : 0;
            const Centroid centroid = used ? centroids[shape] : Centroid{};
            sums.centroidX[lane] = centroid.x;
            sums.centroidY[lane] = centroid.y;
            cursors[lane] = CursorOf(used ? shapes[shape] : std::span<const ShapeRun>{}, centroid);
        }
        // For example, 600 steps are summed as chunks of 256, 256 and 88, and the cursors carry
        // each lane's place from chunk to chunk.
        for (std::size_t done = 0; done < count; done += ChunkSteps) {
            const std::size_t chunk = std::min(ChunkSteps, count - done);
            for (int lane = 0; lane < SideBySideLanes; ++lane)
                FillLane(cursors[lane], lane, steps.data(), chunk);
            SumSteps(steps.data(), chunk, sums);
        }
        // Only the used lanes are read back, each shape's lane being its place within the group.
        for (std::size_t shape = first; shape < last; ++shape) {
            const int lane = static_cast<int>(shape - first);
            const Centroid& centroid = centroids[measured[shape]];
            results[measured[shape]] = MomentsFromCentralMoments(centroid.pixelCount, centroid.x, centroid.y,
                                                                 CentralMomentsOfLane(sums, lane));
        }
    }
}
