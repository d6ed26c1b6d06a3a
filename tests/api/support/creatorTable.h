#pragma once
// The table of every channel creator, one row per call: each call on the task of the fixture's
// first refnum, with logging on, hands the plug-in the line written down and nothing else, gives
// back the names that the plug-in made, and records its parameters, values and all, and its
// returns as written down under the export's own name.

#include "callLogView.h"
#include "creatorCalls.h"
#include "hostInputArrays.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// What a row's call receives: host texts and arrays of the fixture, the refnum of its task, the
// outputs (names outputs that hold "old", an empty error text).
struct CreatorArgs {
    std::function<OtString(std::string_view)> text;
    HostInputArrays& arrays;
    uintptr_t refnum;
    OtString namesOut;
    OtString secondNamesOut; // for a creator with two names outputs
    OtString errorInfo;
};

// The second names output of a creator that has two: the records' names of both outputs, and the
// names that the plug-in makes into the second (through its second adder).
struct SecondOutput {
    const char* firstRecord;
    const char* secondRecord;
    std::string names;
};

struct CreatorCase {
    const char* name; // of the row, for the test's name
    const char* loggedName;
    std::function<int32_t(const CreatorArgs&)> call;
    std::string channelName; // channelNameIn, which the plug-in hands back as the channel made
    std::string pluginLine;  // without the item adders' addresses
    std::vector<LoggedParam> params;
    std::optional<SecondOutput> secondOutput = {};
};

inline void PrintTo(const CreatorCase& row, std::ostream* out)
{
    *out << row.name;
}
inline std::string rowName(const testing::TestParamInfo<CreatorCase>& info)
{
    return info.param.name;
}
// The rows of a family kept in several lists, in order.
inline std::vector<CreatorCase> joinRows(std::initializer_list<std::vector<CreatorCase>> groups)
{
    std::vector<CreatorCase> rows;
    for (const std::vector<CreatorCase>& group : groups) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

class CreatorTableTest : public TaskExportTest, public testing::WithParamInterface<CreatorCase> {
protected:
    // The name under which a creator records its task, which it has not resolved yet.
    static constexpr const char* kUnresolvedTaskName = "_invalidTask";

    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    CreatorArgs args()
    {
        return {[this](std::string_view bytes) { return text(bytes); },
                arrays_,
                kFirstRefnum,
                text("old"),
                text("old"),
                text("")};
    }

    void runRow()
    {
        const CreatorCase& row = GetParam();
        CallLogView::offer();
        createTask();
        if (row.secondOutput) {
            const std::string entry = row.pluginLine.substr(0, row.pluginLine.find('('));
            plugin().setText(entry.c_str(), row.secondOutput->names.c_str());
        }
        const CreatorArgs a = args();
        const int32_t cookiesBefore = CallLogView::cookieRequests();
        ASSERT_EQ(row.call(a), 0) << textOf(a.errorInfo);
        EXPECT_EQ(CallLogView::cookieRequests(), cookiesBefore + 1)
            << "one record per call, also through an older form";
        EXPECT_EQ(creatorCalls(plugin()), std::vector<std::string>{row.pluginLine});
        EXPECT_EQ(textOf(a.namesOut), row.channelName);
        if (row.secondOutput) {
            EXPECT_EQ(textOf(a.secondNamesOut), row.secondOutput->names);
        }
        EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
        expectRecords(CallLogView::lastCall(), recordsOf(row));
    }

private:
    // The whole call as the row writes it down: the parameters between "taskName" and their end,
    // then the names outputs, the empty error text and the status 0.
    static std::vector<LoggedRecord> recordsOf(const CreatorCase& row)
    {
        std::vector<LoggedRecord> records{{kKivParam, textParam("taskName", kUnresolvedTaskName)}};
        for (const LoggedParam& param : row.params) records.push_back({kKivParam, param});
        records.push_back({kKivEndParams, {"", 0, 0, 0}});
        if (row.secondOutput) {
            records.push_back({kKivReturn, textParam(row.secondOutput->firstRecord, row.channelName)});
            records.push_back({kKivReturn, textParam(row.secondOutput->secondRecord, row.secondOutput->names)});
        } else {
            records.push_back({kKivReturn, textParam("channelNamesOut", row.channelName)});
        }
        records.push_back({kKivReturn, textParam("extendedErrorInfoForKiv", "")});
        records.push_back({kKivFunctionReturn, {"", 4, 4, kLoggedStatus, 0}});
        records.push_back({kKivEndReturns, {"", 0, 0, 0}});
        return records;
    }

    HostInputArrays arrays_{host_};
};

} // namespace testsupport
