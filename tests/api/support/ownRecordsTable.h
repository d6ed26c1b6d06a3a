#pragma once
// The accessors' table over rows whose call records take a form of their own: without "taskName"
// first, or with the host's extended-error text as the call found it at the end of the returns,
// under a name of the accessor's. The rows are the table's; a family's fixture names its form
// and runs the table's two checks with it:
//
//     class TimeAccessors : public OwnRecordsTable {};
//     TEST_P(TimeAccessors, ReachesItsOperationDeliversTheValueAndRecordsTheCall) { expectTheCall(kForm); }
//     TEST_P(TimeAccessors, AfterTheEntrysErrorLeavesItsFailureValue) { expectTheFailure(kForm); }
//     INSTANTIATE_TEST_SUITE_P(AbsoluteTimes, TimeAccessors, testing::ValuesIn(kRows), accessorRowName);

#include "accessorTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct RecordsForm {
    bool taskName;
    // The last of the returns before the status: the log's own error text, or the host's.
    const char* errorRecord = "extendedErrorInfoForKiv";
    bool errorRecordIsHostText = false;
};

class OwnRecordsTable : public AccessorTable {
protected:
    static constexpr const char* kUntouchedErrorText = "untouched";

    void expectTheCall(const RecordsForm& form)
    {
        const AccessorCase& row = GetParam();
        const std::vector<KivRecord> records = callRow(0);
        EXPECT_EQ(textOf(errorInfo_), kUntouchedErrorText);
        EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
        std::vector<LoggedParam> params;
        if (form.taskName) params.push_back({"taskName", 1, std::string_view(kTaskName).size(), kLoggedText});
        params.insert(params.end(), row.params.begin(), row.params.end());
        expectRecords(records, 0, params, kKivParam);
        const size_t firstReturn = params.size() + 1;
        ASSERT_EQ(records.size(), firstReturn + row.returns.size() + 3);
        expectRecords(records, firstReturn, row.returns, kKivReturn);
        const size_t errorAt = firstReturn + row.returns.size();
        expectErrorRecord(records[errorAt], form, form.errorRecordIsHostText ? kUntouchedErrorText : "");
        EXPECT_EQ(records[errorAt + 1].flag, 1);
    }

    void expectTheFailure(const RecordsForm& form)
    {
        const std::vector<KivRecord> records = callRow(kEntryError);
        EXPECT_TRUE(holdsErrorText(errorInfo_));
        ASSERT_GE(records.size(), GetParam().returns.size() + 3);
        const size_t errorAt = records.size() - 3;
        if (form.errorRecordIsHostText) {
            expectErrorRecord(records[errorAt], form, kUntouchedErrorText);
        } else {
            EXPECT_EQ(records[errorAt].name, std::string(form.errorRecord));
            EXPECT_GT(records[errorAt].byteCount, 0u) << "the error's text, formatted for the log";
        }
        EXPECT_EQ(records[errorAt + 1].flag, 0);
    }

private:
    // The row's call on a task of the channels ch1 and ch2, with the plug-in's line, the value
    // and the code checked; the call's records.
    std::vector<KivRecord> callRow(int32_t expectedCode)
    {
        const AccessorCase& row = GetParam();
        CallLogView::offer();
        const uint64_t task = createTask(kTaskName, "ch1, ch2");
        active_ = text(kActiveListBytes);
        errorInfo_ = text(kUntouchedErrorText);
        if (row.answer) row.answer(plugin());
        if (expectedCode != 0) plugin().fail(entry().c_str(), expectedCode);
        std::string value;
        EXPECT_EQ(row.call(args(task), value), expectedCode);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{row.pluginLine});
        EXPECT_EQ(value, expectedCode == 0 ? row.delivered : row.failureValue);
        return CallLogView::lastCall();
    }

    static void expectErrorRecord(const KivRecord& record, const RecordsForm& form, std::string_view text)
    {
        EXPECT_EQ(record.name, std::string(form.errorRecord));
        EXPECT_EQ(record.typeCode, kLoggedText);
        EXPECT_EQ(CallLogView::text(record), text);
    }
};

} // namespace testsupport
