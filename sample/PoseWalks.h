#pragma once
// Walks over the poses: every pose in order, or a seeded random choice of
// them, as the lab measures them.

#include "sample/Pose.h"

#include <cstdint>
#include <vector>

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
