#include "zuferry/ot/absoluteTime.h"

#include <bit>
#include <cstdint>

namespace zuferry {
namespace {

// The time as one unsigned 128-bit number.
struct Bits128 {
    uint64_t low;
    uint64_t high;
};

Bits128 bitsOf(AbsoluteTime time)
{
    return {uint64_t{time.t2} << 32 | time.t1, uint64_t{static_cast<uint32_t>(time.t4)} << 32 | time.t3};
}

AbsoluteTime timeOf(Bits128 bits)
{
    return {static_cast<uint32_t>(bits.low), static_cast<uint32_t>(bits.low >> 32), static_cast<uint32_t>(bits.high),
            static_cast<int32_t>(static_cast<uint32_t>(bits.high >> 32))};
}

Bits128 negated(Bits128 bits)
{
    const uint64_t low = ~bits.low + 1;
    return {low, ~bits.high + (low == 0 ? 1 : 0)};
}

constexpr int kWidth = 128;

Bits128 shiftedRight(Bits128 bits, int count)
{
    if (count >= kWidth) return {0, 0};
    if (count >= 64) return {bits.high >> (count - 64), 0};
    if (count == 0) return bits;
    return {bits.low >> count | bits.high << (64 - count), bits.high >> count};
}

Bits128 shiftedLeft(Bits128 bits, int count)
{
    if (count >= kWidth) return {0, 0};
    if (count >= 64) return {0, bits.low << (count - 64)};
    if (count == 0) return bits;
    return {bits.low << count, bits.high << count | bits.low >> (64 - count)};
}

// The words of a non-negative time, weighted and added in this order.
double magnitudeInSeconds(Bits128 bits)
{
    constexpr double kFractionLow = 0x1p-64;
    constexpr double kFractionHigh = 0x1p-32;
    constexpr double kSecondsHigh = 0x1p32;
    const AbsoluteTime words = timeOf(bits);
    const double fraction =
        static_cast<double>(words.t1) * kFractionLow + static_cast<double>(words.t2) * kFractionHigh;
    return (fraction + static_cast<double>(words.t3)) +
           static_cast<double>(static_cast<uint32_t>(words.t4)) * kSecondsHigh;
}

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr int kExponentShift = 52;
constexpr uint64_t kExponentMask = 0x7FF;
constexpr uint64_t kFractionMask = (uint64_t{1} << kExponentShift) - 1;
constexpr uint64_t kImplicitBit = uint64_t{1} << kExponentShift;
constexpr int kNotFinite = 0x7FF;
// The exponent field at which the fraction field, as an integer, counts units of 2^-64.
constexpr int kUnitExponent = 1011;

} // namespace

double absoluteTimeToSeconds(AbsoluteTime time)
{
    if (time.t4 < 0) return -magnitudeInSeconds(negated(bitsOf(time)));
    return magnitudeInSeconds(bitsOf(time));
}

AbsoluteTime secondsToAbsoluteTime(double seconds)
{
    const uint64_t bits = std::bit_cast<uint64_t>(seconds);
    const bool negative = (bits & kSignBit) != 0;
    const int exponent = static_cast<int>(bits >> kExponentShift & kExponentMask);
    if (exponent == kNotFinite) {
        return negative ? AbsoluteTime{0, 0, 0, INT32_MIN}
                        : AbsoluteTime{UINT32_MAX, UINT32_MAX, UINT32_MAX, INT32_MAX};
    }
    // The implicit bit is taken for subnormals too; they lie far below 2^-64 and shift out.
    const Bits128 mantissa{(bits & kFractionMask) | kImplicitBit, 0};
    const int shift = kUnitExponent - exponent;
    const Bits128 units = shift >= 0 ? shiftedRight(mantissa, shift) : shiftedLeft(mantissa, -shift);
    return timeOf(negative ? negated(units) : units);
}

} // namespace zuferry
