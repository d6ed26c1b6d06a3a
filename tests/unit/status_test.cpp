#include "zuerr/Status.h"
#include "zuerr/StatusHolder.h"
#include "zuerr/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zuerr::Status;

constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kOtherError{-200089, "nZUMSTS::kErrorDuplicateTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};

std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "<none>";
}

struct MergeCase {
    int32_t before;
    int32_t incoming;
    int32_t after;
};

class MergeRule : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRule, KeepsTheFirstErrorAndTheFirstWarning)
{
    const MergeCase c = GetParam();
    Status status;
    status.setCode(c.before);
    Status other;
    other.setCode(c.incoming);
    status.mergeFrom(other);
    EXPECT_EQ(status.code, c.after);
}

INSTANTIATE_TEST_SUITE_P(Codes, MergeRule,
                         testing::Values(MergeCase{0, 5, 5}, MergeCase{5, 7, 5}, MergeCase{5, -3, -3},
                                         MergeCase{-3, -4, -3}, MergeCase{-3, 5, -3}, MergeCase{0, 0, 0},
                                         MergeCase{-3, 0, -3}));

TEST(Status, ReplacedCodeStartsItsInformationAfresh)
{
    Status status;
    status.fail(kSomeWarning);
    ASSERT_NE(textOf(status).find("kWarningSome"), std::string::npos);
    status.fail(kSomeError);
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(textOf(status).find("kWarningSome"), std::string::npos);
    EXPECT_EQ(textOf(status).rfind("{\"error_constant\":\"nZUMSTS::kErrorInvalidTask\",\"file\":\"", 0), 0u);
}

TEST(Status, ErrorPatternRecordsTheRaisingPlace)
{
    Status status;
    const int line = __LINE__ + 1;
    status.fail(kSomeError);
    const std::string expected =
        "{\"error_constant\":\"nZUMSTS::kErrorInvalidTask\",\"file\":\"tests/unit/status_test\","
        "\"line\":" +
        std::to_string(line) + ",\"component\":\"zuotai_tt_mbcs\"}";
    EXPECT_EQ(textOf(status), expected);
}

TEST(Status, LaterErrorLeavesTheFirstUntouched)
{
    Status status;
    status.fail(kSomeError);
    const std::string first = textOf(status);
    EXPECT_FALSE(status.fail(kOtherError));
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(textOf(status), first);
}

TEST(Status, MergingZeroIntoZeroTakesNoInformation)
{
    Status status;
    Status other;
    other.setJsonText("{\"a\":1}");
    EXPECT_FALSE(status.mergeFrom(other));
    EXPECT_EQ(status.info, nullptr);
}

TEST(Status, ClearMakesTheDefaultBuffer)
{
    Status status;
    status.clear();
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.capacity, 512u);
    EXPECT_EQ(textOf(status), "{}");
    EXPECT_EQ(status.info[511], zuerr::kJsonSentinel);
}

TEST(Status, MoveTakesTheBufferAndLeavesTheCode)
{
    Status source;
    source.fail(kSomeError);
    const std::string text = textOf(source);
    Status target;
    EXPECT_TRUE(target.moveFrom(source));
    EXPECT_EQ(textOf(target), text);
    EXPECT_EQ(source.code, -200088);
    EXPECT_EQ(source.info, nullptr);
    EXPECT_EQ(source.capacity, 0u);
}

TEST(Status, CopyKeepsCodeAndText)
{
    Status bare;
    bare.setCode(-7);
    const Status bareCopy(bare);
    EXPECT_EQ(bareCopy.code, -7);
    EXPECT_EQ(bareCopy.info, nullptr);

    Status full;
    full.fail(kSomeError);
    const Status fullCopy(full);
    EXPECT_EQ(fullCopy.code, full.code);
    EXPECT_EQ(textOf(fullCopy), textOf(full));
}

TEST(Status, DefaultAllocatorSizes)
{
    struct SizeCase {
        uint32_t asked;
        uint32_t capacity;
        bool granted;
    };
    const SizeCase cases[] = {
        {1, 512, true}, {512, 512, true}, {513, 1024, true}, {4097, 8192, true}, {0x80000000u, 0, false}};
    for (const SizeCase& c : cases) {
        Status status;
        EXPECT_EQ(zuerr::defaultReallocJson(&status, c.asked) != 0, c.granted) << c.asked;
        EXPECT_EQ(status.capacity, c.capacity) << c.asked;
    }
}

TEST(Status, GrowingKeepsTheTextAndItsPlace)
{
    Status status;
    status.clear();
    const std::string longValue(600, 'x');
    zuerr::JsonCursor at = zuerr::jsonAddStringGrowable(status.endOfRoot(), "a", "1");
    at = zuerr::jsonAddStringGrowable(at, "long", longValue);
    at = zuerr::jsonAddStringGrowable(at, "b", "2");
    ASSERT_TRUE(at);
    EXPECT_EQ(status.capacity, 1024u);
    EXPECT_EQ(textOf(status), "{\"a\":\"1\",\"long\":\"" + longValue + "\",\"b\":\"2\"}");
}

// Twice the capacity less 2, never beyond 0x7ffffffd; a capacity below 2 cannot grow.
TEST(Status, GrowthAsksForAtMostTheLargestCapacity)
{
    static uint32_t asked;
    const zuerr::StatusAllocator recordAndRefuse = [](zuerr::StatusFields*, uint32_t capacity) -> uint8_t {
        asked = capacity;
        return 0;
    };
    const struct {
        uint32_t capacity;
        uint32_t asked; // 0: refused before the allocator
    } cases[] = {{0x3FFFFFFF, 0x7FFFFFFC}, {0x40000000, 0}, {0x40000001, 0}, {3, 4}, {1, 0}};
    for (const auto& c : cases) {
        asked = 0;
        zuerr::StatusFields status{0, c.capacity, recordAndRefuse, nullptr};
        EXPECT_EQ(zuerr::growStatusJson(nullptr, &status), nullptr);
        EXPECT_EQ(asked, c.asked) << std::hex << c.capacity;
    }
}

TEST(StatusHolder, StepReportsWithoutReplacingTheCallersError)
{
    Status status;
    status.fail(kSomeError);
    const std::string first = textOf(status);
    {
        zuerr::StatusHolder holder(&status);
        EXPECT_EQ(holder.status().code, 0);
        EXPECT_TRUE(holder.status().fail(kOtherError));
    }
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(textOf(status), first);
}

TEST(StatusHolder, StepOutcomeJoinsTheCallerWithItsText)
{
    Status status;
    std::string reported;
    {
        zuerr::StatusHolder holder(&status);
        holder.status().fail(kSomeWarning);
        reported = textOf(holder.status());
    }
    EXPECT_EQ(status.code, 200010);
    EXPECT_EQ(textOf(status), reported);

    // A later step's error replaces the warning; a clean step changes nothing.
    {
        zuerr::StatusHolder clean(&status);
    }
    EXPECT_EQ(status.code, 200010);
    {
        zuerr::StatusHolder failing(&status);
        failing.status().fail(kSomeError);
    }
    EXPECT_EQ(status.code, -200088);
}

} // namespace
