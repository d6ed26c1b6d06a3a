// The attribute accessors' own checks raise their errors in the accessors' source, with the
// accessors' symbols, and leave an earlier error as it stands.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "hostLists.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

namespace {

using testsupport::reportField;

constexpr int32_t kNullPointer = -200604;
constexpr int32_t kSpecifiedAttrNotValid = -200233;
constexpr int32_t kEarlierError = -200088;
constexpr int32_t kWarning = 200012;
constexpr uint32_t kOwnId = 0x186C;

TEST(AccessorChecks, EachRaisesItsErrorInTheAccessorsSource)
{
    const double value = 0;
    zuerr::Status status;
    // The passing arguments come first. A pointer to 0.0 is accepted, so the pointer is judged and
    // not the number behind it.
    accessors::refuseNullValue(&value, status);
    accessors::refuseOtherId(kOwnId, kOwnId, status);
    EXPECT_EQ(status.code, 0);

    // The status is still at 0 here, so the code that follows can only come from this call.
    accessors::refuseNullValue(nullptr, status);
    EXPECT_EQ(status.code, kNullPointer);
    EXPECT_EQ(reportField(status, "error_constant"), "nZUMSTS100::kErrorNULLPtr");
    EXPECT_EQ(reportField(status, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
    EXPECT_EQ(reportField(status, "component"), "zuotai_tt_mbcs");

    zuerr::Status other;
    // A positive code is a warning and does not make the check stand back, unlike the negative one
    // in the next test.
    other.setCode(kWarning);
    accessors::refuseOtherId(kOwnId + 1, kOwnId, other);
    EXPECT_EQ(other.code, kSpecifiedAttrNotValid) << "an error replaces a warning";
    EXPECT_EQ(reportField(other, "error_constant"), "nZUMSTS100::kErrorSpecifiedAttrNotValid");
    EXPECT_EQ(reportField(other, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");
}

TEST(AccessorChecks, AnEarlierErrorStays)
{
    zuerr::Status status;
    status.setCode(kEarlierError);
    // Both calls have arguments that would fail on a clear status, null and 1 against 0x186C, so
    // the unchanged code shows that neither overwrites an earlier error.
    accessors::refuseNullValue(nullptr, status);
    accessors::refuseOtherId(1, kOwnId, status);
    EXPECT_EQ(status.code, kEarlierError);
}

} // namespace
