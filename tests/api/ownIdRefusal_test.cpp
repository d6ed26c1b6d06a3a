// The test of the accessors bound to one id; the families' test files instantiate it.

#include "ownIdRefusal.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

TEST_P(OwnIdRefusal, AnyOtherIdIsRefusedBeforeThePlugIn)
{
    const AccessorCase& row = GetParam();
    const uint64_t task = createTask(kTaskName, "ch1, ch2");
    active_ = text(kActiveListBytes);
    errorInfo_ = text("untouched");
    if (row.answer) row.answer(plugin());
    AccessorArgs other = args(task);
    other.attributeID = row.attributeID + 1;
    std::string value;
    EXPECT_EQ(row.call(other, value), kSpecifiedAttrNotValid);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(value, row.failureValue);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
}

} // namespace testsupport
