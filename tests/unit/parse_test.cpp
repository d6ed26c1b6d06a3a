#include "zustrand/nParseUtilities.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zuerr::PlatformStatus;
using zustrand::kNoPosition;

constexpr int32_t kEmptyName = -200467;
constexpr int32_t kInvalidChar = -200552;
constexpr int32_t kStartsWithSpace = -200553;
constexpr int32_t kEndsWithSpace = -200554;
constexpr int32_t kStartsWithUnderscore = -200555;
constexpr int32_t kNameTooLong = -201337;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kTooManyNames = -200592;
constexpr int32_t kNumberTooLarge = -200605;
constexpr int32_t kEarlierError = -50004;
constexpr int32_t kWarning = 50;

PlatformStatus failedRecord()
{
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kEarlierError, "earlier", "earlier/file", 7);
    return record;
}

std::string textOf(const zuerr::Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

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

// ---- small text operations ----

TEST(Trim, RemovesTheSixBlanksAtBothEndsOnly)
{
    PlatformStatus record;
    std::string text = " \t\r\n\f\va \t b\v\f\n\r\t ";
    zustrand::trim(text, record);
    EXPECT_EQ(text, "a \t b");
    std::string blanks = " \t ";
    zustrand::trim(blanks, record);
    EXPECT_EQ(blanks, "");
    std::u16string wide = u"\v Dev1 \f";
    zustrand::trimWide(wide, record);
    EXPECT_EQ(wide, u"Dev1");
    // Other blanks (a no-break space) stay.
    std::u16string other = u"\u00A0x\u00A0";
    zustrand::trimWide(other, record);
    EXPECT_EQ(other, u"\u00A0x\u00A0");
}

TEST(Trim, DoesNothingAfterAnEarlierError)
{
    PlatformStatus record = failedRecord();
    std::string text = " a ";
    zustrand::trim(text, record);
    EXPECT_EQ(text, " a ");
    std::u16string wide = u" a ";
    zustrand::trimWide(wide, record);
    EXPECT_EQ(wide, u" a ");
}

struct SlashCase {
    std::string text;
    std::string before;
    std::string after;
};

void PrintTo(const SlashCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class SplitAtSlash : public testing::TestWithParam<SlashCase> {};

TEST_P(SplitAtSlash, SplitsAtTheFirstSlash)
{
    const SlashCase& c = GetParam();
    PlatformStatus record;
    std::string before = "x";
    std::string after = "y";
    zustrand::splitAtSlash(c.text, before, after, record);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitAtSlash,
                         testing::Values(SlashCase{"Dev1/ai0/x", "Dev1", "ai0/x"}, SlashCase{"Dev1", "Dev1", ""},
                                         SlashCase{"", "", ""}, SlashCase{"/ai0", "", "ai0"},
                                         SlashCase{"Dev1/", "Dev1", ""}));

TEST(SplitAtSlashRecord, DoesNothingAfterAnEarlierError)
{
    PlatformStatus record = failedRecord();
    std::string before = "x";
    std::string after = "y";
    zustrand::splitAtSlash("a/b", before, after, record);
    EXPECT_EQ(before, "x");
    EXPECT_EQ(after, "y");
}

struct EngineeringCase {
    double value;
    const char* text;
};

void PrintTo(const EngineeringCase& c, std::ostream* os)
{
    *os << c.text;
}

class FormatEngineering : public testing::TestWithParam<EngineeringCase> {};

TEST_P(FormatEngineering, WritesMantissaAndExponentOfThree)
{
    const EngineeringCase& c = GetParam();
    char buffer[zustrand::kEngineeringBufferSize];
    zustrand::formatEngineering(buffer, c.value);
    EXPECT_STREQ(buffer, c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatEngineering,
                         testing::Values(EngineeringCase{1.0, "1.0"}, EngineeringCase{0.5, "500.0e-3"},
                                         EngineeringCase{1500, "1.500000e3"}, EngineeringCase{1000, "1.0e3"},
                                         EngineeringCase{-0.001, "-1.0e-3"}, EngineeringCase{0, "0.0"},
                                         EngineeringCase{-0.0, "0.0"}, EngineeringCase{999.5, "999.500000"},
                                         EngineeringCase{12345678, "12.345678e6"}, EngineeringCase{1000000, "1.0e6"},
                                         EngineeringCase{1e-9, "1.000000e-9"}, EngineeringCase{0.001, "1.0e-3"},
                                         EngineeringCase{1.0000001, "1.000000"}, EngineeringCase{-5, "-5.0"},
                                         EngineeringCase{-0.5, "-500.0e-3"}, EngineeringCase{1234.5, "1.234500e3"},
                                         EngineeringCase{3.6893488147419103e19, "36.893488e18"},
                                         EngineeringCase{std::numeric_limits<double>::max(), "179.769313e306"},
                                         EngineeringCase{std::numeric_limits<double>::denorm_min(), "4.940656e-324"},
                                         EngineeringCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                         EngineeringCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// ---- the entries that report into a zuerr::Status ----

std::string usageText(const char* usage, const std::string& value)
{
    return std::string(R"({"type":"usage","usage":")") + usage + R"(","value":)" + value + R"(,"value_type":)";
}

zuerr::Status failedStatus()
{
    zuerr::Status status;
    status.fail({kEarlierError, "zupalerr_badPointer"});
    return status;
}

TEST(ValidateName, ReportsThePositionAndTheName)
{
    zuerr::Status status;
    zustrand::validateName(u"a:b", zustrand::kNameKindTask, status);
    EXPECT_EQ(status.code, kInvalidChar);
    const std::string text = textOf(status);
    EXPECT_EQ(text.rfind(R"({"file":"zustrand/nParseUtilities","line":)", 0), 0u) << text;
    EXPECT_TRUE(contains(text, R"("component":"zuotai_tt","translator":"mvlator_zumivra")")) << text;
    EXPECT_TRUE(contains(text, R"("ordered_data":[)" + usageText("kUsageTypePositionOfInvalidCharacter", "1") +
                                   R"("uint32_t"},)" + usageText("kUsageTypeInvalidString", R"("a:b")") +
                                   R"("string"}])"))
        << text;
}

struct ReportedNameCase {
    std::u16string name;
    int32_t code;
    std::string utf8;
};

void PrintTo(const ReportedNameCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.name);
}

class ValidateNameWithoutPosition : public testing::TestWithParam<ReportedNameCase> {};

TEST_P(ValidateNameWithoutPosition, ReportsOnlyTheName)
{
    const ReportedNameCase& c = GetParam();
    zuerr::Status status;
    zustrand::validateName(c.name, zustrand::kNameKindTask, status);
    EXPECT_EQ(status.code, c.code);
    const std::string text = textOf(status);
    EXPECT_TRUE(contains(text, R"("ordered_data":[)" + usageText("kUsageTypeInvalidString", '"' + c.utf8 + '"') +
                                   R"("string"}])"))
        << text;
}

INSTANTIATE_TEST_SUITE_P(Names, ValidateNameWithoutPosition,
                         testing::Values(ReportedNameCase{u" a", kStartsWithSpace, " a"},
                                         ReportedNameCase{u"a ", kEndsWithSpace, "a "},
                                         ReportedNameCase{u"_Ger\u00E4t", kStartsWithUnderscore, "_Ger\xC3\xA4t"},
                                         ReportedNameCase{u"a::", kInvalidChar, "a::"},
                                         ReportedNameCase{u"::a", kInvalidChar, "::a"}));

TEST(ValidateName, OtherRejectionsCarryNoItems)
{
    zuerr::Status empty;
    zustrand::validateName(u"", zustrand::kNameKindTask, empty);
    EXPECT_EQ(empty.code, kEmptyName);
    EXPECT_FALSE(contains(textOf(empty), "ordered_data"));

    zuerr::Status tooLong;
    zustrand::validateName(std::u16string(255, u'a'), zustrand::kNameKindLongLimited, tooLong);
    EXPECT_EQ(tooLong.code, kNameTooLong);
    EXPECT_FALSE(contains(textOf(tooLong), "ordered_data"));
}

TEST(ValidateName, AcceptsAGoodNameWithoutTouchingTheStatus)
{
    zuerr::Status status;
    zustrand::validateName(u"my task", zustrand::kNameKindTask, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr);
}

TEST(ValidateName, DoesNothingAfterAnEarlierError)
{
    zuerr::Status status = failedStatus();
    const std::string before = textOf(status);
    zustrand::validateName(u"a:b", zustrand::kNameKindTask, status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(textOf(status), before);
}

struct ListCase {
    std::string list;
    std::vector<std::string> names;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.list);
}

class ParseList : public testing::TestWithParam<ListCase> {};

TEST_P(ParseList, GivesTheNamesInOrder)
{
    const ListCase& c = GetParam();
    zuerr::Status status;
    std::vector<std::string> out{"left over"};
    zustrand::parseCommaList(c.list, out, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr);
    EXPECT_EQ(out, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ParseList,
    testing::Values(ListCase{"Dev1/ai0:2, Dev1/ai5", {"Dev1/ai0", "Dev1/ai1", "Dev1/ai2", "Dev1/ai5"}},
                    ListCase{"", {}}, ListCase{"  ", {}}, ListCase{"a,,b, ,c,", {"a", "b", "c"}},
                    ListCase{"Ger\xC3\xA4t0:1", {"Ger\xC3\xA4t0", "Ger\xC3\xA4t1"}},
                    ListCase{"\xF0\x9F\x98\x80x1:\xF0\x9F\x98\x80X2", {"\xF0\x9F\x98\x80x1", "\xF0\x9F\x98\x80x2"}},
                    ListCase{"Dev1/port0/line0:1,Dev2/ctr0", {"Dev1/port0/line0", "Dev1/port0/line1", "Dev2/ctr0"}}));

struct ListErrorCase {
    std::string list;
    int32_t code;
    std::string offending;
    std::string limitItem; // empty: none
};

void PrintTo(const ListErrorCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.list);
}

class ParseListError : public testing::TestWithParam<ListErrorCase> {};

TEST_P(ParseListError, LeavesNoNamesAndReportsTheItem)
{
    const ListErrorCase& c = GetParam();
    zuerr::Status status;
    std::vector<std::string> out{"left over"};
    zustrand::parseCommaList(c.list, out, status);
    EXPECT_EQ(status.code, c.code);
    EXPECT_TRUE(out.empty());
    const std::string text = textOf(status);
    EXPECT_EQ(text.rfind(R"({"file":"zustrand/nParseUtilities","line":)", 0), 0u) << text;
    const std::string invalid = usageText("kUsageTypeInvalidString", '"' + c.offending + '"') + R"("string"})";
    const std::string tail = c.limitItem.empty() ? "]" : "," + c.limitItem + R"("uint32_t"}])";
    EXPECT_TRUE(contains(text, R"("ordered_data":[)" + invalid + tail)) << text;
}

INSTANTIATE_TEST_SUITE_P(Lists, ParseListError,
                         testing::Values(ListErrorCase{"ai0:15000", kTooManyNames, "ai0:15000",
                                                       usageText("kUsageTypeMaxNumObjects", "15000")},
                                         ListErrorCase{"Dev1/ai0:1, ai4000000001:2", kNumberTooLarge, "ai4000000001:2",
                                                       usageText("kUsageTypeMaxNumberInRange", "4000000000")},
                                         ListErrorCase{"a, ai1:dev3 ,b0:1", kMalformedRange, "ai1:dev3", ""},
                                         ListErrorCase{"Ger\xC3\xA4t1:", kMalformedRange, "Ger\xC3\xA4t1:", ""}));

TEST(ParseListStatus, DoesNothingAfterAnEarlierError)
{
    zuerr::Status status = failedStatus();
    const std::string before = textOf(status);
    std::vector<std::string> out{"kept"};
    zustrand::parseCommaList("a,b", out, status);
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
    EXPECT_EQ(textOf(status), before);
}

TEST(ParseListStatus, SplitsAtAnyOfTheSeparators)
{
    zuerr::Status status;
    std::vector<std::string> out;
    zustrand::parseList("a;b,c d", "; ", out, status);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b,c", "d"}));
}

TEST(ParseListStatus, KeepsAWarningAndGivesTheNames)
{
    zuerr::Status status;
    status.fail({kWarning, "nZUMSTS::kWarningSome"});
    const std::string before = textOf(status);
    std::vector<std::string> out;
    zustrand::parseCommaList("ai0:1", out, status);
    EXPECT_EQ(status.code, kWarning);
    EXPECT_EQ(textOf(status), before);
    EXPECT_EQ(out, (std::vector<std::string>{"ai0", "ai1"}));
}

} // namespace
