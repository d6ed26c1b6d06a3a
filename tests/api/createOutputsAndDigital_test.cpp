// The analog-output and digital creators: each reaches its own plug-in entry with its arguments in
// their places, hands back the names made, and records its arguments under its own names, the
// channel's name before the channel text; the digital creators record the line grouping by name.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64Param;
using testsupport::textParam;

// The enumerations under which the call log records the settings.
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kAOVoltageUnitsEnum = 4484;
constexpr int32_t kAOCurrentUnitsEnum = 4361;
constexpr int32_t kFuncGenTypeEnum = 10776;

constexpr int32_t kSingleLinePerChannel = 0;
constexpr int32_t kMultipleLinesPerChannel = 1;

class OutputAndDigitalCreators : public testsupport::CreatorTableTest {};

TEST_P(OutputAndDigitalCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, OutputAndDigitalCreators,
    testing::Values(
        CreatorCase{"AOVoltage",
                    "KexCreateAOVoltageChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAOVoltageChan(nullptr, a.refnum, a.text("Dev1/ao0"), a.text("aov"), 10083,
                                                      -10.5, 10.25, 10348, a.text(" aoScale\f"), a.namesOut,
                                                      a.errorInfo);
                    },
                    "aov",
                    "createAOVoltageChannel(task1,\"Dev1/ao0\",\"aov\",10083,-10.5,10.25,10348,\"aoScale\"",
                    {textParam("channelNameIn", "aov"), textParam("physicalChannelName", "Dev1/ao0"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10083), f64Param("minVal", -10.5),
                     f64Param("maxVal", 10.25), enumParam("units", kAOVoltageUnitsEnum, 10348),
                     textParam("customScaleName", " aoScale\f")}},
        // The channel texts keep their blanks; the scale loses them.
        CreatorCase{"AOCurrent",
                    "KexCreateAOCurrentChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAOCurrentChan(nullptr, a.refnum, a.text(" Dev2/ao1"), a.text("aoi "), 0.0,
                                                      0.015625, 10342, a.text("\t\r\naiScale \v"), a.namesOut,
                                                      a.errorInfo);
                    },
                    "aoi ",
                    "createAOCurrentChannel(task1,\" Dev2/ao1\",\"aoi \",0,0.015625,10342,\"aiScale\"",
                    {textParam("channelNameIn", "aoi "), textParam("physicalChannelName", " Dev2/ao1"),
                     f64Param("minVal", 0.0), f64Param("maxVal", 0.015625),
                     enumParam("units", kAOCurrentUnitsEnum, 10342), textParam("customScaleName", "\t\r\naiScale \v")}},
        CreatorCase{"AOFuncGen",
                    "KexCreateAOFuncGenChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAOFuncGenChan(nullptr, a.refnum, a.text("Dev1/ao2"), a.text("fgen"), 14751,
                                                      1000.5, 2.25, -0.75, a.namesOut, a.errorInfo);
                    },
                    "fgen",
                    "createAOFuncGenChannel(task1,\"Dev1/ao2\",\"fgen\",14751,1000.5,2.25,-0.75",
                    {textParam("channelNameIn", "fgen"), textParam("physicalChannelName", "Dev1/ao2"),
                     enumParam("type", kFuncGenTypeEnum, 14751), f64Param("frequency", 1000.5),
                     f64Param("amplitude", 2.25), f64Param("offset", -0.75)}},
        CreatorCase{"DIMultipleLines",
                    "KexCreateDIChan",
                    [](const CreatorArgs& a) {
                        return KexCreateDIChan(nullptr, a.refnum, a.text("Dev1/port0/line0:3"), a.text("din"),
                                               kMultipleLinesPerChannel, a.namesOut, a.errorInfo);
                    },
                    "din",
                    "createDIChannel(task1,\"Dev1/port0/line0:3\",\"din\",1",
                    {textParam("channelNameIn", "din"), textParam("lines", "Dev1/port0/line0:3"),
                     textParam("lineGroupingType", "MultipleLinesPerChannel")}},
        CreatorCase{"DISingleLine",
                    "KexCreateDIChan",
                    [](const CreatorArgs& a) {
                        return KexCreateDIChan(nullptr, a.refnum, a.text("Dev2/port0/line5"), a.text("di5"),
                                               kSingleLinePerChannel, a.namesOut, a.errorInfo);
                    },
                    "di5",
                    "createDIChannel(task1,\"Dev2/port0/line5\",\"di5\",0",
                    {textParam("channelNameIn", "di5"), textParam("lines", "Dev2/port0/line5"),
                     textParam("lineGroupingType", "SingleLinePerChannel")}},
        CreatorCase{"DOSingleLine",
                    "KexCreateDOChan",
                    [](const CreatorArgs& a) {
                        return KexCreateDOChan(nullptr, a.refnum, a.text(" Dev2/port1/line4"), a.text("dout"),
                                               kSingleLinePerChannel, a.namesOut, a.errorInfo);
                    },
                    "dout",
                    "createDOChannel(task1,\" Dev2/port1/line4\",\"dout\",0",
                    {textParam("channelNameIn", "dout"), textParam("lines", " Dev2/port1/line4"),
                     textParam("lineGroupingType", "SingleLinePerChannel")}},
        // A grouping without a name is recorded as the empty text and reaches the plug-in as given.
        CreatorCase{"DOUnnamedGrouping",
                    "KexCreateDOChan",
                    [](const CreatorArgs& a) {
                        return KexCreateDOChan(nullptr, a.refnum, a.text("Dev1/port2/line0:7"), a.text("do8"), 2,
                                               a.namesOut, a.errorInfo);
                    },
                    "do8",
                    "createDOChannel(task1,\"Dev1/port2/line0:7\",\"do8\",2",
                    {textParam("channelNameIn", "do8"), textParam("lines", "Dev1/port2/line0:7"),
                     textParam("lineGroupingType", "")}},
        CreatorCase{"DINegativeGrouping",
                    "KexCreateDIChan",
                    [](const CreatorArgs& a) {
                        return KexCreateDIChan(nullptr, a.refnum, a.text("Dev1/port1/line2"), a.text("dim"), -1,
                                               a.namesOut, a.errorInfo);
                    },
                    "dim",
                    "createDIChannel(task1,\"Dev1/port1/line2\",\"dim\",-1",
                    {textParam("channelNameIn", "dim"), textParam("lines", "Dev1/port1/line2"),
                     textParam("lineGroupingType", "")}}),
    testsupport::rowName);

} // namespace
