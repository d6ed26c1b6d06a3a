// The counter-input measurement creators: what each hands the plug-in, and how each is recorded
// in the call log. The counter and channel texts keep their blanks, the custom scales lose them.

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

constexpr int32_t kFreqUnitsEnum = 6305;
constexpr int32_t kFreqStartingEdgeEnum = 1945;
constexpr int32_t kFreqMeasMethodEnum = 324;
constexpr int32_t kPeriodUnitsEnum = 6307;
constexpr int32_t kPeriodStartingEdgeEnum = 2130;
constexpr int32_t kPeriodMeasMethodEnum = 6444;
constexpr int32_t kEdgeEnum = 1687;
constexpr int32_t kCountDirectionEnum = 1686;
constexpr int32_t kDutyCycleStartingEdgeEnum = 12434;
constexpr int32_t kPulseWidthUnitsEnum = 2083;
constexpr int32_t kPulseWidthStartingEdgeEnum = 2085;
constexpr int32_t kSemiPeriodUnitsEnum = 6319;
constexpr int32_t kTwoEdgeSepUnitsEnum = 6316;
constexpr int32_t kFirstEdgeEnum = 2099;
constexpr int32_t kSecondEdgeEnum = 2100;
constexpr int32_t kDecodingTypeEnum = 8678;
constexpr int32_t kZidxPhaseEnum = 2185;
constexpr int32_t kLinEncoderUnitsEnum = 6313;
constexpr int32_t kAngEncoderUnitsEnum = 6310;
constexpr int32_t kLinVelocityUnitsEnum = 12506;
constexpr int32_t kAngVelocityUnitsEnum = 12504;
constexpr int32_t kGPSUnitsEnum = 8883;
constexpr int32_t kSyncMethodEnum = 4242;

constexpr uint32_t kAllBits = 0xFFFF'FFFFu;

class CounterInputCreators : public testsupport::CreatorTableTest {};

TEST_P(CounterInputCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, CounterInputCreators,
    testing::Values(
        CreatorCase{"Freq",
                    "KexCreateCIFreqChan",
                    "createCIFreqChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIFreqChan(nullptr, a.refnum, a.text(" Dev1/ctr0"), a.text("freq "), 100.5,
                                                   2000.25, 10373, 10280, 10200, 0.125, 4, a.text(" \tfreqScale\r\n"),
                                                   a.namesOut, a.errorInfo);
                    },
                    "freq ",
                    "createCIFreqChannel(task1,\" Dev1/ctr0\",\"freq \",100.5,2000.25,10373,10280,10200,0.125,4,"
                    "\"freqScale\"",
                    {textParam("channelNameIn", 5), textParam("counter", 10), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kFreqUnitsEnum), enumParam("startingEdge", kFreqStartingEdgeEnum),
                     enumParam("measMethod", kFreqMeasMethodEnum), f64Param("measTime"), u32Param("divisor", 4),
                     textParam("customScaleName", 13)}},
        CreatorCase{"Period",
                    "KexCreateCIPeriodChan",
                    "createCIPeriodChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPeriodChan(nullptr, a.refnum, a.text("Dev1/ctr1"), a.text("period"), 0.25,
                                                     0.75, 10364, 10171, 10123, 0.5, 16, a.text("periodScale"),
                                                     a.namesOut, a.errorInfo);
                    },
                    "period",
                    "createCIPeriodChannel(task1,\"Dev1/ctr1\",\"period\",0.25,0.75,10364,10171,10123,0.5,16,"
                    "\"periodScale\"",
                    {textParam("channelNameIn", 6), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kPeriodUnitsEnum), enumParam("startingEdge", kPeriodStartingEdgeEnum),
                     enumParam("measMethod", kPeriodMeasMethodEnum), f64Param("measTime"), u32Param("divisor", 16),
                     textParam("customScaleName", 11)}},
        CreatorCase{"CountEdges",
                    "KexCreateCICountEdgesChan",
                    "createCICountEdgesChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCICountEdgesChan(nullptr, a.refnum, a.text("Dev1/ctr2"), a.text("edges"), 10171,
                                                         kAllBits, 10076, a.namesOut, a.errorInfo);
                    },
                    "edges",
                    "createCICountEdgesChannel(task1,\"Dev1/ctr2\",\"edges\",10171,4294967295,10076",
                    {textParam("channelNameIn", 5), textParam("counter", 9), enumParam("edge", kEdgeEnum),
                     u32Param("initialCount", -1), enumParam("countDirection", kCountDirectionEnum)}},
        CreatorCase{"DutyCycle",
                    "KexCreateCIDutyCycleChan",
                    "createCIDutyCycleChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIDutyCycleChan(nullptr, a.refnum, a.text("Dev1/ctr3"), a.text("duty"), 2.5,
                                                        5000.5, 10280, a.text("dutyScale "), a.namesOut, a.errorInfo);
                    },
                    "duty",
                    "createCIDutyCycleChannel(task1,\"Dev1/ctr3\",\"duty\",2.5,5000.5,10280,\"dutyScale\"",
                    {textParam("channelNameIn", 4), textParam("counter", 9), f64Param("minFreq"), f64Param("maxFreq"),
                     enumParam("startingEdge", kDutyCycleStartingEdgeEnum), textParam("customScaleName", 10)}},
        CreatorCase{"PulseWidth",
                    "KexCreateCIPulseWidthChan",
                    "createCIPulseWidthChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIPulseWidthChan(nullptr, a.refnum, a.text("Dev2/ctr0"), a.text("width"),
                                                         0.0625, 0.875, 10364, 10171, a.text("\vwidthScale"),
                                                         a.namesOut, a.errorInfo);
                    },
                    "width",
                    "createCIPulseWidthChannel(task1,\"Dev2/ctr0\",\"width\",0.0625,0.875,10364,10171,\"widthScale\"",
                    {textParam("channelNameIn", 5), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kPulseWidthUnitsEnum), enumParam("startingEdge", kPulseWidthStartingEdgeEnum),
                     textParam("customScaleName", 11)}},
        CreatorCase{"SemiPeriod",
                    "KexCreateCISemiPeriodChan",
                    "createCISemiPeriodChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCISemiPeriodChan(nullptr, a.refnum, a.text("Dev2/ctr1"), a.text("semi"), 1.25,
                                                         3.75, 15996, a.text("semiScale"), a.namesOut, a.errorInfo);
                    },
                    "semi",
                    "createCISemiPeriodChannel(task1,\"Dev2/ctr1\",\"semi\",1.25,3.75,15996,\"semiScale\"",
                    {textParam("channelNameIn", 4), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kSemiPeriodUnitsEnum), textParam("customScaleName", 9)}},
        CreatorCase{"TwoEdgeSep",
                    "KexCreateCITwoEdgeSepChan",
                    "createCITwoEdgeSepChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCITwoEdgeSepChan(nullptr, a.refnum, a.text("Dev2/ctr2"), a.text("sep"), 0.375,
                                                         1.625, 10364, 10171, 10280, a.text("sepScale"), a.namesOut,
                                                         a.errorInfo);
                    },
                    "sep",
                    "createCITwoEdgeSepChannel(task1,\"Dev2/ctr2\",\"sep\",0.375,1.625,10364,10171,10280,"
                    "\"sepScale\"",
                    {textParam("channelNameIn", 3), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("units", kTwoEdgeSepUnitsEnum), enumParam("firstEdge", kFirstEdgeEnum),
                     enumParam("secondEdge", kSecondEdgeEnum), textParam("customScaleName", 8)}},
        // ZidxEnable: the operation takes one byte, 1 for any value but 0; the log keeps the four.
        CreatorCase{"LinEncoder",
                    "KexCreateCILinEncoderChan",
                    "createCILinEncoderChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCILinEncoderChan(nullptr, a.refnum, a.text("Dev1/ctr4"), a.text("lin"), 10090,
                                                         -1, 2.25, 10040, 10219, 0.03125, 7.5, a.text("linScale"),
                                                         a.namesOut, a.errorInfo);
                    },
                    "lin",
                    "createCILinEncoderChannel(task1,\"Dev1/ctr4\",\"lin\",10090,1,2.25,10040,10219,0.03125,7.5,"
                    "\"linScale\"",
                    {textParam("channelNameIn", 3), textParam("counter", 9),
                     enumParam("decodingType", kDecodingTypeEnum), testsupport::boolParam("ZidxEnable", -1),
                     f64Param("ZidxVal"), enumParam("ZidxPhase", kZidxPhaseEnum),
                     enumParam("units", kLinEncoderUnitsEnum), f64Param("distPerPulse"), f64Param("initialPos"),
                     textParam("customScaleName", 8)}},
        CreatorCase{"AngEncoder",
                    "KexCreateCIAngEncoderChan",
                    "createCIAngEncoderChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIAngEncoderChan(nullptr, a.refnum, a.text("Dev1/ctr5"), a.text("ang"), 10091,
                                                         2, 45.5, 10041, 10146, 1024, 90.25, a.text("angScale"),
                                                         a.namesOut, a.errorInfo);
                    },
                    "ang",
                    "createCIAngEncoderChannel(task1,\"Dev1/ctr5\",\"ang\",10091,1,45.5,10041,10146,1024,90.25,"
                    "\"angScale\"",
                    {textParam("channelNameIn", 3), textParam("counter", 9),
                     enumParam("decodingType", kDecodingTypeEnum), testsupport::boolParam("ZidxEnable", 2),
                     f64Param("ZidxVal"), enumParam("ZidxPhase", kZidxPhaseEnum),
                     enumParam("units", kAngEncoderUnitsEnum), u32Param("pulsesPerRev", 1024), f64Param("initialAngle"),
                     textParam("customScaleName", 8)}},
        CreatorCase{
            "AngEncoderWithoutZIndex",
            "KexCreateCIAngEncoderChan",
            "createCIAngEncoderChannel",
            [](const CreatorArgs& a) {
                return KexCreateCIAngEncoderChan(nullptr, a.refnum, a.text("Dev2/ctr6"), a.text("angOff"), 10092, 0,
                                                 0.5, 10042, 10147, 360, 1.5, a.text(""), a.namesOut, a.errorInfo);
            },
            "angOff",
            "createCIAngEncoderChannel(task1,\"Dev2/ctr6\",\"angOff\",10092,0,0.5,10042,10147,360,1.5,\"\"",
            {textParam("channelNameIn", 6), textParam("counter", 9), enumParam("decodingType", kDecodingTypeEnum),
             testsupport::boolParam("ZidxEnable", 0), f64Param("ZidxVal"), enumParam("ZidxPhase", kZidxPhaseEnum),
             enumParam("units", kAngEncoderUnitsEnum), u32Param("pulsesPerRev", 360), f64Param("initialAngle"),
             textParam("customScaleName", 0)}},
        // The velocity creators take the decoding type between the range and the units.
        CreatorCase{"LinVelocity",
                    "KexCreateCILinVelocityChan",
                    "createCILinVelocityChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCILinVelocityChan(nullptr, a.refnum, a.text("Dev2/ctr3"), a.text("linVel"), 0.5,
                                                          12.5, 10092, 16152, 0.015625, a.text("linVelScale"),
                                                          a.namesOut, a.errorInfo);
                    },
                    "linVel",
                    "createCILinVelocityChannel(task1,\"Dev2/ctr3\",\"linVel\",0.5,12.5,10092,16152,0.015625,"
                    "\"linVelScale\"",
                    {textParam("channelNameIn", 6), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("decodingType", kDecodingTypeEnum), enumParam("units", kLinVelocityUnitsEnum),
                     f64Param("distPerPulse"), textParam("customScaleName", 11)}},
        CreatorCase{"AngVelocity",
                    "KexCreateCIAngVelocityChan",
                    "createCIAngVelocityChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIAngVelocityChan(nullptr, a.refnum, a.text("Dev2/ctr4"), a.text("angVel"), 1.5,
                                                          60.5, 10093, 16167, 2048, a.text("angVelScale"), a.namesOut,
                                                          a.errorInfo);
                    },
                    "angVel",
                    "createCIAngVelocityChannel(task1,\"Dev2/ctr4\",\"angVel\",1.5,60.5,10093,16167,2048,"
                    "\"angVelScale\"",
                    {textParam("channelNameIn", 6), textParam("counter", 9), f64Param("minVal"), f64Param("maxVal"),
                     enumParam("decodingType", kDecodingTypeEnum), enumParam("units", kAngVelocityUnitsEnum),
                     u32Param("pulsesPerRev", 2048), textParam("customScaleName", 11)}},
        // A scale of nothing but blanks reaches the plug-in as the empty text.
        CreatorCase{"GPSTimestamp",
                    "KexCreateCIGPSTimestampChan",
                    "createCIGPSTimestampChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateCIGPSTimestampChan(nullptr, a.refnum, a.text("Dev2/ctr5 "), a.text(" gps"),
                                                           10364, 10380, a.text(" \t\r\n\f\v "), a.namesOut,
                                                           a.errorInfo);
                    },
                    " gps",
                    "createCIGPSTimestampChannel(task1,\"Dev2/ctr5 \",\" gps\",10364,10380,\"\"",
                    {textParam("channelNameIn", 4), textParam("counter", 10), enumParam("units", kGPSUnitsEnum),
                     enumParam("syncMethod", kSyncMethodEnum), textParam("customScaleName", 7)}}),
    [](const testing::TestParamInfo<CreatorCase>& info) { return std::string(info.param.name); });

} // namespace
