// The temperature, frequency-through-voltage and resistance creators: what each hands the plug-in,
// and how each is recorded in the call log.

#include "callLogView.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kTemperatureUnitsEnum = 4147;
constexpr int32_t kThermocoupleTypeEnum = 4176;
constexpr int32_t kCjcSourceEnum = 4149;
constexpr int32_t kRtdTypeEnum = 4146;
constexpr int32_t kResistanceConfigEnum = 6273;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kFrequencyUnitsEnum = 2054;
constexpr int32_t kResistanceUnitsEnum = 2389;

// An enumeration's record: its index among the parameters, {enumeration id, value}.
struct EnumRecord {
    size_t index;
    int32_t enumerationId;
    int32_t value;
};

struct Creation {
    const char* loggedName;
    std::function<int32_t(OtString namesOut, OtString errorInfo)> call;
    std::string channelName;
    std::string pluginLine; // without the item adder's address
    std::vector<ExpectedRecord> parameters;
    std::vector<EnumRecord> enumerations;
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

class CreateAITemperatureTest : public testsupport::TaskExportTest {
protected:
    // Every creator on the task of the first refnum, with distinct values; the channel texts carry
    // blanks that stay, the trimmed texts blanks that go.
    std::vector<Creation> creations()
    {
        const uintptr_t refnum = kFirstRefnum;
        return {
            {"KexCreateThrmcplChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIThrmcplChan(nullptr, refnum, text(" Dev1/ai0"), text("thermo "), -12.5, 250.25,
                                               10143, -3, 10200, 21.5, text(" \t\r\nDev1/ai7\f\v "), namesOut,
                                               errorInfo);
             },
             "thermo ",
             "createAIThrmcplChannel(task1,\" Dev1/ai0\",\"thermo \",-12.5,250.25,10143,-3,10200,21.5,\"Dev1/ai7\"",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 7), textRecord(2, "physicalChannelName", 9),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "thermocoupleType"),
              enumRecord(7, "cjcSource"), f64Record(8, "cjcVal"), textRecord(9, "cjcChannel", 15), endParams(10)},
             {{5, kTemperatureUnitsEnum, 10143}, {6, kThermocoupleTypeEnum, -3}, {7, kCjcSourceEnum, 10200}}},
            {"KexCreateAIRTDChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIRTDChan(nullptr, refnum, text("Dev1/ai1"), text("rtd"), -50.5, 150.75, 10144, 12535,
                                           4, 10167, 0.001, 100.5, namesOut, errorInfo);
             },
             "rtd",
             "createAIRTDChannel(task1,\"Dev1/ai1\",\"rtd\",-50.5,150.75,10144,12535,4,10167,0.001,100.5",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 3), textRecord(2, "physicalChannelName", 8),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "rtdType"),
              enumRecord(7, "resistanceConfig"), enumRecord(8, "currentExcitSource"), f64Record(9, "currentExcitVal"),
              f64Record(10, "r0"), endParams(11)},
             {{5, kTemperatureUnitsEnum, 10144},
              {6, kRtdTypeEnum, 12535},
              {7, kResistanceConfigEnum, 4},
              {8, kExcitationSourceEnum, 10167}}},
            {"KexCreateAIThrmstrChanIex",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIThrmstrChanIex(nullptr, refnum, text("Dev1/ai2"), text("iex"), 1.5, 90.25, 10145, 2,
                                                  10200, 0.00015, 0.25, 0.125, 0.0625, namesOut, errorInfo);
             },
             "iex",
             "createAIThrmstrChannelIex(task1,\"Dev1/ai2\",\"iex\",1.5,90.25,10145,2,10200,0.00014999999999999999,"
             "0.25,0.125,0.0625",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 3), textRecord(2, "physicalChannelName", 8),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "resistanceConfig"),
              enumRecord(7, "currentExcitSource"), f64Record(8, "currentExcitVal"), f64Record(9, "a"),
              f64Record(10, "b"), f64Record(11, "c"), endParams(12)},
             {{5, kTemperatureUnitsEnum, 10145}, {6, kResistanceConfigEnum, 2}, {7, kExcitationSourceEnum, 10200}}},
            {"KexCreateAIThrmstrChanVex",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIThrmstrChanVex(nullptr, refnum, text("Dev2/ai3"), text("vex"), 2.5, 80.75, 10146, 3,
                                                  10167, 2.5, 0.5, 0.375, 0.1875, 5000.5, namesOut, errorInfo);
             },
             "vex",
             "createAIThrmstrChannelVex(task1,\"Dev2/ai3\",\"vex\",2.5,80.75,10146,3,10167,2.5,0.5,0.375,0.1875,"
             "5000.5",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 3), textRecord(2, "physicalChannelName", 8),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "resistanceConfig"),
              enumRecord(7, "voltageExcitSource"), f64Record(8, "voltageExcitVal"), f64Record(9, "a"),
              f64Record(10, "b"), f64Record(11, "c"), f64Record(12, "r1"), endParams(13)},
             {{5, kTemperatureUnitsEnum, 10146}, {6, kResistanceConfigEnum, 3}, {7, kExcitationSourceEnum, 10167}}},
            {"KexCreateAIFreqVoltageChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIFreqVoltageChan(nullptr, refnum, text("Dev1/ai4 "), text("freq"), 10.5, 1000.25,
                                                   10373, 0.75, 0.0625, text("\vfreqScale \t"), namesOut, errorInfo);
             },
             "freq",
             "createAIFreqVoltageChannel(task1,\"Dev1/ai4 \",\"freq\",10.5,1000.25,10373,0.75,0.0625,\"freqScale\"",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 4), textRecord(2, "physicalChannelName", 9),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), f64Record(6, "level"),
              f64Record(7, "hysteresis"), textRecord(8, "customScaleName", 12), endParams(9)},
             {{5, kFrequencyUnitsEnum, 10373}}},
            {"KexCreateAIResistanceChan",
             [=, this](OtString namesOut, OtString errorInfo) {
                 return KexCreateAIResistanceChan(nullptr, refnum, text("Dev2/ai5"), text("ohms"), 0.5, 1200.5, 10384,
                                                  1, 10170, 0.004, text(" ohmScale\r\n"), namesOut, errorInfo);
             },
             "ohms",
             "createAIResistanceChannel(task1,\"Dev2/ai5\",\"ohms\",0.5,1200.5,10384,1,10170,0.0040000000000000001,"
             "\"ohmScale\"",
             {textRecord(0, "taskName", 12), textRecord(1, "channelNameIn", 4), textRecord(2, "physicalChannelName", 8),
              f64Record(3, "minVal"), f64Record(4, "maxVal"), enumRecord(5, "units"), enumRecord(6, "resistanceConfig"),
              enumRecord(7, "currentExcitSrc"), f64Record(8, "extCurrentExcitVal"),
              textRecord(9, "customScaleName", 11), endParams(10)},
             {{5, kResistanceUnitsEnum, 10384}, {6, kResistanceConfigEnum, 1}, {7, kExcitationSourceEnum, 10170}}},
        };
    }

    // The plug-in's calls, without the item adder's address at their end.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line.erase(line.rfind(",@"));
        return lines;
    }
};

TEST_F(CreateAITemperatureTest, EachCreatorHandsThePluginItsArgumentsInItsOrder)
{
    createTask();
    for (const Creation& creation : creations()) {
        SCOPED_TRACE(creation.loggedName);
        plugin().reset();
        OtString namesOut = text("old");
        OtString errorInfo = text("");
        ASSERT_EQ(creation.call(namesOut, errorInfo), 0) << textOf(errorInfo);
        EXPECT_EQ(pluginCalls(), std::vector<std::string>{creation.pluginLine});
        EXPECT_EQ(textOf(namesOut), creation.channelName);
    }
}

TEST_F(CreateAITemperatureTest, EachCreatorIsRecordedUnderItsNameWithTheChannelNameFirst)
{
    CallLogView::offer();
    createTask();
    for (const Creation& creation : creations()) {
        SCOPED_TRACE(creation.loggedName);
        OtString namesOut = text("");
        ASSERT_EQ(creation.call(namesOut, text("")), 0);
        EXPECT_EQ(CallLogView::lastApiName(), creation.loggedName);

        const auto records = CallLogView::lastCall();
        std::vector<ExpectedRecord> expected = creation.parameters;
        const auto count = static_cast<uint64_t>(creation.channelName.size());
        expected.insert(expected.end(), {{kKivReturn, 0, "channelNamesOut", 1, count, 79},
                                         {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 2, "", 4, 4, 23},
                                         {kKivEndReturns, 3, "", 0, 0, 0}});
        CallLogView::expect(records, expected);
        if (records.size() != expected.size()) continue;

        EXPECT_EQ(CallLogView::text(records[1]), creation.channelName);
        for (const EnumRecord& enumeration : creation.enumerations) {
            SCOPED_TRACE(records[enumeration.index].name);
            EXPECT_EQ(CallLogView::value<int32_t>(records[enumeration.index]), enumeration.enumerationId);
            EXPECT_EQ(CallLogView::value<int32_t>(records[enumeration.index], 4), enumeration.value);
        }
    }
}

} // namespace
