// The checks of the timing accessors' values raise their errors in the accessors' source, and
// their report items follow an earlier error, which stays.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "hostLists.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::reportField;

// The negative codes are errors, the positive one is a warning; the tests rely on an error
// replacing a warning but not another error.
constexpr int32_t kNotACount = -200394;
constexpr int32_t kMoreThanOneTerminal = -200098;
constexpr int32_t kEarlierError = -200088;
constexpr int32_t kWarning = 200012;
// In decimal 4660, the form in which the report text below shows it.
constexpr uint32_t kAttribute = 0x1234;

std::string text(const zuerr::Status& status)
{
    // text() can return null, and a std::string must not be built from a null pointer.
    return status.text() != nullptr ? status.text() : "";
}

TEST(TimingChecks, ACountFromADoubleDropsTheFractionAndRefusesWhatIsNoCount)
{
    zuerr::Status status;
    // This is 2^64 - 2048, the largest double below 2^64, so it marks the upper end of what a
    // 64-bit count can take from a double.
    EXPECT_EQ(accessors::countFromDouble(18446744073709549568.0, kAttribute, status), 18446744073709549568U);
    EXPECT_EQ(accessors::countFromDouble(2.999, kAttribute, status), 2U);
    EXPECT_EQ(status.code, 0);

    // The earlier report is planted so that its absence after the refusal proves that it was
    // replaced, not extended.
    status.setJsonText(R"({"earlier":1})");
    status.setCode(kWarning);
    // Cutting off the fraction would turn -0.5 into 0, a valid count. The refusal shows that the
    // sign is judged before the fraction is dropped.
    EXPECT_EQ(accessors::countFromDouble(-0.5, kAttribute, status), 0U);
    EXPECT_EQ(status.code, kNotACount) << "an error replaces a warning";
    EXPECT_EQ(reportField(status, "error_constant"), "nZUMSTS100::kErrorF64PrptyValNotUnsignedInt");
    EXPECT_EQ(reportField(status, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
    EXPECT_EQ(text(status).find("earlier"), std::string::npos) << text(status);
    // -500.0e-3 is the refused -0.5, written with an exponent that is a multiple of three.
    EXPECT_NE(text(status).find(R"("value":"-500.0e-3","value_type":"float"})"), std::string::npos) << text(status);
}

TEST(TimingChecks, AnEarlierErrorStaysAndReceivesTheReportItemsOfTheRefusal)
{
    zuerr::Status count;
    count.setCode(kEarlierError);
    EXPECT_EQ(accessors::countFromDouble(-1.0, kAttribute, count), 0U);
    EXPECT_EQ(count.code, kEarlierError);
    // The refusal leaves the code alone but still appends its items: the attribute first, then the
    // refused value.
    EXPECT_NE(text(count).find(R"("usage":"kUsageTypeAttributeIdentifier","value":4660,"value_type":"int32_t"},)"
                               R"({"type":"usage","usage":"kUsageTypeInvalidInput","value":"-1.0")"),
              std::string::npos)
        << text(count);

    zuerr::Status terminals;
    terminals.setCode(kEarlierError);
    // Two names would be refused under a good status. Here the call must leave the code alone and
    // add no terminal count.
    accessors::refuseSeveralTerminals("PFI0, PFI1", kAttribute, terminals);
    EXPECT_EQ(terminals.code, kEarlierError);
    EXPECT_EQ(text(terminals).find("kUsageTypeRequestedNumberTerminals"), std::string::npos)
        << "a failed status counts no terminals";
}

TEST(TimingChecks, TheTerminalRuleCountsNamesAsTheListParserDoes)
{
    zuerr::Status status;
    // One name among blanks and empty elements counts as one terminal, which is allowed.
    accessors::refuseSeveralTerminals(" PFI0 , ,", kAttribute, status);
    accessors::refuseSeveralTerminals("", kAttribute, status);
    EXPECT_EQ(status.code, 0);

    // A range counts as the names it stands for: PFI0:2 is PFI0, PFI1 and PFI2, hence the 3 in the
    // report.
    accessors::refuseSeveralTerminals("PFI0:2", kAttribute, status);
    EXPECT_EQ(status.code, kMoreThanOneTerminal);
    EXPECT_EQ(reportField(status, "error_constant"), "nZUMSTS100::kErrorMoreThanOneTerminal");
    EXPECT_EQ(reportField(status, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
    EXPECT_NE(text(status).find(R"("usage":"kUsageTypeRequestedNumberTerminals","value":3,"value_type":"uint32_t"})"),
              std::string::npos)
        << text(status);
}

} // namespace
