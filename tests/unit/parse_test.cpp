// The parse utilities on names and lists: the naming rules with the position of the rule broken,
// splitting a list into trimmed items, expanding ranges into their names, and reading and
// writing the numbers of a range.

#include "parseCodes.h"
#include "zustrand/nParseUtilities.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport::parsecodes;
using zuerr::PlatformStatus;
using zustrand::kNoPosition;

// ---- names ----

struct NameCase {
    int32_t kind;
    std::u16string name;
    int32_t code;
    uint32_t position;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.name) << " kind " << c.kind;
}

class CheckName : public testing::TestWithParam<NameCase> {};

TEST_P(CheckName, GivesTheCodeAndThePositionOfTheRule)
{
    const NameCase& c = GetParam();
    PlatformStatus record;
    uint32_t position = 12345;
    zustrand::checkName(c.name, c.kind, record, &position);
    EXPECT_EQ(record.code, c.code) << "kind " << c.kind;
    EXPECT_EQ(position, c.position) << "kind " << c.kind;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckName,
    testing::Values(NameCase{1, u"my task", 0, kNoPosition}, NameCase{1, u"", kEmptyName, kNoPosition},
                    NameCase{1, u" task", kStartsWithSpace, kNoPosition},
                    NameCase{1, u"task ", kEndsWithSpace, kNoPosition},
                    NameCase{1, u"_task", kStartsWithUnderscore, kNoPosition}, NameCase{1, u"a:b", kInvalidChar, 1},
                    NameCase{1, u"a::b", 0, kNoPosition}, NameCase{1, u"a:::b", kInvalidChar, 3},
                    NameCase{1, u"a/b", kInvalidChar, 1}, NameCase{1, u"a!b", 0, kNoPosition},
                    NameCase{1, u"a\u0007b", 0, kNoPosition}, NameCase{1, u"a\u0008b", kInvalidChar, 1},
                    NameCase{1, u"ab\u007F", kInvalidChar, 2}, NameCase{1, u"ab\u001F", kInvalidChar, 2},
                    NameCase{1, u"x|y", kInvalidChar, 1},
                    // A pair of colons is accepted by the character rule, so only the shape rule
                    // rejects it at an end, without a position.
                    NameCase{1, u"a::", kInvalidChar, kNoPosition}, NameCase{1, u"::a", kInvalidChar, kNoPosition},
                    // A single colon at an end is found by the character rule, with its position.
                    NameCase{1, u":a", kInvalidChar, 0}, NameCase{1, u"a:", kInvalidChar, 1},
                    // The basic set is searched before the colons.
                    NameCase{1, u"a:b/c", kInvalidChar, 3}, NameCase{0, u"a:b", kInvalidChar, 1},
                    NameCase{5, u"a b", 0, kNoPosition},
                    // The strict kinds refuse blanks, colons and the extra symbols.
                    NameCase{2, u"a b", kInvalidChar, 1}, NameCase{3, u"a!b", kInvalidChar, 1},
                    NameCase{4, u"a::b", kInvalidChar, 1}, NameCase{2, u" a", kInvalidChar, 0},
                    NameCase{3, u"_a", kStartsWithUnderscore, kNoPosition},
                    NameCase{4, std::u16string(254, u'a'), 0, kNoPosition},
                    NameCase{4, std::u16string(255, u'a'), kNameTooLong, kNoPosition},
                    NameCase{4, u"_" + std::u16string(300, u'a'), kStartsWithUnderscore, kNoPosition},
                    NameCase{1, std::u16string(300, u'a'), 0, kNoPosition},
                    // Unknown kinds reject every name at its start.
                    NameCase{6, u"a", kInvalidChar, 0}, NameCase{-1, u"a", kInvalidChar, 0}));

TEST(CheckNameRecord, RecordsTheParseUtilitiesAsItsSource)
{
    PlatformStatus record;
    zustrand::checkName(u"a/b", zustrand::kNameKindTask, record, nullptr);
    EXPECT_EQ(record.code, kInvalidChar);
    EXPECT_STREQ(record.file, "zustrand/nParseUtilities");
    EXPECT_STREQ(record.component, "zuotai_tt");
    EXPECT_GT(record.line, 0u);
}

TEST(CheckNameRecord, DoesNothingAfterAnEarlierError)
{
    PlatformStatus record = failedRecord();
    uint32_t position = 99;
    zustrand::checkName(u"", zustrand::kNameKindTask, record, &position);
    EXPECT_EQ(record.code, kEarlierError);
    EXPECT_STREQ(record.file, "earlier/file");
    EXPECT_EQ(position, 99u);
}

TEST(CheckNameRecord, AnErrorReplacesAWarning)
{
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kWarning, "w", "w", 1);
    zustrand::checkName(u"_a", zustrand::kNameKindTask, record, nullptr);
    EXPECT_EQ(record.code, kStartsWithUnderscore);
}

// ---- splitting ----

struct SplitCase {
    std::u16string text;
    std::u16string separators;
    std::vector<std::u16string> items;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class SplitList : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitList, GivesTrimmedNonEmptyItemsInOrder)
{
    const SplitCase& c = GetParam();
    PlatformStatus record;
    zustrand::ListItems items{u"left over"};
    zustrand::splitList(c.text, c.separators, items, record);
    EXPECT_EQ(record.code, 0);
    EXPECT_EQ(std::vector<std::u16string>(items.begin(), items.end()), c.items);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitList,
                         testing::Values(SplitCase{u"", u",", {}}, SplitCase{u"  ", u",", {}},
                                         SplitCase{u" \t\r\n\f\v", u",", {}}, SplitCase{u",", u",", {}},
                                         SplitCase{u" , ,, ", u",", {}},
                                         SplitCase{u"a,,b, ,c,", u",", {u"a", u"b", u"c"}},
                                         SplitCase{u"\v a b \f,\tc\r\n", u",", {u"a b", u"c"}},
                                         SplitCase{u",a", u",", {u"a"}}, SplitCase{u"a;b,c", u",;", {u"a", u"b", u"c"}},
                                         SplitCase{u"a;b", u",", {u"a;b"}},
                                         SplitCase{u"Dev1/ai0:2, Dev1/ai5", u",", {u"Dev1/ai0:2", u"Dev1/ai5"}}));

TEST(SplitListRecord, LeavesTheItemsAloneAfterAnEarlierError)
{
    PlatformStatus record = failedRecord();
    zustrand::ListItems items{u"kept"};
    zustrand::splitList(u"a,b", u",", items, record);
    EXPECT_EQ(items.size(), 1u);
}

// ---- ranges ----

struct RangeCase {
    std::u16string item;
    std::vector<std::u16string> names;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.item);
}

class ExpandRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ExpandRange, ReplacesTheItemByItsNames)
{
    const RangeCase& c = GetParam();
    PlatformStatus record;
    zustrand::ListItems items{u"before", c.item, u"after"};
    zustrand::expandRanges(items, record, nullptr);
    ASSERT_EQ(record.code, 0);
    std::vector<std::u16string> expected{u"before"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    expected.push_back(u"after");
    EXPECT_EQ(std::vector<std::u16string>(items.begin(), items.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ExpandRange,
    testing::Values(
        RangeCase{u"ai0:3", {u"ai0", u"ai1", u"ai2", u"ai3"}}, RangeCase{u"ai3:0", {u"ai3", u"ai2", u"ai1", u"ai0"}},
        RangeCase{u"ai08 : ai10", {u"ai08", u"ai09", u"ai10"}}, RangeCase{u"AI1:ai3", {u"AI1", u"AI2", u"AI3"}},
        RangeCase{u"port0/line0:2", {u"port0/line0", u"port0/line1", u"port0/line2"}},
        RangeCase{u"Dev1/ai0:Dev1/ai1", {u"Dev1/ai0", u"Dev1/ai1"}}, RangeCase{u"a::b", {u"a::b"}},
        RangeCase{u"plain", {u"plain"}}, RangeCase{u"x::1:3", {u"x::1", u"x::2", u"x::3"}},
        RangeCase{u"0:2", {u"0", u"1", u"2"}}, RangeCase{u"ai5:5", {u"ai5"}},
        RangeCase{u"ai007:9", {u"ai007", u"ai008", u"ai009"}}, RangeCase{u"ai7:009", {u"ai7", u"ai8", u"ai9"}},
        RangeCase{u"ai098:101", {u"ai098", u"ai099", u"ai100", u"ai101"}}, RangeCase{u"ai00:1", {u"ai00", u"ai01"}},
        RangeCase{u"010:8", {u"010", u"009", u"008"}}, RangeCase{u"ai4000000000:4000000000", {u"ai4000000000"}},
        RangeCase{u"3999999999:4000000000", {u"3999999999", u"4000000000"}},
        RangeCase{u"ai\u00C40:AI\u00E41", {u"ai\u00C40", u"ai\u00C41"}}));

struct RangeErrorCase {
    std::u16string item;
    int32_t code;
};

void PrintTo(const RangeErrorCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.item);
}

class ExpandRangeError : public testing::TestWithParam<RangeErrorCase> {};

TEST_P(ExpandRangeError, NamesTheItemThatFailed)
{
    const RangeErrorCase& c = GetParam();
    PlatformStatus record;
    zustrand::ListItems items{u"ai0:1", c.item, u"ao0:1"};
    std::u16string offending;
    zustrand::expandRanges(items, record, &offending);
    EXPECT_EQ(record.code, c.code);
    EXPECT_EQ(offending, c.item);
    EXPECT_STREQ(record.file, "zustrand/nParseUtilities");
    // Expansion stops at the failed item: the one after it stays a range.
    EXPECT_EQ(items.back(), u"ao0:1");
}

INSTANTIATE_TEST_SUITE_P(
    Items, ExpandRangeError,
    testing::Values(RangeErrorCase{u"ai1:dev3", kMalformedRange}, RangeErrorCase{u"ai1:", kMalformedRange},
                    RangeErrorCase{u"ai1: ", kMalformedRange}, RangeErrorCase{u":3", kMalformedRange},
                    RangeErrorCase{u" :3", kMalformedRange}, RangeErrorCase{u"aix:3", kMalformedRange},
                    RangeErrorCase{u"ai1:3x", kMalformedRange}, RangeErrorCase{u"1:ai3", kMalformedRange},
                    RangeErrorCase{u"1:3 4", kMalformedRange}, RangeErrorCase{u"ai1:bi3", kMalformedRange},
                    RangeErrorCase{u"a:::b", kMalformedRange}, RangeErrorCase{u"ai1:2:3", kMalformedRange},
                    RangeErrorCase{u"ai0:15000", kTooManyNames}, RangeErrorCase{u"ai15000:0", kTooManyNames},
                    RangeErrorCase{u"0:4000000000", kTooManyNames}, RangeErrorCase{u"ai4000000001:1", kNumberTooLarge},
                    RangeErrorCase{u"ai04000000001:1", kNumberTooLarge},
                    RangeErrorCase{u"4000000001:1", kNumberTooLarge},
                    RangeErrorCase{u"ai1:4000000001", kNumberTooLarge},
                    RangeErrorCase{u"ai1:ai99999999999999999999", kNumberTooLarge},
                    // The start number is read before the end is looked at.
                    RangeErrorCase{u"ai4000000001:", kNumberTooLarge}));

TEST(ExpandRanges, TheLimitHoldsForEachRangeNotForTheList)
{
    PlatformStatus record;
    zustrand::ListItems items{u"ai0:14999", u"ao0:14999"};
    zustrand::expandRanges(items, record, nullptr);
    ASSERT_EQ(record.code, 0);
    ASSERT_EQ(items.size(), 30000u);
    EXPECT_EQ(items.front(), u"ai0");
    EXPECT_EQ(*std::next(items.begin(), 14999), u"ai14999");
    EXPECT_EQ(*std::next(items.begin(), 15000), u"ao0");
    EXPECT_EQ(items.back(), u"ao14999");
}

TEST(ExpandRanges, DoesNothingAfterAnEarlierError)
{
    PlatformStatus record = failedRecord();
    zustrand::ListItems items{u"ai0:3"};
    std::u16string offending = u"untouched";
    zustrand::expandRanges(items, record, &offending);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(offending, u"untouched");
}

struct NumberCase {
    std::u16string text;
    size_t start;
    bool fits;
    uint32_t value;
    uint32_t width;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text) << " from " << c.start;
}

class ParseRangeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseRangeNumber, ReadsTheValueAndItsZeroFill)
{
    const NumberCase& c = GetParam();
    uint32_t value = 77;
    uint32_t width = 77;
    EXPECT_EQ(zustrand::parseRangeNumber(c.text, c.start, value, width), c.fits);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(width, c.width);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRangeNumber,
                         testing::Values(NumberCase{u"007", 0, true, 7, 3}, NumberCase{u"7", 0, true, 7, 0},
                                         NumberCase{u"0", 0, true, 0, 0}, NumberCase{u"00", 0, true, 0, 2},
                                         NumberCase{u"ai012", 2, true, 12, 3}, NumberCase{u"ai", 2, true, 0, 0},
                                         NumberCase{u"4000000000", 0, true, 4000000000u, 0},
                                         NumberCase{u"0004000000000", 0, true, 4000000000u, 13},
                                         NumberCase{u"4000000001", 0, false, 0, 0},
                                         NumberCase{u"04000000001", 0, false, 0, 11},
                                         NumberCase{u"99999999999999999999999", 0, false, 0, 0}));

struct FormatNumberCase {
    uint32_t value;
    uint32_t width;
    std::u16string text;
};

void PrintTo(const FormatNumberCase& c, std::ostream* os)
{
    *os << c.value << " width " << c.width;
}

class FormatRangeNumber : public testing::TestWithParam<FormatNumberCase> {};

TEST_P(FormatRangeNumber, FillsWithZerosUpToTheWidth)
{
    const FormatNumberCase& c = GetParam();
    PlatformStatus record;
    std::u16string out = u"old";
    zustrand::formatRangeNumber(c.value, c.width, out, record);
    EXPECT_EQ(out, c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatRangeNumber,
                         testing::Values(FormatNumberCase{7, 3, u"007"}, FormatNumberCase{7, 0, u"7"},
                                         FormatNumberCase{0, 0, u"0"}, FormatNumberCase{0, 2, u"00"},
                                         FormatNumberCase{100, 2, u"100"},
                                         FormatNumberCase{4000000000u, 0, u"4000000000"},
                                         FormatNumberCase{4294967295u, 12, u"004294967295"}));

} // namespace
