// The two tests of the accessors' table; the families' test files instantiate it over their rows.

#include "accessorTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// The successful call: the plug-in's line, the value, the records from the first to the end.
TEST_P(AccessorTable, ReachesItsOperationDeliversTheValueAndRecordsTheCall)
{
    const AccessorCase& row = GetParam();
    const std::vector<KivRecord> records = callRow(false);
    EXPECT_EQ(textOf(errorInfo_), kUntouchedErrorText);
    if (!row.form.logged) return;

    ASSERT_NO_FATAL_FAILURE(expectCall(records, row, row.returns, true));
    EXPECT_EQ(CallLogView::text(errorRecord(records)), row.form.errorRecordIsHostText ? kUntouchedErrorText : "");
}

// The failure: the failure value, the host's text; in the log the same parameters, the failure's
// value records, then the error's text (or the host's as it was) and the failed status.
TEST_P(AccessorTable, AfterAFailureLeavesItsFailureValue)
{
    const AccessorCase& row = GetParam();
    const std::vector<KivRecord> records = callRow(true);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    if (!row.form.logged) return;

    ASSERT_NO_FATAL_FAILURE(expectCall(records, row, row.failureReturns, false));
    const KivRecord& error = errorRecord(records);
    if (row.form.errorRecordIsHostText) {
        EXPECT_EQ(CallLogView::text(error), kUntouchedErrorText);
    } else {
        EXPECT_GT(error.byteCount, 0u);
        EXPECT_EQ(CallLogView::text(error).rfind("<append>", 0), 0u) << "the error's text, formatted for the log";
    }
}

} // namespace testsupport
