#include "sample/PoseWalks.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// A value below bound, drawn without bias. Only the engine's own output is
// used (the standard fixes mt19937's sequence, not that of its
// distributions), so a seed gives the same poses everywhere.
std::uint32_t DrawBelow(std::mt19937& engine, std::uint32_t bound)
{
    const std::uint32_t limit = std::uint32_t(0) - (std::uint32_t(0) - bound) % bound; // a multiple of bound, mod 2^32
    for (;;) {
        const std::uint32_t value = engine();
        if (limit == 0 || value < limit)
            return value % bound;
    }
}

} // namespace

int PoseCount()
{
    return AngleCount * ScaleStepCount;
}

int PoseIndexOf(Pose pose)
{
    return pose.angle * ScaleStepCount + pose.scaleStep;
}

Pose PoseAt(int index)
{
    return {index / ScaleStepCount, index % ScaleStepCount};
}

std::vector<Pose> AllPoses()
{
    std::vector<Pose> poses;
    poses.reserve(PoseCount());
    for (int index = 0; index < PoseCount(); ++index)
        poses.push_back(PoseAt(index));
    return poses;
}

std::vector<Pose> RandomPoses(int count, std::uint32_t seed)
{
    // The first count places of a random permutation of all pose indices.
    std::vector<int> indices(PoseCount());
    std::iota(indices.begin(), indices.end(), 0);
    std::mt19937 engine(seed);
    for (int i = 0; i < count; ++i) {
        const int j = i + int(DrawBelow(engine, std::uint32_t(PoseCount() - i)));
        std::swap(indices[i], indices[j]);
    }
    indices.resize(count);
    std::sort(indices.begin(), indices.end());
    std::vector<Pose> poses;
    poses.reserve(count);
    for (int index : indices)
        poses.push_back(PoseAt(index));
    return poses;
}
