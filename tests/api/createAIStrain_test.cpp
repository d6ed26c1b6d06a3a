// The strain-gage, rosette, voltage-with-excitation and bridge creators: what each hands the
// plug-in, how each is recorded in the call log, and the rosette's array and two names outputs.

#include "callLogView.h"
#include "hostInputArrays.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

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

// A record's 32-bit values: the first, and for an enumeration the value after its id.
struct RecordValue {
    size_t index;
    int32_t first;
    std::optional<int32_t> second = {};
};

struct Creation {
    const char* loggedName;
    std::function<int32_t(OtString namesOut, OtString errorInfo)> call;
    std::string channelName;
    std::string pluginLine; // without the item adders' addresses
    std::vector<ExpectedRecord> parameters;
    std::vector<RecordValue> values;
};

ExpectedRecord textRecord(uint32_t index, const char* name, uint64_t length)
{
    return {kKivParam, index, name, 1, length, 79};
}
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

    // Every creator on the task of the first refnum, with distinct values; the channel texts carry
    // blanks that stay, the custom scale names blanks that go. The rosette's calculated channels
    // go into calculated_.
    std::vector<Creation> creations()
    {
        const uintptr_t refnum = kFirstRefnum;
        return {
            {"KexCreateAIStrainGageChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIStrainGageChan(nullptr, refnum, text(" Dev1/ai0"), text("strain "), -0.5, 0.75,
                                                  10299, 10183, 0.125, 0.0625, 10200, 2.5, 2.125, 350.5, 0.3125,
                                                  text(" \tgageScale\r\n"), namesOut, errorInfo);
             },
             "strain ",
             "createAIStrainGageChannel(task1,\" Dev1/ai0\",\"strain \",-0.5,0.75,10299,10183,0.125,0.0625,10200,"
             "2.5,2.125,350.5,0.3125,\"gageScale\"",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 7), textRecord(2, "physicalChannelName", 9),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "strainConfig"),
              f64Record(7, "leadWireResist"), f64Record(8, "initialBridgeVoltage"), enumRecord(9, "excitSource"),
              f64Record(10, "excitValue"), f64Record(11, "gageFactor"), f64Record(12, "nominalGageResist"),
              f64Record(13, "poissonRatio"), textRecord(14, "customScaleName", 13), endParams(15)},
             {{5, kStrainUnitsEnum, 10299}, {6, kStrainConfigEnum, 10183}, {9, kExcitationSourceEnum, 10200}}},
            {"KexCreateAIRosetteStrainGageChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return createRosette(refnum, arrays_.i32({15971, -2, 15973}), namesOut, calculated_, errorInfo);
             },
             "rosette",
             "createAIRosetteStrainGageChannel(task1,\"Dev1/ai1:3\",\"rosette\",-1.5,1.75,15968,45.5,"
             "[15971,-2,15973],10185,0.25,10167,5.5,2.0625,120.25,0.28125",
             {textRecord(0, "taskName", 12),
              textRecord(1, "channelNameIn", 7),
              textRecord(2, "physicalChannelName", 10),
              f64Record(3, "minVal"),
              f64Record(4, "maxVal"),
              enumRecord(5, "rosetteType"),
              f64Record(6, "gageOrientation"),
              {kKivParam, 7, "rosetteMeasurementTypes.size", 4, 4, 3},
              {kKivParam, 8, "rosetteMeasurementTypes", 4, 12, 4},
              enumRecord(9, "strainConfig"),
              f64Record(10, "leadWireResist"),
              enumRecord(11, "excitSource"),
              f64Record(12, "excitValue"),
              f64Record(13, "gageFactor"),
              f64Record(14, "nominalGageResist"),
              f64Record(15, "poissonRatio"),
              endParams(16)},
             {{5, kRosetteTypeEnum, 15968},
              {7, 3},
              {8, 15971, -2},
              {9, kStrainConfigEnum, 10185},
              {11, kExcitationSourceEnum, 10167}}},
            {"KexCreateAIVoltageChanWithExcit",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIVoltageChanWithExcit(nullptr, refnum, text("Dev2/ai4"), text(" excit"), 10078, -2.5,
                                                        2.25, 10348, 10182, 10201, 3.5, 2, text("\vexcitScale \f"),
                                                        namesOut, errorInfo);
             },
             " excit",
             "createAIVoltageChannelWithExcit(task1,\"Dev2/ai4\",\" excit\",10078,-2.5,2.25,10348,10182,10201,3.5,1,"
             "\"excitScale\"",
             {textRecord(0, "taskName", 12),
              textRecord(1, "channelNameIn", 6),
              textRecord(2, "physicalChannelName", 8),
              enumRecord(3, "terminalConfig"),
              f64Record(4, "minVal"),
              f64Record(5, "maxVal"),
              enumRecord(6, "units"),
              enumRecord(7, "bridgeConfig"),
              enumRecord(8, "excitSource"),
              f64Record(9, "excitVal"),
              {kKivParam, 10, "useExcitForScaling", 4, 4, 21},
              textRecord(11, "customScaleName", 13),
              endParams(12)},
             {{3, kTerminalConfigEnum, 10078},
              {6, kVoltageUnitsEnum, 10348},
              {7, kBridgeConfigEnum, 10182},
              {8, kExcitationSourceEnum, 10201},
              {10, 2}}},
            {"KexCreateAIBridgeChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIBridgeChan(nullptr, refnum, text("Dev2/ai5"), text("bridge"), -0.25, 0.5, 15921,
                                              10188, 10168, 10.5, 350.25, text(" bridgeScale\t"), namesOut, errorInfo);
             },
             "bridge",
             "createAIBridgeChannel(task1,\"Dev2/ai5\",\"bridge\",-0.25,0.5,15921,10188,10168,10.5,350.25,"
             "\"bridgeScale\"",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 6), textRecord(2, "physicalChannelName", 8),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "bridgeConfig"),
              enumRecord(7, "voltageExcitSource"), f64Record(8, "voltageExcitVal"),
              f64Record(9, "nominalBridgeResistance"), textRecord(10, "customScaleName", 13), endParams(11)},
             {{5, kBridgeUnitsEnum, 15921}, {6, kBridgeConfigEnum, 10188}, {7, kExcitationSourceEnum, 10168}}},
        };
    }

    // The plug-in's calls, cut before their item adders' addresses.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line.erase(line.find(",@"));
        return lines;
    }

    testsupport::HostInputArrays arrays_{host_};
    OtString calculated_ = nullptr;
};

TEST_F(CreateAIStrainTest, EachCreatorHandsThePluginItsArgumentsInItsOrder)
{
    createTask();
    for (const Creation& creation : creations()) {
        SCOPED_TRACE(creation.loggedName);
        plugin().reset();
        OtString namesOut = text("old");
        OtString errorInfo = text("");
        calculated_ = text("old");
        ASSERT_EQ(creation.call(namesOut, errorInfo), 0) << textOf(errorInfo);
        EXPECT_EQ(pluginCalls(), std::vector<std::string>{creation.pluginLine});
        EXPECT_EQ(textOf(namesOut), creation.channelName);
    }
}

TEST_F(CreateAIStrainTest, EachCreatorIsRecordedUnderItsNameWithTheChannelNameFirst)
{
    CallLogView::offer();
    createTask();
    for (const Creation& creation : creations()) {
        SCOPED_TRACE(creation.loggedName);
        OtString namesOut = text("");
        calculated_ = text("");
        ASSERT_EQ(creation.call(namesOut, text("")), 0);
        EXPECT_EQ(CallLogView::lastApiName(), creation.loggedName);

        const auto records = CallLogView::lastCall();
        std::vector<ExpectedRecord> expected = creation.parameters;
        const auto count = static_cast<uint64_t>(creation.channelName.size());
        const bool rosette = creation.pluginLine.starts_with("createAIRosette");
        if (rosette) {
            expected.insert(expected.end(), {{kKivReturn, 0, "rawStrainChannelsOut", 1, count, 79},
                                             {kKivReturn, 1, "calculatedRosetteChannelsOut", 1, 0, 79},
                                             {kKivReturn, 2, "extendedErrorInfoForKiv", 1, 0, 79},
                                             {kKivFunctionReturn, 3, "", 4, 4, 23},
                                             {kKivEndReturns, 4, "", 0, 0, 0}});
        } else {
            expected.insert(expected.end(), {{kKivReturn, 0, "channelNamesOut", 1, count, 79},
                                             {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                             {kKivFunctionReturn, 2, "", 4, 4, 23},
                                             {kKivEndReturns, 3, "", 0, 0, 0}});
        }
        CallLogView::expect(records, expected);
        if (records.size() != expected.size()) continue;

        EXPECT_EQ(CallLogView::text(records[1]), creation.channelName);
        for (const RecordValue& value : creation.values) {
            SCOPED_TRACE(records[value.index].name);
            EXPECT_EQ(CallLogView::value<int32_t>(records[value.index]), value.first);
            if (value.second) {
                EXPECT_EQ(CallLogView::value<int32_t>(records[value.index], 4), *value.second);
            }
        }
    }
}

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

TEST_F(CreateAIStrainTest, TheRosettesTwoKindsOfChannelsGoToTheirOwnOutputs)
{
    CallLogView::offer();
    createTask();
    // The plug-in names the channel through the first adder, the text through the second.
    plugin().setText("createAIRosetteStrainGageChannel", "rosette/calc");
    OtString raw = text("old");
    OtString calculated = text("old");
    ASSERT_EQ(createRosette(kFirstRefnum, nullptr, raw, calculated, text("")), 0);
    EXPECT_EQ(textOf(raw), "rosette");
    EXPECT_EQ(textOf(calculated), "rosette/calc");
    const auto records = CallLogView::lastCall();
    ASSERT_GT(records.size(), 16u);
    EXPECT_EQ(std::string(records[15].name), "rawStrainChannelsOut");
    EXPECT_EQ(CallLogView::text(records[15]), "rosette");
    EXPECT_EQ(std::string(records[16].name), "calculatedRosetteChannelsOut");
    EXPECT_EQ(CallLogView::text(records[16]), "rosette/calc");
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
