#pragma once
// The table of every attribute accessor, one row per export. On a task with the channels ch1 and
// ch2 and logging on, each row's call hands the plug-in the line written down, delivers (or sends)
// the value written down and records its parameters and returns as written down under its logged
// name, taking one cookie; then, with the row's entry failing, the call makes the same plug-in
// line, a getter leaves the failure value written down, the host receives the error's text and
// the log records the same parameters, the failure's value records as written down, then the
// error's text and the failed status. A row's form says where its call departs from this (no log,
// no "taskName", another error record, no plug-in).
//
// The table's two tests stand in accessorTable_test.cpp; a family's rows stand in its own test
// file, which instantiates the table over them:
//
//     const AccessorCase kRows[] = {{"getChannelF64AP", "getChannelF64AP", kId, ...}, ...};
//     INSTANTIATE_TEST_SUITE_P(ChannelScalars, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

#include "callLogView.h"
#include "creatorCalls.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// What a row's call receives: the task, the host's active list (" ch1 , ch2" for the rows that
// take one), the row's id, the error text variable, and host texts of the fixture.
struct AccessorArgs {
    uint64_t task;
    OtString* activeProperty;
    uint32_t attributeID;
    OtString* errorInfo;
    std::function<OtString(std::string_view)> text;
};

// Where a row's call departs from most accessors'; a row names only what differs.
struct AccessorForm {
    bool logged = true;   // false: the call asks the logger for no cookie and records nothing
    bool taskName = true; // "taskName" as the first parameter
    // The last of the returns before the status: its name, and whether it holds the host's error
    // text as the call found it rather than the log's own (empty, or the error's after a failure).
    const char* errorRecord = "extendedErrorInfoForKiv";
    bool errorRecordIsHostText = false;
    // false: the task answers itself, so the call makes no plug-in line and fails for a task value
    // that the pool does not hold rather than for the entry's error.
    bool reachesPlugin = true;
};

struct AccessorCase {
    const char* name; // of the row, for the test's name
    const char* loggedName;
    uint32_t attributeID;
    // The plug-in's answer in the successful call (its result, text or array), on the row's entry.
    std::function<void(PluginStandin&)> answer;
    // Calls the export; `value` receives what the host's variable then holds, as the row writes it
    // down (a getter's output; a setter leaves it alone).
    std::function<int32_t(const AccessorArgs&, std::string& value)> call;
    std::string pluginLine;
    std::string delivered;    // a getter's value after the successful call
    std::string failureValue; // a getter's value after the failure
    // The parameters after "taskName", where there is one ("activeProperty", "attributeID", a
    // setter's value).
    std::vector<LoggedParam> params;
    // A getter's value records before the error record, after the successful call and after the
    // failure (which records the failure value, or none).
    std::vector<LoggedParam> returns = {};
    std::vector<LoggedParam> failureReturns = {};
    AccessorForm form = {};
};

inline void PrintTo(const AccessorCase& row, std::ostream* out)
{
    *out << row.name;
}
inline std::string accessorRowName(const testing::TestParamInfo<AccessorCase>& info)
{
    return info.param.name;
}

// The records that rows write down for the shared parameters.
inline constexpr const char* kActiveListBytes = " ch1 , ch2";
inline LoggedParam activeParam()
{
    return {"activeProperty", 1, std::string_view(kActiveListBytes).size(), kLoggedText, {}, {}, {}, kActiveListBytes};
}
inline LoggedParam getterIdParam(int32_t id)
{
    return {"attributeID", 4, 4, 100, id};
}
inline LoggedParam setterIdParam(int32_t id)
{
    return {"attributeID", 4, 4, 99, id};
}

class AccessorTable : public TaskExportTest, public testing::WithParamInterface<AccessorCase> {
protected:
    static constexpr const char* kTaskName = "AttrTask";
    static constexpr const char* kUntouchedErrorText = "untouched";
    static constexpr int32_t kEntryError = -201234;
    static constexpr int32_t kInvalidTask = -200088;
    static constexpr uint64_t kUnknownTask = 0xDEAD0;

    AccessorArgs args(uint64_t task)
    {
        return {task, &active_, GetParam().attributeID, &errorInfo_,
                [this](std::string_view bytes) { return text(bytes); }};
    }

    // The row's call on a task of the channels ch1 and ch2, succeeding or failing as the row
    // fails, with the code, the plug-in's line, the value and the cookie checked; the records of
    // the call, none when it is not logged.
    std::vector<KivRecord> callRow(bool failing)
    {
        const AccessorCase& row = GetParam();
        CallLogView::offer();
        const uint64_t task = createTask(kTaskName, "ch1, ch2");
        active_ = text(kActiveListBytes);
        errorInfo_ = text(kUntouchedErrorText);
        if (row.answer) row.answer(plugin());
        if (failing && row.form.reachesPlugin) plugin().fail(entry().c_str(), kEntryError);
        const int32_t cookies = CallLogView::cookieRequests();
        std::string value;
        const int32_t expected = !failing ? 0 : row.form.reachesPlugin ? kEntryError : kInvalidTask;
        EXPECT_EQ(row.call(args(failing && !row.form.reachesPlugin ? kUnknownTask : task), value), expected);
        const std::vector<std::string> noLine;
        EXPECT_EQ(plugin().calls(), row.form.reachesPlugin ? std::vector<std::string>{row.pluginLine} : noLine);
        EXPECT_EQ(value, failing ? row.failureValue : row.delivered);
        const int32_t taken = CallLogView::cookieRequests() - cookies;
        EXPECT_EQ(taken, row.form.logged ? 1 : 0);
        if (taken == 0) return {};
        EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
        return CallLogView::lastCall();
    }

    // The parameters the row's call records, "taskName" first where it has one.
    static std::vector<LoggedParam> loggedParams(const AccessorCase& row)
    {
        std::vector<LoggedParam> params;
        if (row.form.taskName) params.push_back(textParam("taskName", kTaskName));
        params.insert(params.end(), row.params.begin(), row.params.end());
        return params;
    }

    // A logged call's records: the parameters and their end, the value records written down, the
    // error record under the form's name (its text the caller's to check), the status with its
    // flag of success, and the end of the returns.
    static void expectCall(const std::vector<KivRecord>& records, const AccessorCase& row,
                           const std::vector<LoggedParam>& values, bool succeeded)
    {
        const std::vector<LoggedParam> params = loggedParams(row);
        expectRecords(records, 0, params, kKivParam);
        const size_t firstReturn = params.size() + 1;
        ASSERT_EQ(records.size(), firstReturn + values.size() + 3);
        EXPECT_EQ(records[params.size()].kind, kKivEndParams);
        EXPECT_EQ(records[params.size()].index, params.size());
        expectRecords(records, firstReturn, values, kKivReturn);
        const KivRecord& error = records[firstReturn + values.size()];
        EXPECT_EQ(error.kind, kKivReturn);
        EXPECT_EQ(error.index, values.size());
        EXPECT_EQ(error.name, std::string(row.form.errorRecord));
        EXPECT_EQ(error.elementSize, 1u);
        EXPECT_EQ(error.typeCode, kLoggedText);
        EXPECT_EQ(records[firstReturn + values.size() + 1].kind, kKivFunctionReturn);
        EXPECT_EQ(records[firstReturn + values.size() + 1].flag, succeeded ? 1 : 0);
        EXPECT_EQ(records.back().kind, kKivEndReturns);
    }
    // The error record of a call that expectCall found in order.
    static const KivRecord& errorRecord(const std::vector<KivRecord>& records) { return records[records.size() - 3]; }

    static void expectRecords(const std::vector<KivRecord>& records, size_t first, const std::vector<LoggedParam>& want,
                              int32_t kind)
    {
        ASSERT_GE(records.size(), first + want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const KivRecord& record = records[first + i];
            SCOPED_TRACE(want[i].name);
            EXPECT_EQ(record.kind, kind);
            EXPECT_EQ(record.index, first + i - (kind == kKivParam ? 0 : first));
            EXPECT_EQ(record.name, want[i].name);
            EXPECT_EQ(record.elementSize, want[i].elementSize);
            EXPECT_EQ(record.byteCount, want[i].byteCount);
            EXPECT_EQ(record.typeCode, want[i].typeCode);
            expectContent(record, want[i]);
        }
    }

    OtString active_ = nullptr;
    OtString errorInfo_ = nullptr;

private:
    std::string entry() const
    {
        const std::string& line = GetParam().pluginLine;
        return line.substr(0, line.find('('));
    }
};

} // namespace testsupport
