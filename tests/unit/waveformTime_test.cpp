// Absolute times and double seconds, both ways, at the values where the format is easy to get
// wrong: signs, the extremes, values below its resolution, and the order of the additions.

#include "zuferry/ot/absoluteTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using zuferry::AbsoluteTime;
using zuferry::absoluteTimeToSeconds;
using zuferry::secondsToAbsoluteTime;

constexpr AbsoluteTime kLargest{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF};
constexpr AbsoluteTime kMostNegative{0, 0, 0, INT32_MIN};
constexpr AbsoluteTime kZero{0, 0, 0, 0};

void expectWords(AbsoluteTime actual, AbsoluteTime expected)
{
    EXPECT_EQ(actual.t1, expected.t1);
    EXPECT_EQ(actual.t2, expected.t2);
    EXPECT_EQ(actual.t3, expected.t3);
    EXPECT_EQ(actual.t4, expected.t4);
}

struct SecondsCase {
    const char* what;
    double seconds;
    AbsoluteTime time;
};

TEST(AbsoluteTimeTest, SecondsBecomeUnitsOf2ToTheMinus64TruncatedTowardZero)
{
    const SecondsCase cases[] = {
        {"1.5", 1.5, {0, 0x80000000, 1, 0}},
        {"-1.5", -1.5, {0, 0x80000000, 0xFFFFFFFE, -1}},
        {"0.1", 0.1, {0x99999A00, 0x19999999, 0, 0}},
        {"3600.25", 3600.25, {0, 0x40000000, 0xE10, 0}},
        {"2^-64", 0x1p-64, {1, 0, 0, 0}},
        {"-2^-64", -0x1p-64, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, -1}},
        {"zero", 0.0, kZero},
        {"negative zero", -0.0, kZero},
        {"1e-20, below the resolution", 1e-20, kZero},
        {"-1e-20", -1e-20, kZero},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), kZero},
        {"largest subnormal", std::bit_cast<double>(uint64_t{0x000FFFFFFFFFFFFF}), kZero},
        {"+infinity", std::numeric_limits<double>::infinity(), kLargest},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), kLargest},
        {"-infinity", -std::numeric_limits<double>::infinity(), kMostNegative},
        {"NaN with the sign bit", -std::numeric_limits<double>::quiet_NaN(), kMostNegative},
        // Beyond the format: the low 128 bits of the shifted fraction.
        {"2^63", 0x1p63, kMostNegative},
        {"2^64", 0x1p64, kZero},
        {"2^116", 0x1p116, kZero},
    };
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectWords(secondsToAbsoluteTime(c.seconds), c.time);
    }
}

TEST(AbsoluteTimeTest, WordsBecomeSecondsInTheStatedOrderOfAdditions)
{
    const SecondsCase cases[] = {
        {"1.5", 1.5, {0, 0x80000000, 1, 0}},
        {"-1.5", -1.5, {0, 0x80000000, 0xFFFFFFFE, -1}},
        {"0.1", 0.1, {0x99999A00, 0x19999999, 0, 0}},
        {"3600.25", 3600.25, {0, 0x40000000, 0xE10, 0}},
        {"largest", 0x1p63, kLargest},
        {"most negative", -0x1p63, kMostNegative},
        // Negated first, so the smallest negative step keeps its value.
        {"-2^-64", -0x1p-64, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, -1}},
        // The fraction and the low seconds meet before the high seconds: 2^53 + 2, where adding
        // from the top would give 2^53.
        {"fraction first", 0x1p53 + 2, {0xFFFFFFFF, 0xFFFFFFFF, 1, 0x200000}},
        {"fraction first, negative", -(0x1p53 + 2), {1, 0, 0xFFFFFFFE, -0x200001}},
    };
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(absoluteTimeToSeconds(c.time), c.seconds);
    }
}

TEST(AbsoluteTimeTest, ExactValuesSurviveTheRoundTrip)
{
    for (const double seconds : {1.5, -1.5, 0.1, -0.1, 3600.25, 1e9 + 0.5, -123456.0625, 0x1p-64}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(absoluteTimeToSeconds(secondsToAbsoluteTime(seconds)), seconds);
    }
}

} // namespace
