#pragma once
// The poses a sample can take: a whole-degree angle 0..359 and a scale step
// 0..54 (scale (step + 50) / 70), as the game draws them.

#include <cstdint>
#include <vector>

struct Pose {
    int angle = 0;
    int scaleStep = 0;
    bool operator==(const Pose&) const = default;
};

// Every pose: AngleCount x ScaleStepCount of them.
int PoseCount();

// The pose's place in the order of AllPoses, and back.
int PoseIndexOf(Pose pose);
Pose PoseAt(int index);

// Every pose, angle by angle, each angle's scale steps from the smallest.
std::vector<Pose> AllPoses();

// count different poses chosen at random, the same for the same seed on
// every machine, in the order of AllPoses. count must lie in 1..PoseCount().
std::vector<Pose> RandomPoses(int count, std::uint32_t seed);
