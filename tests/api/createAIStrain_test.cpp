// The strain-gage, rosette, voltage-with-excitation and bridge creators: what each hands the
// plug-in and how each is recorded in the call log; the excitation flag, and the rosette's array
// and two names outputs when the call goes wrong or the array is long or absent.

#include "callLogView.h"
#include "creatorTable.h"
#include "hostInputArrays.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::boolParam;
using testsupport::CallLogView;
using testsupport::countParam;
using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::ExpectedRecord;
using testsupport::f64Param;
using testsupport::i32ArrayParam;
using testsupport::textParam;

constexpr int32_t kStrainUnitsEnum = 2433;
constexpr int32_t kStrainConfigEnum = 2434;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kRosetteTypeEnum = 12286;
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kVoltageUnitsEnum = 4244;
constexpr int32_t kBridgeConfigEnum = 135;
constexpr int32_t kBridgeUnitsEnum = 12178;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kPluginError = -200077;

class AIStrainCreators : public testsupport::CreatorTableTest {};

TEST_P(AIStrainCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, AIStrainCreators,
    testing::Values(
        CreatorCase{"StrainGage",
                    "KexCreateAIStrainGageChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIStrainGageChan(nullptr, a.refnum, a.text(" Dev1/ai0"), a.text("strain "),
                                                         -0.5, 0.75, 10299, 10183, 0.125, 0.0625, 10200, 2.5, 2.125,
                                                         350.5, 0.3125, a.text(" \tgageScale\r\n"), a.namesOut,
                                                         a.errorInfo);
                    },
                    "strain ",
                    "createAIStrainGageChannel(task1,\" Dev1/ai0\",\"strain \",-0.5,0.75,10299,10183,0.125,0.0625,"
                    "10200,2.5,2.125,350.5,0.3125,\"gageScale\"",
                    {textParam("channelNameIn", "strain "), textParam("physicalChannelName", " Dev1/ai0"),
                     f64Param("minVal", -0.5), f64Param("maxVal", 0.75), enumParam("units", kStrainUnitsEnum, 10299),
                     enumParam("strainConfig", kStrainConfigEnum, 10183), f64Param("leadWireResist", 0.125),
                     f64Param("initialBridgeVoltage", 0.0625), enumParam("excitSource", kExcitationSourceEnum, 10200),
                     f64Param("excitValue", 2.5), f64Param("gageFactor", 2.125), f64Param("nominalGageResist", 350.5),
                     f64Param("poissonRatio", 0.3125), textParam("customScaleName", " \tgageScale\r\n")}},
        // The raw channels come back through the first adder, the calculated ones through the second.
        CreatorCase{
            "RosetteStrainGage",
            "KexCreateAIRosetteStrainGageChan",
            [](const CreatorArgs& a) {
                return KexCreateAIRosetteStrainGageChan(nullptr, a.refnum, a.text("Dev1/ai1:3"), a.text("rosette"),
                                                        -1.5, 1.75, 15968, 45.5, a.arrays.i32({15971, -2, 15973}),
                                                        10185, 0.25, 10167, 5.5, 2.0625, 120.25, 0.28125, a.namesOut,
                                                        a.secondNamesOut, a.errorInfo);
            },
            "rosette",
            "createAIRosetteStrainGageChannel(task1,\"Dev1/ai1:3\",\"rosette\",-1.5,1.75,15968,45.5,[15971,-2,15973],"
            "10185,0.25,10167,5.5,2.0625,120.25,0.28125",
            {textParam("channelNameIn", "rosette"), textParam("physicalChannelName", "Dev1/ai1:3"),
             f64Param("minVal", -1.5), f64Param("maxVal", 1.75), enumParam("rosetteType", kRosetteTypeEnum, 15968),
             f64Param("gageOrientation", 45.5), countParam("rosetteMeasurementTypes.size", 3),
             i32ArrayParam("rosetteMeasurementTypes", {15971, -2, 15973}),
             enumParam("strainConfig", kStrainConfigEnum, 10185), f64Param("leadWireResist", 0.25),
             enumParam("excitSource", kExcitationSourceEnum, 10167), f64Param("excitValue", 5.5),
             f64Param("gageFactor", 2.0625), f64Param("nominalGageResist", 120.25), f64Param("poissonRatio", 0.28125)},
            testsupport::SecondOutput{"rawStrainChannelsOut", "calculatedRosetteChannelsOut", "rosette/calc"}},
        // The operation takes the scaling flag as one byte; the log keeps the host's four.
        CreatorCase{"VoltageWithExcit",
                    "KexCreateAIVoltageChanWithExcit",
                    [](const CreatorArgs& a) {
                        return KexCreateAIVoltageChanWithExcit(nullptr, a.refnum, a.text("Dev2/ai4"), a.text(" excit"),
                                                               10078, -2.5, 2.25, 10348, 10182, 10201, 3.5, 2,
                                                               a.text("\vexcitScale \f"), a.namesOut, a.errorInfo);
                    },
                    " excit",
                    "createAIVoltageChannelWithExcit(task1,\"Dev2/ai4\",\" excit\",10078,-2.5,2.25,10348,10182,10201,"
                    "3.5,1,\"excitScale\"",
                    {textParam("channelNameIn", " excit"), textParam("physicalChannelName", "Dev2/ai4"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10078), f64Param("minVal", -2.5),
                     f64Param("maxVal", 2.25), enumParam("units", kVoltageUnitsEnum, 10348),
                     enumParam("bridgeConfig", kBridgeConfigEnum, 10182),
                     enumParam("excitSource", kExcitationSourceEnum, 10201), f64Param("excitVal", 3.5),
                     boolParam("useExcitForScaling", 2), textParam("customScaleName", "\vexcitScale \f")}},
        CreatorCase{"Bridge",
                    "KexCreateAIBridgeChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIBridgeChan(nullptr, a.refnum, a.text("Dev2/ai5"), a.text("bridge"), -0.25,
                                                     0.5, 15921, 10188, 10168, 10.5, 350.25, a.text(" bridgeScale\t"),
                                                     a.namesOut, a.errorInfo);
                    },
                    "bridge",
                    "createAIBridgeChannel(task1,\"Dev2/ai5\",\"bridge\",-0.25,0.5,15921,10188,10168,10.5,350.25,"
                    "\"bridgeScale\"",
                    {textParam("channelNameIn", "bridge"), textParam("physicalChannelName", "Dev2/ai5"),
                     f64Param("minVal", -0.25), f64Param("maxVal", 0.5), enumParam("units", kBridgeUnitsEnum, 15921),
                     enumParam("bridgeConfig", kBridgeConfigEnum, 10188),
                     enumParam("voltageExcitSource", kExcitationSourceEnum, 10168), f64Param("voltageExcitVal", 10.5),
                     f64Param("nominalBridgeResistance", 350.25), textParam("customScaleName", " bridgeScale\t")}}),
    testsupport::rowName);

ExpectedRecord f64Record(uint32_t index, const char* name)
{
    return {kKivParam, index, name, 8, 8, 19};
}
ExpectedRecord enumRecord(uint32_t index, const char* name)
{
    return {kKivParam, index, name, 4, 8, 103};
}
ExpectedRecord endParams(uint32_t count)
{
    return {kKivEndParams, count, "", 0, 0, 0};
}

class CreateAIStrainTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    int32_t createRosette(uintptr_t refnum, OtArray measurementTypes, OtString rawOut, OtString calculatedOut,
                          OtString errorInfo)
    {
        return KexCreateAIRosetteStrainGageChan(nullptr, refnum, text("Dev1/ai1:3"), text("rosette"), -1.5, 1.75, 15968,
                                                45.5, measurementTypes, 10185, 0.25, 10167, 5.5, 2.0625, 120.25,
                                                0.28125, rawOut, calculatedOut, errorInfo);
    }

    std::vector<std::string> pluginCalls() { return testsupport::creatorCalls(plugin()); }

    testsupport::HostInputArrays arrays_{host_};
};

TEST_F(CreateAIStrainTest, TheExcitationFlagPassesAsOneByteAndIsRecordedAsGiven)
{
    CallLogView::offer();
    createTask();
    for (const int32_t flag : {-1, 2, 0}) {
        SCOPED_TRACE(flag);
        plugin().reset();
        ASSERT_EQ(KexCreateAIVoltageChanWithExcit(nullptr, kFirstRefnum, text("Dev1/ai0"), text(""), 10078, -1.0, 1.0,
                                                  10348, 10182, 10200, 2.5, flag, text(""), nullptr, nullptr),
                  0);
        const std::string flagPassed = flag != 0 ? "1" : "0";
        EXPECT_EQ(pluginCalls(), std::vector<std::string>{"createAIVoltageChannelWithExcit(task1,\"Dev1/ai0\",\"\","
                                                          "10078,-1,1,10348,10182,10200,2.5," +
                                                          flagPassed + ",\"\""});
        const auto records = CallLogView::lastCall();
        ASSERT_GT(records.size(), 10u);
        EXPECT_EQ(CallLogView::value<int32_t>(records[10]), flag);
    }
}

TEST_F(CreateAIStrainTest, TheRosettesArrayIsViewedWhole)
{
    CallLogView::offer();
    createTask();
    std::vector<int32_t> twenty(20);
    for (size_t i = 0; i < twenty.size(); ++i) twenty[i] = static_cast<int32_t>(100 + i);
    ASSERT_EQ(createRosette(kFirstRefnum, arrays_.i32(twenty), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pluginCalls(),
              std::vector<std::string>{"createAIRosetteStrainGageChannel(task1,\"Dev1/ai1:3\",\"rosette\",-1.5,1.75,"
                                       "15968,45.5,[100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,"
                                       "116,117,118,119],10185,0.25,10167,5.5,2.0625,120.25,0.28125"});
    // The log keeps the first eight.
    const auto records = CallLogView::lastCall();
    ASSERT_GT(records.size(), 9u);
    CallLogView::expect({records[7], records[8], records[9]}, {{kKivParam, 7, "rosetteMeasurementTypes.size", 4, 4, 3},
                                                               {kKivParam, 8, "rosetteMeasurementTypes", 4, 32, 4},
                                                               enumRecord(9, "strainConfig")});
    EXPECT_EQ(CallLogView::value<int32_t>(records[7]), 20);
    EXPECT_EQ(CallLogView::value<int32_t>(records[8], 28), 107);
}

TEST_F(CreateAIStrainTest, ANullRosetteArrayIsAnEmptyViewAndNoRecords)
{
    CallLogView::offer();
    createTask();
    ASSERT_EQ(createRosette(kFirstRefnum, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pluginCalls(), std::vector<std::string>{"createAIRosetteStrainGageChannel(task1,\"Dev1/ai1:3\","
                                                      "\"rosette\",-1.5,1.75,15968,45.5,[],10185,0.25,10167,5.5,"
                                                      "2.0625,120.25,0.28125"});
    const auto records = CallLogView::lastCall();
    ASSERT_GT(records.size(), 14u);
    CallLogView::expect({records[6], records[7], records[14]},
                        {f64Record(6, "gageOrientation"), enumRecord(7, "strainConfig"), endParams(14)});
}

TEST_F(CreateAIStrainTest, ARosetteArrayWithoutBlockFailsBeforeThePlugin)
{
    createTask();
    uint8_t* noBlock = nullptr;
    const auto withoutBlock = reinterpret_cast<OtArray>(&noBlock);
    for (const OtArray invalid : {withoutBlock, arrays_.counted<OtArray>(-1)}) {
        OtString raw = text("old");
        OtString calculated = text("old");
        OtString errorInfo = text("");
        EXPECT_EQ(createRosette(kFirstRefnum, invalid, raw, calculated, errorInfo), kInvalidParameter);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(textOf(raw), "");
        EXPECT_EQ(textOf(calculated), "");
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(CreateAIStrainTest, ARosettePluginErrorStillHandsBackBothOutputs)
{
    createTask();
    plugin().setText("createAIRosetteStrainGageChannel", "calc");
    plugin().fail("createAIRosetteStrainGageChannel", kPluginError);
    OtString raw = text("old");
    OtString calculated = text("old");
    OtString errorInfo = text("");
    EXPECT_EQ(createRosette(kFirstRefnum, nullptr, raw, calculated, errorInfo), kPluginError);
    EXPECT_EQ(textOf(raw), "rosette");
    EXPECT_EQ(textOf(calculated), "calc");
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

} // namespace
