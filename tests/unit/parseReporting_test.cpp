// The parse utilities' small text operations (trimming, splitting at a slash, engineering
// notation) and the entries that report into a status: a name's validation and a list's parse.

#include "parseCodes.h"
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

using namespace testsupport::parsecodes;
using zuerr::PlatformStatus;

std::string textOf(const zuerr::Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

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
