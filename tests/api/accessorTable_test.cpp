// The two tests of the accessors' table; the families' test files instantiate it over their rows.

#include "accessorTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The successful call: the plug-in's line, the value, the records from "taskName" to the end.
TEST_P(AccessorTable, ReachesItsOperationDeliversTheValueAndRecordsTheCall)
{
    const AccessorCase& row = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName, "ch1, ch2");
    active_ = text(kActiveListBytes);
    errorInfo_ = text("untouched");
    if (row.answer) row.answer(plugin());
    std::string value;
    EXPECT_EQ(row.call(args(task), value), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{row.pluginLine});
    EXPECT_EQ(value, row.delivered);
    EXPECT_EQ(textOf(errorInfo_), "untouched");

    EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    std::vector<LoggedParam> params{{"taskName", 1, std::string_view(kTaskName).size(), kLoggedText}};
    params.insert(params.end(), row.params.begin(), row.params.end());
    expectRecords(records, 0, params, kKivParam);
    const size_t firstReturn = params.size() + 1;
    ASSERT_EQ(records.size(), firstReturn + row.returns.size() + 3);
    expectRecords(records, firstReturn, row.returns, kKivReturn);
    const KivRecord& errorText = records[firstReturn + row.returns.size()];
    EXPECT_EQ(errorText.name, std::string("extendedErrorInfoForKiv"));
    EXPECT_EQ(errorText.byteCount, 0u);
    EXPECT_EQ(records[firstReturn + row.returns.size() + 1].flag, 1);
}

// The entry's error: the failure value, the host's text, the failure value in the log.
TEST_P(AccessorTable, AfterTheEntrysErrorLeavesItsFailureValue)
{
    const AccessorCase& row = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName, "ch1, ch2");
    active_ = text(kActiveListBytes);
    errorInfo_ = text("untouched");
    if (row.answer) row.answer(plugin());
    plugin().fail(entry().c_str(), kEntryError);
    std::string value;
    EXPECT_EQ(row.call(args(task), value), kEntryError);
    EXPECT_EQ(value, row.failureValue);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), row.returns.size() + 3);
    const size_t errorAt = records.size() - 3;
    EXPECT_EQ(records[errorAt].name, std::string("extendedErrorInfoForKiv"));
    EXPECT_GT(records[errorAt].byteCount, 0u);
    EXPECT_EQ(records[errorAt + 1].flag, 0);
}

} // namespace testsupport
