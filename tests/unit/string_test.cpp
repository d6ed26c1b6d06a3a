#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuhtl/String.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using zuerr::Status;
using zuhtl::String;
using zuhtl::WideString;

constexpr zuerr::ErrorCode kEarlierError{-200088, "nZUMSTS::kErrorInvalidTask"};

std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

void expectOutOfMemoryReport(const Status& status)
{
    EXPECT_EQ(status.code, -52000);
    const std::string text = textOf(status);
    EXPECT_NE(text.find("\"error_constant\":\"zuapalerr_memoryFull\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"file\":\"zuhtl/err/Allocator\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"component\":\"zuotai_tt_mbcs\""), std::string::npos) << text;
}

TEST(StringReserve, StartsAt127AndGrowsByHalf)
{
    Status status;
    String text;
    EXPECT_EQ(text.data(), nullptr);
    EXPECT_STREQ(text.c_str(), "");

    struct Step {
        size_t request;
        size_t capacity;
    };
    constexpr Step kSteps[] = {{8, 127}, {100, 127}, {200, 200}, {201, 300}, {301, 450}, {1000, 1000}};
    for (const Step& step : kSteps) {
        ASSERT_TRUE(text.reserve(step.request, status)) << step.request;
        EXPECT_EQ(text.capacity(), step.capacity) << step.request;
    }
    EXPECT_EQ(status.code, 0);
}

TEST(StringReserve, KeepsTheTextAcrossGrowth)
{
    Status status;
    String text;
    const std::string longText(500, 'x');
    ASSERT_TRUE(text.assign("abc", status));
    ASSERT_TRUE(text.append(longText, status));
    EXPECT_EQ(text.view(), "abc" + longText);
    EXPECT_EQ(text.c_str()[text.size()], '\0');
}

TEST(StringReserve, AppendsAPartOfItselfAcrossGrowth)
{
    Status status;
    String text;
    const std::string half = std::string(100, 'a') + "b";
    ASSERT_TRUE(text.assign(half, status));
    ASSERT_TRUE(text.append(text.view(), status));
    EXPECT_GT(text.capacity(), String::kMinimumCapacity);
    EXPECT_EQ(text.view(), half + half);
    ASSERT_TRUE(text.assign(text.view().substr(100), status));
    EXPECT_EQ(text.view(), "b" + half);
}

TEST(StringReserve, DoesNothingWhileAnErrorStands)
{
    Status status;
    status.fail(kEarlierError);
    String text;
    EXPECT_FALSE(text.reserve(8, status));
    EXPECT_FALSE(text.assign("abc", status));
    EXPECT_FALSE(text.append('a', status));
    EXPECT_EQ(text.data(), nullptr);
    EXPECT_EQ(text.capacity(), 0u);
    EXPECT_EQ(status.code, kEarlierError.code);
}

TEST(StringReserve, ReportsAnOverflowingSizeAndKeepsTheText)
{
    Status status;
    String text;
    ASSERT_TRUE(text.assign("kept", status));
    const char* block = text.data();
    EXPECT_FALSE(text.reserve(std::numeric_limits<size_t>::max(), status));
    expectOutOfMemoryReport(status);
    EXPECT_EQ(text.data(), block);
    EXPECT_EQ(text.view(), "kept");
}

TEST(StringReserve, ReportsARefusedBlock)
{
    Status status;
    String text;
    // The allocator gets a request no heap can meet.
    EXPECT_FALSE(text.reserve(std::numeric_limits<size_t>::max() / 2, status));
    expectOutOfMemoryReport(status);
    EXPECT_EQ(text.data(), nullptr);
    EXPECT_EQ(text.capacity(), 0u);
}

TEST(StringReserve, WideStringReportsASizeWhoseBytesOverflow)
{
    Status status;
    WideString text;
    EXPECT_FALSE(text.reserve(std::numeric_limits<size_t>::max() / 2, status));
    expectOutOfMemoryReport(status);
    EXPECT_EQ(text.data(), nullptr);
}

TEST(StringAllocator, ZeroBytesStillGiveABlockButNotUnderAnError)
{
    Status status;
    void* block = zuhtl::err::allocateBlock(0, status);
    EXPECT_NE(block, nullptr);
    zuhtl::err::freeBlock(block);

    status.fail(kEarlierError);
    EXPECT_EQ(zuhtl::err::allocateBlock(16, status), nullptr);
    EXPECT_EQ(status.code, kEarlierError.code);
}

TEST(StringEdit, ClearKeepsTheBlock)
{
    Status status;
    String text;
    text.clear();
    EXPECT_EQ(text.data(), nullptr);
    ASSERT_TRUE(text.assign("abc", status));
    const char* block = text.data();
    text.clear();
    EXPECT_EQ(text.size(), 0u);
    EXPECT_EQ(text.data(), block);
    EXPECT_EQ(text.data()[0], '\0');
    EXPECT_EQ(text.capacity(), 127u);
}

struct EraseCase {
    size_t first;
    size_t last;
    std::string_view after;
};

void PrintTo(const EraseCase& c, std::ostream* out)
{
    *out << '[' << c.first << ", " << c.last << ')';
}

class StringErase : public testing::TestWithParam<EraseCase> {};

TEST_P(StringErase, RemovesTheClampedRange)
{
    const EraseCase c = GetParam();
    Status status;
    String text;
    ASSERT_TRUE(text.assign("abcdef", status));
    EXPECT_EQ(text.eraseRange(c.first, c.last), c.first);
    EXPECT_EQ(text.view(), c.after);
    EXPECT_EQ(text.c_str()[text.size()], '\0');
}

INSTANTIATE_TEST_SUITE_P(Ranges, StringErase,
                         testing::Values(EraseCase{0, 2, "cdef"}, EraseCase{2, 4, "abef"}, EraseCase{4, 6, "abcd"},
                                         EraseCase{3, 100, "abc"}, EraseCase{0, 6, ""}, EraseCase{2, 2, "abcdef"},
                                         EraseCase{4, 1, "abcdef"}, EraseCase{9, 12, "abcdef"}));

TEST(StringMove, HandsTheBlockOver)
{
    Status status;
    String source;
    ASSERT_TRUE(source.assign("moved", status));
    const char* block = source.data();
    String target(std::move(source));
    EXPECT_EQ(target.data(), block);
    EXPECT_EQ(source.data(), nullptr);
    EXPECT_EQ(source.size(), 0u);
    String other;
    ASSERT_TRUE(other.assign("old", status));
    other = std::move(target);
    EXPECT_EQ(other.view(), "moved");
    other.release();
    EXPECT_EQ(other.data(), nullptr);
    EXPECT_EQ(other.capacity(), 0u);
}

TEST(StringAppender, AppendsUnitsAndStopsUnderAnError)
{
    Status status;
    WideString wide;
    const zuhtl::WideStringAppender appender{&wide, &status};
    EXPECT_TRUE(appender.push(u'a'));
    EXPECT_TRUE(appender.append(u"\u00e9z"));
    EXPECT_EQ(wide.view(), u"a\u00e9z");
    EXPECT_EQ(wide.c_str()[3], u'\0');

    status.fail(kEarlierError);
    EXPECT_FALSE(appender.push(u'x'));
    EXPECT_EQ(wide.view(), u"a\u00e9z");
}

TEST(StringChars, SpaceAndPathKeepClasses)
{
    struct Case {
        char c;
        bool notSpace;
        bool pathKeep;
    };
    constexpr Case kCases[] = {
        {' ', false, false},  {'\t', false, false}, {'\n', false, false}, {'\v', false, false}, {'\f', false, false},
        {'\r', false, false}, {'\0', true, false},  {'\\', true, false},  {'/', true, true},    {'a', true, true},
        {'\x08', true, true}, {'\x0E', true, true}, {'\x85', true, true}, {'\xA0', true, true}, {'\xFF', true, true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(zuhtl::isNotSpaceChar(c.c), c.notSpace) << static_cast<int>(c.c);
        EXPECT_EQ(zuhtl::isPathKeepChar(c.c), c.pathKeep) << static_cast<int>(c.c);
    }
}

} // namespace
