#pragma once
// Steps of a moment sum where forming the sum in double would round the
// other way than Wide does: a float sum and the exact product of two floats.
//
// The float after 1 and the product (2^-24 + 2^-40) (1 - 2^-16) = 2^-24 - 2^-56:
// their exact sum lies 2^-56 below the halfway point between 1 + 2^-23 and
// 1 + 2^-22. Double keeps 52 fraction bits, so it lands on that halfway point
// and then rounds to the even float, 1 + 2^-22; Wide keeps 63 and rounds down.

struct HalfwayStep {
    const char* name;
    float sum;
    float factorA;
    float factorB;
};

inline constexpr HalfwayStep HalfwaySteps[] = {
    {"just below halfway", 0x1.000002p0f, 0x1.0001p-24f, 0x1.fffep-1f},
    {"negated", -0x1.000002p0f, -0x1.0001p-24f, 0x1.fffep-1f},
    {"scaled up", 0x1.000002p40f, 0x1.0001p16f, 0x1.fffep-1f},
    {"just above halfway", 0x1.000006p0f, -0x1.0001p-24f, 0x1.fffep-1f},
};
