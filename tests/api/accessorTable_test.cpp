// The two tests of the accessors' table; the families' test files instantiate it over their rows.

#include "accessorTable.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    const std::vector<LoggedParam> params = loggedParams(row);
    expectRecords(records, 0, params, kKivParam);
    const size_t firstReturn = params.size() + 1;
    ASSERT_EQ(records.size(), firstReturn + row.returns.size() + 3);
    EXPECT_EQ(records[params.size()].kind, kKivEndParams);
    EXPECT_EQ(records[params.size()].index, params.size());
    std::vector<LoggedParam> returns = row.returns;
    returns.push_back(textParam(row.form.errorRecord, row.form.errorRecordIsHostText ? kUntouchedErrorText : ""));
    expectRecords(records, firstReturn, returns, kKivReturn);
    const size_t errorAt = firstReturn + row.returns.size();
    EXPECT_EQ(records[errorAt + 1].kind, kKivFunctionReturn);
    EXPECT_EQ(records[errorAt + 1].flag, 1);
}

// The failure: the failure value, the host's text; in the log the same parameters, then at the
// end the error's text (or the host's as it was) and the failed status.
TEST_P(AccessorTable, AfterAFailureLeavesItsFailureValue)
{
    const AccessorCase& row = GetParam();
    const std::vector<KivRecord> records = callRow(true);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    if (!row.form.logged) return;

    const std::vector<LoggedParam> params = loggedParams(row);
    expectRecords(records, 0, params, kKivParam);
    // The parameters and their end, the value records (fewer of them for some getters), and the
    // error record, the status and the end.
    ASSERT_GE(records.size(), std::max(params.size() + 1, row.returns.size()) + 3);
    const size_t errorAt = records.size() - 3;
    const KivRecord& errorRecord = records[errorAt];
    EXPECT_EQ(errorRecord.name, std::string(row.form.errorRecord));
    EXPECT_EQ(errorRecord.typeCode, kLoggedText);
    if (row.form.errorRecordIsHostText) {
        EXPECT_EQ(CallLogView::text(errorRecord), kUntouchedErrorText);
    } else {
        EXPECT_GT(errorRecord.byteCount, 0u);
        EXPECT_EQ(CallLogView::text(errorRecord).rfind("<append>", 0), 0u) << "the error's text, formatted for the log";
    }
    EXPECT_EQ(records[errorAt + 1].kind, kKivFunctionReturn);
    EXPECT_EQ(records[errorAt + 1].flag, 0);
}

} // namespace testsupport
