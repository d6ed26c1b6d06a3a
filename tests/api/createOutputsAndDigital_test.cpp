// The analog-output and digital creators: each reaches its own plug-in entry with its arguments in
// their places, hands back the names made, and records its arguments under its own names, the
// channel's name before the channel text; the digital creators record the line grouping by name.

#include "callLogView.h"
#include "creatorCalls.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::LoggedParam;

// The enumerations under which the call log records the settings.
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kAOVoltageUnitsEnum = 4484;
constexpr int32_t kAOCurrentUnitsEnum = 4361;
constexpr int32_t kFuncGenTypeEnum = 10776;

constexpr int32_t kText = 79;
constexpr int32_t kF64 = 19;
constexpr int32_t kEnum = 103;

constexpr int32_t kSingleLinePerChannel = 0;
constexpr int32_t kMultipleLinesPerChannel = 1;

LoggedParam textParam(const char* name, uint64_t bytes)
{
    return {name, 1, bytes, kText};
}
LoggedParam f64(const char* name)
{
    return {name, 8, 8, kF64};
}
LoggedParam enumeration(const char* name, int32_t id, int32_t value)
{
    return {name, 4, 8, kEnum, id, value};
}
// The channel's name, then the channel text, then the creator's own settings.
std::vector<LoggedParam> params(uint64_t nameBytes, LoggedParam channel, const std::vector<LoggedParam>& own)
{
    std::vector<LoggedParam> all{textParam("channelNameIn", nameBytes), std::move(channel)};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

struct Creation {
    const char* exportName;
    const char* entry;
    std::function<int32_t(OtString namesOut)> call;
    std::string line; // the plug-in's line, without the adder
    std::string name; // the channel the plug-in hands back
    std::vector<LoggedParam> params;
    std::string grouping = {}; // the line grouping's logged name, for the digital creators
};

class CreateOutputsAndDigitalTest : public testsupport::TaskExportTest {};

TEST_F(CreateOutputsAndDigitalTest, EachCreatorPassesItsArgumentsInPlaceAndRecordsThemInItsOrder)
{
    CallLogView::offer();
    createTask();
    const uintptr_t task = kFirstRefnum;
    const std::vector<Creation> creations = {
        {"KexCreateAOVoltageChan", "createAOVoltageChannel",
         [&](OtString out) {
             return KexCreateAOVoltageChan(nullptr, task, text("Dev1/ao0"), text("aov"), 10083, -10.5, 10.25, 10348,
                                           text(" aoScale\f"), out, text(""));
         },
         "createAOVoltageChannel(task1,\"Dev1/ao0\",\"aov\",10083,-10.5,10.25,10348,\"aoScale\"", "aov",
         params(3, textParam("physicalChannelName", 8),
                {enumeration("terminalConfig", kTerminalConfigEnum, 10083), f64("minVal"), f64("maxVal"),
                 enumeration("units", kAOVoltageUnitsEnum, 10348), textParam("customScaleName", 9)})},
        // The channel texts keep their blanks; the scale loses them.
        {"KexCreateAOCurrentChan", "createAOCurrentChannel",
         [&](OtString out) {
             return KexCreateAOCurrentChan(nullptr, task, text(" Dev2/ao1"), text("aoi "), 0.0, 0.015625, 10342,
                                           text("\t\r\naiScale \v"), out, text(""));
         },
         "createAOCurrentChannel(task1,\" Dev2/ao1\",\"aoi \",0,0.015625,10342,\"aiScale\"", "aoi ",
         params(4, textParam("physicalChannelName", 9),
                {f64("minVal"), f64("maxVal"), enumeration("units", kAOCurrentUnitsEnum, 10342),
                 textParam("customScaleName", 12)})},
        {"KexCreateAOFuncGenChan", "createAOFuncGenChannel",
         [&](OtString out) {
             return KexCreateAOFuncGenChan(nullptr, task, text("Dev1/ao2"), text("fgen"), 14751, 1000.5, 2.25, -0.75,
                                           out, text(""));
         },
         "createAOFuncGenChannel(task1,\"Dev1/ao2\",\"fgen\",14751,1000.5,2.25,-0.75", "fgen",
         params(4, textParam("physicalChannelName", 8),
                {enumeration("type", kFuncGenTypeEnum, 14751), f64("frequency"), f64("amplitude"), f64("offset")})},
        {"KexCreateDIChan", "createDIChannel",
         [&](OtString out) {
             return KexCreateDIChan(nullptr, task, text("Dev1/port0/line0:3"), text("din"), kMultipleLinesPerChannel,
                                    out, text(""));
         },
         "createDIChannel(task1,\"Dev1/port0/line0:3\",\"din\",1", "din",
         params(3, textParam("lines", 18), {textParam("lineGroupingType", 23)}), "MultipleLinesPerChannel"},
        {"KexCreateDIChan", "createDIChannel",
         [&](OtString out) {
             return KexCreateDIChan(nullptr, task, text("Dev2/port0/line5"), text("di5"), kSingleLinePerChannel, out,
                                    text(""));
         },
         "createDIChannel(task1,\"Dev2/port0/line5\",\"di5\",0", "di5",
         params(3, textParam("lines", 16), {textParam("lineGroupingType", 20)}), "SingleLinePerChannel"},
        {"KexCreateDOChan", "createDOChannel",
         [&](OtString out) {
             return KexCreateDOChan(nullptr, task, text(" Dev2/port1/line4"), text("dout"), kSingleLinePerChannel, out,
                                    text(""));
         },
         "createDOChannel(task1,\" Dev2/port1/line4\",\"dout\",0", "dout",
         params(4, textParam("lines", 17), {textParam("lineGroupingType", 20)}), "SingleLinePerChannel"},
        // A grouping without a name is recorded as the empty text and reaches the plug-in as given.
        {"KexCreateDOChan", "createDOChannel",
         [&](OtString out) {
             return KexCreateDOChan(nullptr, task, text("Dev1/port2/line0:7"), text("do8"), 2, out, text(""));
         },
         "createDOChannel(task1,\"Dev1/port2/line0:7\",\"do8\",2", "do8",
         params(3, textParam("lines", 18), {textParam("lineGroupingType", 0)}), ""},
        {"KexCreateDIChan", "createDIChannel",
         [&](OtString out) {
             return KexCreateDIChan(nullptr, task, text("Dev1/port1/line2"), text("dim"), -1, out, text(""));
         },
         "createDIChannel(task1,\"Dev1/port1/line2\",\"dim\",-1", "dim",
         params(3, textParam("lines", 16), {textParam("lineGroupingType", 0)}), ""},
    };
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.line);
        plugin().reset();
        OtString namesOut = text("old");
        ASSERT_EQ(creation.call(namesOut), 0);
        EXPECT_EQ(testsupport::creatorCalls(plugin(), creation.entry), std::vector<std::string>{creation.line});
        EXPECT_EQ(plugin().calls().size(), 1u) << "one operation only";
        EXPECT_EQ(textOf(namesOut), creation.name);
        testsupport::expectLoggedParams(creation.params);
        EXPECT_EQ(CallLogView::lastApiName(), creation.exportName);
        const auto records = CallLogView::lastCall();
        if (!creation.grouping.empty() && records.size() > 3) {
            EXPECT_EQ(CallLogView::text(records[3]), creation.grouping);
        }
    }
}

} // namespace
