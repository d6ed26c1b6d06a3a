#pragma once
// The table of every attribute accessor, one row per export. On a task with the channels ch1 and
// ch2 and logging on, each row's call hands the plug-in the line written down, delivers (or sends)
// the value written down and records its parameters and returns as written down under its logged
// name; then, with the row's entry failing, a getter leaves the failure value written down, the
// host receives the error's text and the log records the failure value.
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
    std::string failureValue; // a getter's value after the entry's error
    // The parameters after "taskName" ("activeProperty", "attributeID", a setter's value).
    std::vector<LoggedParam> params;
    // A getter's value records before "extendedErrorInfoForKiv", after the successful call.
    std::vector<LoggedParam> returns = {};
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
    static constexpr int32_t kEntryError = -201234;

    AccessorArgs args(uint64_t task)
    {
        return {task, &active_, GetParam().attributeID, &errorInfo_,
                [this](std::string_view bytes) { return text(bytes); }};
    }
    std::string entry() const
    {
        const std::string& line = GetParam().pluginLine;
        return line.substr(0, line.find('('));
    }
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
};

} // namespace testsupport
