// The pulse channel creators: what each hands the plug-in, and how each is recorded in the call
// log. None of their texts is trimmed.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64Param;
using testsupport::textParam;
using testsupport::u32Param;

constexpr int32_t kCIPulseFreqUnitsEnum = 12043;
constexpr int32_t kCIPulseTimeUnitsEnum = 12051;
constexpr int32_t kCOPulseFreqUnitsEnum = 6357;
constexpr int32_t kCOPulseTimeUnitsEnum = 6358;
constexpr int32_t kIdleStateEnum = 4464;

class PulseCreators : public testsupport::CreatorTableTest {};

TEST_P(PulseCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, PulseCreators,
    testing::Values(
        CreatorCase{"CIFreq",
                    "KexCreateCIPulseChanFreq",
                    "createCIPulseChannelFreq",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanFreq(nullptr, a.refnum, a.text(" Dev1/ctr0 "), a.text("pulseFreq"),
                                                        2.5, 250.5, 10373, a.namesOut, a.errorInfo);
                    },
                    "pulseFreq",
                    "createCIPulseChannelFreq(task1,\" Dev1/ctr0 \",\"pulseFreq\",2.5,250.5,10373",
                    {textParam("channelNameIn", 9), textParam("counter", 11), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kCIPulseFreqUnitsEnum)}},
        CreatorCase{"CITime",
                    "KexCreateCIPulseChanTime",
                    "createCIPulseChannelTime",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanTime(nullptr, a.refnum, a.text("Dev1/ctr1"), a.text(" pulseTime"),
                                                        0.125, 0.625, 10364, a.namesOut, a.errorInfo);
                    },
                    " pulseTime",
                    "createCIPulseChannelTime(task1,\"Dev1/ctr1\",\" pulseTime\",0.125,0.625,10364",
                    {textParam("channelNameIn", 10), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kCIPulseTimeUnitsEnum)}},
        // The source terminal is the third text, right after the channel's name, blanks and all.
        CreatorCase{"CITicks",
                    "KexCreateCIPulseChanTicks",
                    "createCIPulseChannelTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanTicks(nullptr, a.refnum, a.text("Dev1/ctr2"), a.text("pulseTicks"),
                                                         a.text(" /Dev1/PFI3"), 4.5, 900.5, a.namesOut, a.errorInfo);
                    },
                    "pulseTicks",
                    "createCIPulseChannelTicks(task1,\"Dev1/ctr2\",\"pulseTicks\",\" /Dev1/PFI3\",4.5,900.5",
                    {textParam("channelNameIn", 10), textParam("counter", 9), textParam("sourceTerminal", 11),
                     f64Param("minVal"), f64Param("maxVal")}},
        // Neither a duty cycle above 1 nor any other value is judged on the way.
        CreatorCase{"COFreq",
                    "KexCreateCOPulseChanFreq",
                    "createCOPulseChannelFreq",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanFreq(nullptr, a.refnum, a.text("Dev2/ctr0"), a.text("coFreq"), 10373,
                                                        10214, 0.25, 1000.5, 1.5, a.namesOut, a.errorInfo);
                    },
                    "coFreq",
                    "createCOPulseChannelFreq(task1,\"Dev2/ctr0\",\"coFreq\",10373,10214,0.25,1000.5,1.5",
                    {textParam("channelNameIn", 6), textParam("counter", 9), enumParam("units", kCOPulseFreqUnitsEnum),
                     enumParam("idleState", kIdleStateEnum), f64Param("initialDelay"), f64Param("freq"),
                     f64Param("dutyCycle")}},
        CreatorCase{"COTime",
                    "KexCreateCOPulseChanTime",
                    "createCOPulseChannelTime",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTime(nullptr, a.refnum, a.text("Dev2/ctr1"), a.text("coTime"), 10364,
                                                        10192, 0.5, 0.0078125, 0.015625, a.namesOut, a.errorInfo);
                    },
                    "coTime",
                    "createCOPulseChannelTime(task1,\"Dev2/ctr1\",\"coTime\",10364,10192,0.5,0.0078125,0.015625",
                    {textParam("channelNameIn", 6), textParam("counter", 9), enumParam("units", kCOPulseTimeUnitsEnum),
                     enumParam("idleState", kIdleStateEnum), f64Param("initialDelay"), f64Param("lowTime"),
                     f64Param("highTime")}},
        // The three counts reach the plug-in as the same 32 bits and are logged as unsigned.
        CreatorCase{"COTicks",
                    "KexCreateCOPulseChanTicks",
                    "createCOPulseChannelTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTicks(nullptr, a.refnum, a.text("Dev2/ctr2"), a.text("coTicks"),
                                                         a.text("/Dev2/PFI5 "), 10192, -3, -1, 70000, a.namesOut,
                                                         a.errorInfo);
                    },
                    "coTicks",
                    "createCOPulseChannelTicks(task1,\"Dev2/ctr2\",\"coTicks\",\"/Dev2/PFI5 \",10192,-3,-1,70000",
                    {textParam("channelNameIn", 7), textParam("counter", 9), textParam("sourceTerminal", 11),
                     enumParam("idleState", kIdleStateEnum), u32Param("initialDelay", -3), u32Param("lowTicks", -1),
                     u32Param("highTicks", 70000)}},
        // A null source terminal reaches the plug-in as the empty text and is logged as one.
        CreatorCase{"COTicksWithoutSource",
                    "KexCreateCOPulseChanTicks",
                    "createCOPulseChannelTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTicks(nullptr, a.refnum, a.text("Dev2/ctr3"), a.text("noSource"),
                                                         nullptr, 10214, 0, 5, 6, a.namesOut, a.errorInfo);
                    },
                    "noSource",
                    "createCOPulseChannelTicks(task1,\"Dev2/ctr3\",\"noSource\",\"\",10214,0,5,6",
                    {textParam("channelNameIn", 8), textParam("counter", 9), textParam("sourceTerminal", 0),
                     enumParam("idleState", kIdleStateEnum), u32Param("initialDelay", 0), u32Param("lowTicks", 5),
                     u32Param("highTicks", 6)}}),
    [](const testing::TestParamInfo<CreatorCase>& info) { return std::string(info.param.name); });

} // namespace
