#pragma once
// The side-by-side lanes over pixels given directly as floats, one shape per
// lane: the tests of the lanes' roundings need offsets that no pixel grid
// gives. Lanes that run out of pixels take their centroid, as the lanes of
// MomentsOfShapesSideBySide do.

#include "recognition/MomentPasses.h"
#include "recognition/SideBySideLanes.h"
#include "support/ReferenceMoments.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

// The central moments of each lane's pixels, rounded as the moments of a
// shape are. At most SideBySideLanes lanes; each centroid value 0 or at least
// 2^-19, and the pixels' offsets below 2^24 and multiples of 2^-42, as
// SumSteps requires.
inline std::vector<CentralMoments> SumCentralMomentsSideBySide(std::span<const FloatPixels> lanes)
{
    assert(lanes.size() <= std::size_t(SideBySideLanes));
    std::size_t count = 0;
    for (const FloatPixels& lane : lanes)
        count = std::max(count, lane.pixels.size());
    std::vector<LaneStep> steps(count);
    LaneSums sums;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        assert(SumsStayNormal(lanes[lane].centroidX, lanes[lane].centroidY));
        sums.centroidX[lane] = lanes[lane].centroidX;
        sums.centroidY[lane] = lanes[lane].centroidY;
        for (std::size_t k = 0; k < count; ++k) {
            const bool pixel = k < lanes[lane].pixels.size();
            steps[k].x[lane] = pixel ? lanes[lane].pixels[k][0] : lanes[lane].centroidX;
            steps[k].y[lane] = pixel ? lanes[lane].pixels[k][1] : lanes[lane].centroidY;
        }
    }
    SumSteps(steps.data(), count, sums);
    std::vector<CentralMoments> result;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        result.push_back(CentralMomentsOfLane(sums, static_cast<int>(lane)));
    return result;
}
