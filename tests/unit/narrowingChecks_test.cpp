// The narrowing of 64-bit values to the host's 32 bits, and the checks of the hand-written
// accessors and of the channels-to-read accessors: each raises its error in its own source.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "hostLists.h"
#include "zuerr/Status.h"
#include "zuotai_tt/othandWrittenAttributes.h"
#include "zuotai_tt/otreadAttributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using testsupport::reportField;

constexpr int32_t kCalculationOverflow = -50175;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kSpecifiedAttrNotValid = -200233;
constexpr int32_t kEarlierError = -200088;
constexpr int32_t kWarning = 200012;
constexpr uint64_t kFirstTooLarge = uint64_t{1} << 32;

constexpr const char* kGeneratedSource = "codegen/zuotai_tt_mbcs/otgeneratedAttributes";
constexpr const char* kHandWrittenSource = "zuotai_tt/othandWrittenAttributes";
constexpr const char* kReadAttributesSource = "zuotai_tt/otreadAttributes";

void expectRaisedHere(const zuerr::Status& status, int32_t code, const char* constant,
                      const char* source = kGeneratedSource)
{
    EXPECT_EQ(status.code, code);
    EXPECT_EQ(reportField(status, "error_constant"), constant);
    EXPECT_EQ(reportField(status, "file"), source);
    EXPECT_EQ(reportField(status, "component"), "zuotai_tt_mbcs");
}

TEST(NarrowingChecks, ValuesThatFitPassUnchangedAndLeaveAWarningAlone)
{
    zuerr::Status status;
    status.setCode(kWarning);
    EXPECT_EQ(accessors::checkedNarrowU64ToU32(kFirstTooLarge - 1, status), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(accessors::checkedNarrowU64ToU32(0, status), 0u);
    EXPECT_EQ(accessors::checkedNarrowI64ToI32(std::numeric_limits<int32_t>::min(), status),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(accessors::checkedNarrowI64ToI32(std::numeric_limits<int32_t>::max(), status),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(status.code, kWarning);
}

TEST(NarrowingChecks, AValueOutOfRangeGivesTheOverflowOverAWarningAndItsLowBits)
{
    zuerr::Status unsignedStatus;
    unsignedStatus.setCode(kWarning);
    EXPECT_EQ(accessors::checkedNarrowU64ToU32(kFirstTooLarge + 7, unsignedStatus), 7u);
    expectRaisedHere(unsignedStatus, kCalculationOverflow, "zupalerr_calculationOverflow");

    for (const int64_t value : {int64_t{1} << 31, -(int64_t{1} << 31) - 1}) {
        SCOPED_TRACE(value);
        zuerr::Status signedStatus;
        signedStatus.setCode(kWarning);
        EXPECT_EQ(accessors::checkedNarrowI64ToI32(value, signedStatus), static_cast<int32_t>(value));
        expectRaisedHere(signedStatus, kCalculationOverflow, "zupalerr_calculationOverflow");
    }
}

TEST(NarrowingChecks, AnEarlierErrorStays)
{
    zuerr::Status status;
    status.setCode(kEarlierError);
    EXPECT_EQ(accessors::checkedNarrowU64ToU32(kFirstTooLarge + 3, status), 3u);
    EXPECT_EQ(accessors::checkedNarrowI64ToI32(int64_t{1} << 40, status), 0);
    EXPECT_EQ(status.code, kEarlierError);
}

TEST(HandWrittenChecks, RaiseTheirErrorsUnderTheirOwnSymbolsInTheirSource)
{
    const int value = 0;
    zuerr::Status passed;
    othandWritten::refuseNullValue(&value, passed);
    othandWritten::refuseOtherId(0x229A, 0x229A, passed);
    EXPECT_EQ(passed.code, 0);

    zuerr::Status null;
    othandWritten::refuseNullValue(nullptr, null);
    expectRaisedHere(null, kNullPointer, "nZUMSTS::kErrorNULLPtr", kHandWrittenSource);

    zuerr::Status other;
    other.setCode(kWarning);
    othandWritten::refuseOtherId(0x229B, 0x229A, other);
    expectRaisedHere(other, kSpecifiedAttrNotValid, "nZUMSTS::kErrorSpecifiedAttrNotValid", kHandWrittenSource);
    othandWritten::refuseNullValue(nullptr, other);
    EXPECT_EQ(other.code, kSpecifiedAttrNotValid) << "the first error stays";
}

TEST(ReadAttributesChecks, RaiseTheWrongIdInTheirSource)
{
    zuerr::Status passed;
    otreadAttributes::refuseOtherId(0x1823, 0x1823, passed);
    EXPECT_EQ(passed.code, 0);

    zuerr::Status other;
    other.setCode(kWarning);
    otreadAttributes::refuseOtherId(0x1824, 0x1823, other);
    expectRaisedHere(other, kSpecifiedAttrNotValid, "nZUMSTS100::kErrorSpecifiedAttrNotValid", kReadAttributesSource);
}

} // namespace
