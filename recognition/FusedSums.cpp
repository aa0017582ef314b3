#include "recognition/FusedSums.h"

#include "recognition/FusedChains.h"

CentralMoments SumCentralMomentsFused(std::span<const ShapeRun> runs, const Centroid& centroid, FusedCheck check)
{
#if defined(QUELVARA_X86_VECTORS)
    switch (check) {
    case FusedCheck::None:
        return SumCentralMomentsFused<FusedCheck::None>(runs, centroid.x, centroid.y);
    case FusedCheck::HalfwaySums:
        break;
    }
    return SumCentralMomentsFused<FusedCheck::HalfwaySums>(runs, centroid.x, centroid.y);
#else
    (void)check; // no fused multiply-add here: the defined sums, step by step
    return SumCentralMomentsPixelByPixel(runs, centroid);
#endif
}
