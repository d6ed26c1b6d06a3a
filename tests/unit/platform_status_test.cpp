#include "zuerr/PlatformStatus.h"

#include "zuerr/Status.h"
#include "zuerr/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using zuerr::PlatformStatus;
using zuerr::Status;

constexpr int32_t kError = -200088;
constexpr int32_t kOtherError = -200089;
constexpr int32_t kWarning = 200010;
constexpr int32_t kOtherWarning = 200011;
constexpr uint32_t kShortRecordSize = 100;

std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

std::string pathOf(size_t length)
{
    std::string path;
    for (size_t i = 0; i < length; ++i) path.push_back(static_cast<char>('a' + i % 26));
    return path;
}

uint8_t refuseGrowth(zuerr::StatusFields* status, uint32_t newCapacity)
{
    return newCapacity == 0 ? zuerr::defaultReallocJson(status, 0) : 0;
}

// ---- setting codes ----

struct SetCase {
    int32_t before;
    int32_t incoming;
    int32_t after;
    bool replaced;
};

void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.before << " then " << c.incoming;
}

class SetPlatformStatus : public testing::TestWithParam<SetCase> {};

TEST_P(SetPlatformStatus, FollowsTheMergeRuleAndKeepsTheOldSource)
{
    const SetCase& c = GetParam();
    PlatformStatus record;
    zuerr::setPlatformStatus(record, c.before, "old", "old/file", 1);
    EXPECT_EQ(zuerr::setPlatformStatus(record, c.incoming, "new", "new/file", 2), c.replaced);
    EXPECT_EQ(record.code, c.after);
    if (c.before != 0 && !c.replaced) {
        EXPECT_STREQ(record.file, "old/file");
        EXPECT_EQ(record.line, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, SetPlatformStatus,
                         testing::Values(SetCase{0, kWarning, kWarning, true}, SetCase{0, kError, kError, true},
                                         SetCase{kWarning, kOtherWarning, kWarning, false},
                                         SetCase{kWarning, kError, kError, true},
                                         SetCase{kError, kWarning, kError, false},
                                         SetCase{kError, kOtherError, kError, false}, SetCase{0, 0, 0, false},
                                         SetCase{kWarning, 0, kWarning, false}));

struct PathCase {
    size_t length;
    bool whole;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.length << " characters";
}

class StoredPath : public testing::TestWithParam<PathCase> {};

TEST_P(StoredPath, KeepsHeadAndTailOfALongPath)
{
    const std::string path = pathOf(GetParam().length);
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kError, "c", path, 5);
    const std::string expected = GetParam().whole ? path : path.substr(0, 49) + ".." + path.substr(path.size() - 49);
    EXPECT_EQ(std::string(record.file), expected);
    EXPECT_LE(std::strlen(record.file), 100u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, StoredPath,
                         testing::Values(PathCase{0, true}, PathCase{100, true}, PathCase{101, false},
                                         PathCase{120, false}, PathCase{5000, false}));

TEST(PlatformStatusRecord, KeepsNineCharactersOfTheComponentAndClearsTheChain)
{
    PlatformStatus record;
    std::memset(record.component, 'x', sizeof record.component);
    record.chain[0] = 42;
    zuerr::setPlatformStatus(record, kError, "zuotai_tt_mbcs", "f", 3);
    EXPECT_EQ(std::string(record.component, sizeof record.component), std::string("zuotai_tt\0", 10));
    EXPECT_EQ(record.chain[0], 0u);
}

TEST(PlatformStatusRecord, AShortRecordKeepsOnlyTheCode)
{
    PlatformStatus record;
    record.structSize = kShortRecordSize;
    std::memcpy(record.file, "stale", 6);
    record.line = 9;
    EXPECT_TRUE(zuerr::setPlatformStatus(record, kError, "zuotai_tt_mbcs", "some/file", 3));
    EXPECT_EQ(record.code, kError);
    EXPECT_STREQ(record.file, "stale");
    EXPECT_EQ(record.line, 9u);
    EXPECT_STREQ(record.component, "");

    Status status;
    EXPECT_TRUE(zuerr::mergePlatformStatusIntoStatus(record, status));
    EXPECT_EQ(status.code, kError);
    EXPECT_EQ(textOf(status).find("file"), std::string::npos);
    EXPECT_EQ(textOf(status).find("component"), std::string::npos);
}

TEST(PlatformStatusRecord, FailRecordsTheLibraryAndTheRaisingPlace)
{
    PlatformStatus record;
    const uint32_t line = __LINE__ + 1;
    record.fail(zuerr::kErrorInvalidParameter);
    EXPECT_EQ(record.code, -52005);
    EXPECT_STREQ(record.component, "zuotai_tt");
    EXPECT_STREQ(record.file, "tests/unit/platform_status_test");
    EXPECT_EQ(record.line, line);
}

// ---- merging records ----

TEST(MergePlatformStatus, CopiesTheChainUpToItsEnd)
{
    PlatformStatus source;
    zuerr::setPlatformStatus(source, kError, "src", "src/file", 4);
    source.chain[0] = 11;
    source.chain[1] = 12;
    source.chain[2] = 13;
    source.chain[3] = 0;
    source.chain[4] = 99;
    PlatformStatus target;
    for (uint64_t& word : target.chain) word = 7;

    EXPECT_TRUE(zuerr::mergePlatformStatus(target, source));
    EXPECT_EQ(target.code, kError);
    EXPECT_STREQ(target.component, "src");
    EXPECT_STREQ(target.file, "src/file");
    EXPECT_EQ(target.line, 4u);
    EXPECT_EQ(target.chain[0], 11u);
    EXPECT_EQ(target.chain[2], 13u);
    EXPECT_EQ(target.chain[3], 0u);
    EXPECT_EQ(target.chain[4], 7u);

    // A second merge finds an error standing and copies nothing.
    source.chain[0] = 21;
    EXPECT_FALSE(zuerr::mergePlatformStatus(target, source));
    EXPECT_EQ(target.chain[0], 11u);
}

TEST(MergePlatformStatus, AFullChainCopiesTenWords)
{
    PlatformStatus source;
    zuerr::setPlatformStatus(source, kError, "src", "f", 4);
    for (uint64_t i = 0; i < zuerr::kPlatformChainLength; ++i) source.chain[i] = i + 1;
    PlatformStatus target;
    EXPECT_TRUE(zuerr::mergePlatformStatus(target, source));
    for (uint64_t i = 0; i < zuerr::kPlatformChainLength; ++i) EXPECT_EQ(target.chain[i], i + 1);
}

TEST(MergePlatformStatus, AShortSourceGivesItsCodeWithoutASource)
{
    PlatformStatus source;
    source.structSize = kShortRecordSize;
    source.code = kError;
    std::memcpy(source.file, "ignored", 8);
    source.chain[0] = 5;
    PlatformStatus target;
    target.chain[0] = 3;
    EXPECT_TRUE(zuerr::mergePlatformStatus(target, source));
    EXPECT_EQ(target.code, kError);
    EXPECT_STREQ(target.file, "");
    EXPECT_STREQ(target.component, "");
    EXPECT_EQ(target.line, 0u);
    EXPECT_EQ(target.chain[0], 0u);
}

// ---- record into status ----

TEST(MergePlatformStatusIntoStatus, WritesFileLineAndShortComponentWithoutConstant)
{
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kError, "zuotai_tt_mbcs", "zustrand/mva/nString", 321);
    Status status;
    EXPECT_TRUE(zuerr::mergePlatformStatusIntoStatus(record, status));
    EXPECT_EQ(status.code, kError);
    EXPECT_EQ(textOf(status), R"({"file":"zustrand/mva/nString","line":321,"component":"zuotai_tt"})");
}

TEST(MergePlatformStatusIntoStatus, AnErrorReplacesAWarningAndItsInformation)
{
    Status status;
    status.fail({kWarning, "nZUMSTS::kWarningSome"});
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kError, "", "a/b", 1);
    EXPECT_TRUE(zuerr::mergePlatformStatusIntoStatus(record, status));
    EXPECT_EQ(status.code, kError);
    EXPECT_EQ(textOf(status), R"({"file":"a/b","line":1})");
}

TEST(MergePlatformStatusIntoStatus, LeavesAStandingErrorAlone)
{
    Status status;
    status.fail({kOtherError, "nZUMSTS::kErrorDuplicateTask"});
    const std::string before = textOf(status);
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kError, "zuotai_tt_mbcs", "a/b", 1);
    EXPECT_TRUE(zuerr::mergePlatformStatusIntoStatus(record, status));
    EXPECT_EQ(status.code, kOtherError);
    EXPECT_EQ(textOf(status), before);
}

TEST(MergePlatformStatusIntoStatus, ARefusedBufferLosesTheSourceButNotTheCode)
{
    Status status;
    status.allocator = &refuseGrowth;
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kError, "zuotai_tt_mbcs", "a/b", 1);
    EXPECT_FALSE(zuerr::mergePlatformStatusIntoStatus(record, status));
    EXPECT_EQ(status.code, kError);
    EXPECT_EQ(status.text(), nullptr);
}

TEST(MergePlatformStatusIntoStatus, SuccessChangesNothing)
{
    Status status;
    status.fail({kWarning, "nZUMSTS::kWarningSome"});
    const std::string before = textOf(status);
    EXPECT_TRUE(zuerr::mergePlatformStatusIntoStatus(PlatformStatus{}, status));
    EXPECT_EQ(status.code, kWarning);
    EXPECT_EQ(textOf(status), before);
}

// ---- status into record ----

TEST(MergeStatusIntoPlatformStatus, KeepsTheTailsOfFileAndComponent)
{
    const std::string file = pathOf(150);
    Status status;
    status.failWithSource(kError, file, 77, "zuotai_tt_mbcs");
    PlatformStatus record;
    zuerr::mergeStatusIntoPlatformStatus(status, record);
    EXPECT_EQ(record.code, kError);
    EXPECT_EQ(std::string(record.file), file.substr(50));
    EXPECT_STREQ(record.component, "i_tt_mbcs");
    EXPECT_EQ(record.line, 77u);
}

TEST(MergeStatusIntoPlatformStatus, ResolvesEscapes)
{
    Status status;
    status.code = kError;
    ASSERT_TRUE(status.setJsonText(R"({"file":"a\\b\u0041","line":12,"component":"c\"d"})"));
    PlatformStatus record;
    zuerr::mergeStatusIntoPlatformStatus(status, record);
    EXPECT_STREQ(record.file, "a\\bA");
    EXPECT_STREQ(record.component, "c\"d");
    EXPECT_EQ(record.line, 12u);
}

TEST(MergeStatusIntoPlatformStatus, TakesACodeWithoutInformation)
{
    Status status;
    status.code = kWarning;
    PlatformStatus record;
    zuerr::mergeStatusIntoPlatformStatus(status, record);
    EXPECT_EQ(record.code, kWarning);
    EXPECT_STREQ(record.file, "");
    EXPECT_EQ(record.line, 0u);
}

TEST(MergeStatusIntoPlatformStatus, IgnoresMembersThatAreNoStrings)
{
    Status status;
    status.code = kError;
    ASSERT_TRUE(status.setJsonText(R"({"file":5,"component":["x"]})"));
    PlatformStatus record;
    zuerr::mergeStatusIntoPlatformStatus(status, record);
    EXPECT_EQ(record.code, kError);
    EXPECT_STREQ(record.file, "");
    EXPECT_STREQ(record.component, "");
}

TEST(MergeStatusIntoPlatformStatus, LeavesARecordThatHoldsAnError)
{
    Status status;
    status.failWithSource(kError, "new/file", 2, "new");
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kOtherError, "old", "old/file", 1);
    zuerr::mergeStatusIntoPlatformStatus(status, record);
    EXPECT_EQ(record.code, kOtherError);
    EXPECT_STREQ(record.file, "old/file");
}

// ---- the adapter ----

TEST(PlatformStatusAdapter, BringsAPlatformErrorIntoTheStatus)
{
    Status status;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        zuerr::setPlatformStatus(adapter.record(), kError, "zuotai_tt_mbcs", "zusysq/registry", 8);
    }
    EXPECT_EQ(status.code, kError);
    EXPECT_EQ(textOf(status), R"({"file":"zusysq/registry","line":8,"component":"zuotai_tt"})");
}

TEST(PlatformStatusAdapter, AStandingErrorStopsThePlatformLayerAndStaysAsItWas)
{
    Status status;
    status.fail({kOtherError, "nZUMSTS::kErrorDuplicateTask"});
    const std::string before = textOf(status);
    {
        zuerr::PlatformStatusAdapter adapter(status);
        EXPECT_TRUE(adapter.record().isError());
        EXPECT_FALSE(zuerr::setPlatformStatus(adapter.record(), kError, "x", "y", 1));
    }
    EXPECT_EQ(status.code, kOtherError);
    EXPECT_EQ(textOf(status), before);
}

} // namespace
