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
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanFreq(nullptr, a.refnum, a.text(" Dev1/ctr0 "), a.text("pulseFreq"),
                                                        2.5, 250.5, 10373, a.namesOut, a.errorInfo);
                    },
                    "pulseFreq",
                    "createCIPulseChannelFreq(task1,\" Dev1/ctr0 \",\"pulseFreq\",2.5,250.5,10373",
                    {textParam("channelNameIn", "pulseFreq"), textParam("counter", " Dev1/ctr0 "),
                     f64Param("minVal", 2.5), f64Param("maxVal", 250.5),
                     enumParam("units", kCIPulseFreqUnitsEnum, 10373)}},
        CreatorCase{"CITime",
                    "KexCreateCIPulseChanTime",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanTime(nullptr, a.refnum, a.text("Dev1/ctr1"), a.text(" pulseTime"),
                                                        0.125, 0.625, 10364, a.namesOut, a.errorInfo);
                    },
                    " pulseTime",
                    "createCIPulseChannelTime(task1,\"Dev1/ctr1\",\" pulseTime\",0.125,0.625,10364",
                    {textParam("channelNameIn", " pulseTime"), textParam("counter", "Dev1/ctr1"),
                     f64Param("minVal", 0.125), f64Param("maxVal", 0.625),
                     enumParam("units", kCIPulseTimeUnitsEnum, 10364)}},
        // The source terminal is the third text, right after the channel's name, blanks and all.
        CreatorCase{"CITicks",
                    "KexCreateCIPulseChanTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseChanTicks(nullptr, a.refnum, a.text("Dev1/ctr2"), a.text("pulseTicks"),
                                                         a.text(" /Dev1/PFI3"), 4.5, 900.5, a.namesOut, a.errorInfo);
                    },
                    "pulseTicks",
                    "createCIPulseChannelTicks(task1,\"Dev1/ctr2\",\"pulseTicks\",\" /Dev1/PFI3\",4.5,900.5",
                    {textParam("channelNameIn", "pulseTicks"), textParam("counter", "Dev1/ctr2"),
                     textParam("sourceTerminal", " /Dev1/PFI3"), f64Param("minVal", 4.5), f64Param("maxVal", 900.5)}},
        // Neither a duty cycle above 1 nor any other value is judged on the way.
        CreatorCase{"COFreq",
                    "KexCreateCOPulseChanFreq",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanFreq(nullptr, a.refnum, a.text("Dev2/ctr0"), a.text("coFreq"), 10373,
                                                        10214, 0.25, 1000.5, 1.5, a.namesOut, a.errorInfo);
                    },
                    "coFreq",
                    "createCOPulseChannelFreq(task1,\"Dev2/ctr0\",\"coFreq\",10373,10214,0.25,1000.5,1.5",
                    {textParam("channelNameIn", "coFreq"), textParam("counter", "Dev2/ctr0"),
                     enumParam("units", kCOPulseFreqUnitsEnum, 10373), enumParam("idleState", kIdleStateEnum, 10214),
                     f64Param("initialDelay", 0.25), f64Param("freq", 1000.5), f64Param("dutyCycle", 1.5)}},
        CreatorCase{"COTime",
                    "KexCreateCOPulseChanTime",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTime(nullptr, a.refnum, a.text("Dev2/ctr1"), a.text("coTime"), 10364,
                                                        10192, 0.5, 0.0078125, 0.015625, a.namesOut, a.errorInfo);
                    },
                    "coTime",
                    "createCOPulseChannelTime(task1,\"Dev2/ctr1\",\"coTime\",10364,10192,0.5,0.0078125,0.015625",
                    {textParam("channelNameIn", "coTime"), textParam("counter", "Dev2/ctr1"),
                     enumParam("units", kCOPulseTimeUnitsEnum, 10364), enumParam("idleState", kIdleStateEnum, 10192),
                     f64Param("initialDelay", 0.5), f64Param("lowTime", 0.0078125), f64Param("highTime", 0.015625)}},
        // The three counts reach the plug-in as the same 32 bits and are logged as unsigned.
        CreatorCase{"COTicks",
                    "KexCreateCOPulseChanTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTicks(nullptr, a.refnum, a.text("Dev2/ctr2"), a.text("coTicks"),
                                                         a.text("/Dev2/PFI5 "), 10192, -3, -1, 70000, a.namesOut,
                                                         a.errorInfo);
                    },
                    "coTicks",
                    "createCOPulseChannelTicks(task1,\"Dev2/ctr2\",\"coTicks\",\"/Dev2/PFI5 \",10192,-3,-1,70000",
                    {textParam("channelNameIn", "coTicks"), textParam("counter", "Dev2/ctr2"),
                     textParam("sourceTerminal", "/Dev2/PFI5 "), enumParam("idleState", kIdleStateEnum, 10192),
                     u32Param("initialDelay", -3), u32Param("lowTicks", -1), u32Param("highTicks", 70000)}},
        // A null source terminal reaches the plug-in as the empty text and is logged as one.
        CreatorCase{"COTicksWithoutSource",
                    "KexCreateCOPulseChanTicks",
                    [](const CreatorArgs& a) {
                        return KexCreateCOPulseChanTicks(nullptr, a.refnum, a.text("Dev2/ctr3"), a.text("noSource"),
                                                         nullptr, 10214, 0, 5, 6, a.namesOut, a.errorInfo);
                    },
                    "noSource",
                    "createCOPulseChannelTicks(task1,\"Dev2/ctr3\",\"noSource\",\"\",10214,0,5,6",
                    {textParam("channelNameIn", "noSource"), textParam("counter", "Dev2/ctr3"),
                     textParam("sourceTerminal", ""), enumParam("idleState", kIdleStateEnum, 10214),
                     u32Param("initialDelay", 0), u32Param("lowTicks", 5), u32Param("highTicks", 6)}}),
    testsupport::rowName);

} // namespace
