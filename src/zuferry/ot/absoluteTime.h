#pragma once
// Conversions between the 128-bit absolute time and double seconds. Pure functions in plain
// double arithmetic, in a fixed order, so that every build gives the same bits.

#include "zuferry/interfaces/waveform.h"

namespace zuferry {

double absoluteTimeToSeconds(AbsoluteTime time);
// x × 2^64 truncated toward zero for |x| below 2^63; infinities and NaN give the extremes. Larger
// finite values keep the low 128 bits of the shifted fraction.
AbsoluteTime secondsToAbsoluteTime(double seconds);

} // namespace zuferry
