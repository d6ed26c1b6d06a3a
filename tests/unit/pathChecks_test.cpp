// The host path functions' results as the path accessors report them, raised in the accessors'
// source: merged by the merge rule with "err" for their constant, and -52005 for a path that a
// setter gets no text for.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "hostLists.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

namespace {

using testsupport::reportField;

constexpr int32_t kHostError = -1700;
constexpr int32_t kHostNotAPath = 1;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kEarlierError = -200088;

TEST(PathChecks, AHostErrorIsMergedUnderItsOwnCodeInTheAccessorsSource)
{
    zuerr::Status merged;
    accessors::mergeHostPathResult(kHostError, merged);
    zuerr::Status refused;
    accessors::refuseHostPathResult(kHostError, refused);
    for (const zuerr::Status* status : {&merged, &refused}) {
        EXPECT_EQ(status->code, kHostError);
        EXPECT_EQ(reportField(*status, "error_constant"), "err");
        EXPECT_EQ(reportField(*status, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
        EXPECT_EQ(reportField(*status, "component"), "zuotai_tt_mbcs");
    }
}

TEST(PathChecks, APositiveResultIsAWarningForTheGetterAndRefusedForTheSetter)
{
    zuerr::Status getter;
    accessors::mergeHostPathResult(kHostNotAPath, getter);
    EXPECT_EQ(getter.code, kHostNotAPath);
    zuerr::Status setter;
    accessors::refuseHostPathResult(kHostNotAPath, setter);
    EXPECT_EQ(setter.code, kInvalidParameter);
    EXPECT_EQ(reportField(setter, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(setter, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
}

TEST(PathChecks, SuccessAndAnEarlierErrorStay)
{
    zuerr::Status status;
    accessors::mergeHostPathResult(0, status);
    accessors::refuseHostPathResult(0, status);
    EXPECT_EQ(status.code, 0);
    status.setCode(kEarlierError);
    accessors::mergeHostPathResult(kHostError, status);
    accessors::refuseHostPathResult(kHostNotAPath, status);
    EXPECT_EQ(status.code, kEarlierError);
}

} // namespace
