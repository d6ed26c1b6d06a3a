// A null pointer to the host's handle variable, refused in the accessors' source with the
// parameter error that the host-array adapters give for theirs.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "hostLists.h"
#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <gtest/gtest.h>

namespace {

using testsupport::reportField;

constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kEarlierError = -200088;

TEST(VariableChecks, ANullVariableIsAnInvalidParameterOfTheAccessors)
{
    OtString variable = nullptr; // a null handle in it is an empty text, not refused
    zuerr::Status status;
    accessors::refuseNullVariable(&variable, status);
    EXPECT_EQ(status.code, 0);
    accessors::refuseNullVariable(nullptr, status);
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(status, "file"), "codegen/zuotai_tt_mbcs/otgeneratedAttributes");

    zuerr::Status earlier;
    earlier.setCode(kEarlierError);
    accessors::refuseNullVariable(nullptr, earlier);
    EXPECT_EQ(earlier.code, kEarlierError);
}

} // namespace
