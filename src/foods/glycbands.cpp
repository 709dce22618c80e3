/*
 * Maps a value to a band by two strict thresholds, so a GI of exactly 30 is middle and exactly 60
 * is high.
 */
#include "foods/glycbands.h"

namespace kk {

namespace {

GlycBand band(double value, double low, double mid)
{
    if (value < low)
        return GlycBand::Low;
    if (value < mid)
        return GlycBand::Middle;
    return GlycBand::High;
}

} // namespace

GlycBand giBand(double gi)
{
    return band(gi, 30, 60);
}

GlycBand gnBand(double gn)
{
    return band(gn, 10, 20);
}

} // namespace kk
