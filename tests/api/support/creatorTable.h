#pragma once
// A table of channel creators, one row per call: each call on the task of the fixture's first
// refnum, with logging on, hands the plug-in the line written down, gives back the name that
// the plug-in made and records its parameters as written down under the export's own name.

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

// What a row's call receives: host texts of the fixture, the refnum of its task, the outputs.
struct CreatorArgs {
    std::function<OtString(std::string_view)> text;
    uintptr_t refnum;
    OtString namesOut;
    OtString errorInfo;
};

struct CreatorCase {
    const char* name; // of the row, for the test's name
    const char* loggedName;
    const char* entry; // the plug-in's entry
    std::function<int32_t(const CreatorArgs&)> call;
    std::string channelName; // channelNameIn, which the plug-in hands back as the channel made
    std::string pluginLine;  // without the item adder's address
    std::vector<LoggedParam> params;
};

inline void PrintTo(const CreatorCase& row, std::ostream* out)
{
    *out << row.name;
}

class CreatorTableTest : public TaskExportTest, public testing::WithParamInterface<CreatorCase> {
protected:
    void runRow()
    {
        const CreatorCase& row = GetParam();
        CallLogView::offer();
        createTask();
        const CreatorArgs args{[this](std::string_view bytes) { return text(bytes); }, kFirstRefnum, text("old"),
                               text("")};
        EXPECT_EQ(row.call(args), 0) << textOf(args.errorInfo);
        EXPECT_EQ(creatorCalls(plugin(), row.entry), std::vector<std::string>{row.pluginLine});
        EXPECT_EQ(textOf(args.namesOut), row.channelName);
        EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
        expectLoggedParams(row.params);
    }
};

// Parameter records as the rows write them down.
inline LoggedParam textParam(const char* name, uint64_t length)
{
    return {name, 1, length, 79};
}
inline LoggedParam f64Param(const char* name)
{
    return {name, 8, 8, 19};
}
inline LoggedParam enumParam(const char* name, int32_t enumerationId)
{
    return {name, 4, 8, 103, enumerationId};
}
inline LoggedParam u32Param(const char* name, int32_t bits)
{
    return {name, 4, 4, 1, bits};
}
inline LoggedParam boolParam(const char* name, int32_t bits)
{
    return {name, 4, 4, 21, bits};
}

} // namespace testsupport
