// The temperature, frequency-through-voltage and resistance creators: what each hands the plug-in,
// and how each is recorded in the call log. The channel texts carry blanks that stay, the trimmed
// texts blanks that go.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64Param;
using testsupport::textParam;

constexpr int32_t kTemperatureUnitsEnum = 4147;
constexpr int32_t kThermocoupleTypeEnum = 4176;
constexpr int32_t kCjcSourceEnum = 4149;
constexpr int32_t kRtdTypeEnum = 4146;
constexpr int32_t kResistanceConfigEnum = 6273;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kFrequencyUnitsEnum = 2054;
constexpr int32_t kResistanceUnitsEnum = 2389;

class AITemperatureCreators : public testsupport::CreatorTableTest {};

TEST_P(AITemperatureCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, AITemperatureCreators,
    testing::Values(
        // Recorded under a name of its own; the CJC channel is trimmed.
        CreatorCase{
            "Thrmcpl",
            "KexCreateThrmcplChan",
            [](const CreatorArgs& a) {
                return KexCreateAIThrmcplChan(nullptr, a.refnum, a.text(" Dev1/ai0"), a.text("thermo "), -12.5, 250.25,
                                              10143, -3, 10200, 21.5, a.text(" \t\r\nDev1/ai7\f\v "), a.namesOut,
                                              a.errorInfo);
            },
            "thermo ",
            "createAIThrmcplChannel(task1,\" Dev1/ai0\",\"thermo \",-12.5,250.25,10143,-3,10200,21.5,\"Dev1/ai7\"",
            {textParam("channelNameIn", "thermo "), textParam("physicalChannelName", " Dev1/ai0"),
             f64Param("minVal", -12.5), f64Param("maxVal", 250.25), enumParam("units", kTemperatureUnitsEnum, 10143),
             enumParam("thermocoupleType", kThermocoupleTypeEnum, -3), enumParam("cjcSource", kCjcSourceEnum, 10200),
             f64Param("cjcVal", 21.5), textParam("cjcChannel", " \t\r\nDev1/ai7\f\v ")}},
        CreatorCase{"RTD",
                    "KexCreateAIRTDChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIRTDChan(nullptr, a.refnum, a.text("Dev1/ai1"), a.text("rtd"), -50.5, 150.75,
                                                  10144, 12535, 4, 10167, 0.001, 100.5, a.namesOut, a.errorInfo);
                    },
                    "rtd",
                    "createAIRTDChannel(task1,\"Dev1/ai1\",\"rtd\",-50.5,150.75,10144,12535,4,10167,0.001,100.5",
                    {textParam("channelNameIn", "rtd"), textParam("physicalChannelName", "Dev1/ai1"),
                     f64Param("minVal", -50.5), f64Param("maxVal", 150.75),
                     enumParam("units", kTemperatureUnitsEnum, 10144), enumParam("rtdType", kRtdTypeEnum, 12535),
                     enumParam("resistanceConfig", kResistanceConfigEnum, 4),
                     enumParam("currentExcitSource", kExcitationSourceEnum, 10167), f64Param("currentExcitVal", 0.001),
                     f64Param("r0", 100.5)}},
        CreatorCase{
            "ThrmstrIex",
            "KexCreateAIThrmstrChanIex",
            [](const CreatorArgs& a) {
                return KexCreateAIThrmstrChanIex(nullptr, a.refnum, a.text("Dev1/ai2"), a.text("iex"), 1.5, 90.25,
                                                 10145, 2, 10200, 0.00015, 0.25, 0.125, 0.0625, a.namesOut,
                                                 a.errorInfo);
            },
            "iex",
            "createAIThrmstrChannelIex(task1,\"Dev1/ai2\",\"iex\",1.5,90.25,10145,2,10200,0.00014999999999999999,0.25,"
            "0.125,0.0625",
            {textParam("channelNameIn", "iex"), textParam("physicalChannelName", "Dev1/ai2"), f64Param("minVal", 1.5),
             f64Param("maxVal", 90.25), enumParam("units", kTemperatureUnitsEnum, 10145),
             enumParam("resistanceConfig", kResistanceConfigEnum, 2),
             enumParam("currentExcitSource", kExcitationSourceEnum, 10200), f64Param("currentExcitVal", 0.00015),
             f64Param("a", 0.25), f64Param("b", 0.125), f64Param("c", 0.0625)}},
        CreatorCase{"ThrmstrVex",
                    "KexCreateAIThrmstrChanVex",
                    [](const CreatorArgs& a) {
                        return KexCreateAIThrmstrChanVex(nullptr, a.refnum, a.text("Dev2/ai3"), a.text("vex"), 2.5,
                                                         80.75, 10146, 3, 10167, 1.75, 0.5, 0.375, 0.1875, 5000.5,
                                                         a.namesOut, a.errorInfo);
                    },
                    "vex",
                    "createAIThrmstrChannelVex(task1,\"Dev2/ai3\",\"vex\",2.5,80.75,10146,3,10167,1.75,0.5,0.375,"
                    "0.1875,5000.5",
                    {textParam("channelNameIn", "vex"), textParam("physicalChannelName", "Dev2/ai3"),
                     f64Param("minVal", 2.5), f64Param("maxVal", 80.75),
                     enumParam("units", kTemperatureUnitsEnum, 10146),
                     enumParam("resistanceConfig", kResistanceConfigEnum, 3),
                     enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 1.75),
                     f64Param("a", 0.5), f64Param("b", 0.375), f64Param("c", 0.1875), f64Param("r1", 5000.5)}},
        CreatorCase{"FreqVoltage",
                    "KexCreateAIFreqVoltageChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIFreqVoltageChan(nullptr, a.refnum, a.text("Dev1/ai4 "), a.text("freq"), 10.5,
                                                          1000.25, 10373, 0.75, 0.0625, a.text("\vfreqScale \t"),
                                                          a.namesOut, a.errorInfo);
                    },
                    "freq",
                    "createAIFreqVoltageChannel(task1,\"Dev1/ai4 \",\"freq\",10.5,1000.25,10373,0.75,0.0625,"
                    "\"freqScale\"",
                    {textParam("channelNameIn", "freq"), textParam("physicalChannelName", "Dev1/ai4 "),
                     f64Param("minVal", 10.5), f64Param("maxVal", 1000.25),
                     enumParam("units", kFrequencyUnitsEnum, 10373), f64Param("level", 0.75),
                     f64Param("hysteresis", 0.0625), textParam("customScaleName", "\vfreqScale \t")}},
        CreatorCase{"Resistance",
                    "KexCreateAIResistanceChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIResistanceChan(nullptr, a.refnum, a.text("Dev2/ai5"), a.text("ohms"), 0.5,
                                                         1200.5, 10384, 1, 10170, 0.004, a.text(" ohmScale\r\n"),
                                                         a.namesOut, a.errorInfo);
                    },
                    "ohms",
                    "createAIResistanceChannel(task1,\"Dev2/ai5\",\"ohms\",0.5,1200.5,10384,1,10170,"
                    "0.0040000000000000001,\"ohmScale\"",
                    {textParam("channelNameIn", "ohms"), textParam("physicalChannelName", "Dev2/ai5"),
                     f64Param("minVal", 0.5), f64Param("maxVal", 1200.5),
                     enumParam("units", kResistanceUnitsEnum, 10384),
                     enumParam("resistanceConfig", kResistanceConfigEnum, 1),
                     enumParam("currentExcitSrc", kExcitationSourceEnum, 10170), f64Param("extCurrentExcitVal", 0.004),
                     textParam("customScaleName", " ohmScale\r\n")}}),
    testsupport::rowName);

} // namespace
