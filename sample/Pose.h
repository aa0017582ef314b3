#pragma once
// The poses a sample can take: a whole-degree angle and one of the scale
// steps. The game draws one at random; the lab walks all of them.

// Angles 0 to 359 degrees.
constexpr int AngleCount = 360;

// Scale step n (0 to 54) scales by (n + 50) / 70: from 5/7 to 104/70.
constexpr int ScaleStepCount = 55;
constexpr int ScaleStepOffset = 50;
constexpr int ScaleStepDivisor = 70;

// The scale of a step, as the nearest 32-bit float.
constexpr float ScaleOfStep(int step)
{
    return float(step + ScaleStepOffset) / ScaleStepDivisor;
}

// One pose: a whole-degree angle 0..359 and a scale step 0..54.
struct Pose {
    int angle = 0;
    int scaleStep = 0;
    bool operator==(const Pose&) const = default;
};

// The point of the object image that a pose puts on the centre of the sample:
// the centre of an image 100 pixels wide and 80 high.
constexpr int SourceCentreX = 50;
constexpr int SourceCentreY = 40;
