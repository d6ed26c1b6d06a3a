// The counter-input measurement creators: what each hands the plug-in, and how each is recorded
// in the call log. The counter and channel texts keep their blanks, the custom scales lose them.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::boolParam;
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

// Frequency, period, edges, duty cycle, pulse width and the times between edges.
const std::vector<CreatorCase> kEdgeRows = {
    CreatorCase{
        "Freq",
        "KexCreateCIFreqChan",
        [](const CreatorArgs& a) {
            return KexCreateCIFreqChan(nullptr, a.refnum, a.text(" Dev1/ctr0"), a.text("freq "), 100.5, 2000.25, 10373,
                                       10280, 10200, 0.125, 4, a.text(" \tfreqScale\r\n"), a.namesOut, a.errorInfo);
        },
        "freq ",
        "createCIFreqChannel(task1,\" Dev1/ctr0\",\"freq \",100.5,2000.25,10373,10280,10200,0.125,4,\"freqScale\"",
        {textParam("channelNameIn", "freq "), textParam("counter", " Dev1/ctr0"), f64Param("minVal", 100.5),
         f64Param("maxVal", 2000.25), enumParam("units", kFreqUnitsEnum, 10373),
         enumParam("startingEdge", kFreqStartingEdgeEnum, 10280), enumParam("measMethod", kFreqMeasMethodEnum, 10200),
         f64Param("measTime", 0.125), u32Param("divisor", 4), textParam("customScaleName", " \tfreqScale\r\n")}},
    CreatorCase{"Period",
                "KexCreateCIPeriodChan",
                [](const CreatorArgs& a) {
                    return KexCreateCIPeriodChan(nullptr, a.refnum, a.text("Dev1/ctr1"), a.text("period"), 0.25, 0.75,
                                                 10364, 10171, 10123, 0.5, 16, a.text("periodScale"), a.namesOut,
                                                 a.errorInfo);
                },
                "period",
                "createCIPeriodChannel(task1,\"Dev1/ctr1\",\"period\",0.25,0.75,10364,10171,10123,0.5,16,"
                "\"periodScale\"",
                {textParam("channelNameIn", "period"), textParam("counter", "Dev1/ctr1"), f64Param("minVal", 0.25),
                 f64Param("maxVal", 0.75), enumParam("units", kPeriodUnitsEnum, 10364),
                 enumParam("startingEdge", kPeriodStartingEdgeEnum, 10171),
                 enumParam("measMethod", kPeriodMeasMethodEnum, 10123), f64Param("measTime", 0.5),
                 u32Param("divisor", 16), textParam("customScaleName", "periodScale")}},
    CreatorCase{"CountEdges",
                "KexCreateCICountEdgesChan",
                [](const CreatorArgs& a) {
                    return KexCreateCICountEdgesChan(nullptr, a.refnum, a.text("Dev1/ctr2"), a.text("edges"), 10171,
                                                     kAllBits, 10076, a.namesOut, a.errorInfo);
                },
                "edges",
                "createCICountEdgesChannel(task1,\"Dev1/ctr2\",\"edges\",10171,4294967295,10076",
                {textParam("channelNameIn", "edges"), textParam("counter", "Dev1/ctr2"),
                 enumParam("edge", kEdgeEnum, 10171), u32Param("initialCount", -1),
                 enumParam("countDirection", kCountDirectionEnum, 10076)}},
    CreatorCase{"DutyCycle",
                "KexCreateCIDutyCycleChan",
                [](const CreatorArgs& a) {
                    return KexCreateCIDutyCycleChan(nullptr, a.refnum, a.text("Dev1/ctr3"), a.text("duty"), 2.5, 5000.5,
                                                    10280, a.text("dutyScale "), a.namesOut, a.errorInfo);
                },
                "duty",
                "createCIDutyCycleChannel(task1,\"Dev1/ctr3\",\"duty\",2.5,5000.5,10280,\"dutyScale\"",
                {textParam("channelNameIn", "duty"), textParam("counter", "Dev1/ctr3"), f64Param("minFreq", 2.5),
                 f64Param("maxFreq", 5000.5), enumParam("startingEdge", kDutyCycleStartingEdgeEnum, 10280),
                 textParam("customScaleName", "dutyScale ")}},
    CreatorCase{
        "PulseWidth",
        "KexCreateCIPulseWidthChan",
        [](const CreatorArgs& a) {
            return KexCreateCIPulseWidthChan(nullptr, a.refnum, a.text("Dev2/ctr0"), a.text("width"), 0.0625, 0.875,
                                             10364, 10171, a.text("\vwidthScale"), a.namesOut, a.errorInfo);
        },
        "width",
        "createCIPulseWidthChannel(task1,\"Dev2/ctr0\",\"width\",0.0625,0.875,10364,10171,\"widthScale\"",
        {textParam("channelNameIn", "width"), textParam("counter", "Dev2/ctr0"), f64Param("minVal", 0.0625),
         f64Param("maxVal", 0.875), enumParam("units", kPulseWidthUnitsEnum, 10364),
         enumParam("startingEdge", kPulseWidthStartingEdgeEnum, 10171), textParam("customScaleName", "\vwidthScale")}},
    CreatorCase{"SemiPeriod",
                "KexCreateCISemiPeriodChan",
                [](const CreatorArgs& a) {
                    return KexCreateCISemiPeriodChan(nullptr, a.refnum, a.text("Dev2/ctr1"), a.text("semi"), 1.25, 3.75,
                                                     15996, a.text("semiScale"), a.namesOut, a.errorInfo);
                },
                "semi",
                "createCISemiPeriodChannel(task1,\"Dev2/ctr1\",\"semi\",1.25,3.75,15996,\"semiScale\"",
                {textParam("channelNameIn", "semi"), textParam("counter", "Dev2/ctr1"), f64Param("minVal", 1.25),
                 f64Param("maxVal", 3.75), enumParam("units", kSemiPeriodUnitsEnum, 15996),
                 textParam("customScaleName", "semiScale")}},
    CreatorCase{"TwoEdgeSep",
                "KexCreateCITwoEdgeSepChan",
                [](const CreatorArgs& a) {
                    return KexCreateCITwoEdgeSepChan(nullptr, a.refnum, a.text("Dev2/ctr2"), a.text("sep"), 0.375,
                                                     1.625, 10364, 10171, 10280, a.text("sepScale"), a.namesOut,
                                                     a.errorInfo);
                },
                "sep",
                "createCITwoEdgeSepChannel(task1,\"Dev2/ctr2\",\"sep\",0.375,1.625,10364,10171,10280,\"sepScale\"",
                {textParam("channelNameIn", "sep"), textParam("counter", "Dev2/ctr2"), f64Param("minVal", 0.375),
                 f64Param("maxVal", 1.625), enumParam("units", kTwoEdgeSepUnitsEnum, 10364),
                 enumParam("firstEdge", kFirstEdgeEnum, 10171), enumParam("secondEdge", kSecondEdgeEnum, 10280),
                 textParam("customScaleName", "sepScale")}}};

// Position, velocity and time stamps.
const std::vector<CreatorCase> kPositionRows = {
    // ZidxEnable: the operation takes one byte, 1 for any value but 0; the log
    // keeps the four.
    CreatorCase{
        "LinEncoder",
        "KexCreateCILinEncoderChan",
        [](const CreatorArgs& a) {
            return KexCreateCILinEncoderChan(nullptr, a.refnum, a.text("Dev1/ctr4"), a.text("lin"), 10090, -1, 2.25,
                                             10040, 10219, 0.03125, 7.5, a.text("linScale"), a.namesOut, a.errorInfo);
        },
        "lin",
        "createCILinEncoderChannel(task1,\"Dev1/ctr4\",\"lin\",10090,1,2.25,10040,10219,0.03125,7.5,\"linScale\"",
        {textParam("channelNameIn", "lin"), textParam("counter", "Dev1/ctr4"),
         enumParam("decodingType", kDecodingTypeEnum, 10090), boolParam("ZidxEnable", -1), f64Param("ZidxVal", 2.25),
         enumParam("ZidxPhase", kZidxPhaseEnum, 10040), enumParam("units", kLinEncoderUnitsEnum, 10219),
         f64Param("distPerPulse", 0.03125), f64Param("initialPos", 7.5), textParam("customScaleName", "linScale")}},
    CreatorCase{
        "AngEncoder",
        "KexCreateCIAngEncoderChan",
        [](const CreatorArgs& a) {
            return KexCreateCIAngEncoderChan(nullptr, a.refnum, a.text("Dev1/ctr5"), a.text("ang"), 10091, 2, 45.5,
                                             10041, 10146, 1024, 90.25, a.text("angScale"), a.namesOut, a.errorInfo);
        },
        "ang",
        "createCIAngEncoderChannel(task1,\"Dev1/ctr5\",\"ang\",10091,1,45.5,10041,10146,1024,90.25,\"angScale\"",
        {textParam("channelNameIn", "ang"), textParam("counter", "Dev1/ctr5"),
         enumParam("decodingType", kDecodingTypeEnum, 10091), boolParam("ZidxEnable", 2), f64Param("ZidxVal", 45.5),
         enumParam("ZidxPhase", kZidxPhaseEnum, 10041), enumParam("units", kAngEncoderUnitsEnum, 10146),
         u32Param("pulsesPerRev", 1024), f64Param("initialAngle", 90.25), textParam("customScaleName", "angScale")}},
    CreatorCase{"AngEncoderWithoutZIndex",
                "KexCreateCIAngEncoderChan",
                [](const CreatorArgs& a) {
                    return KexCreateCIAngEncoderChan(nullptr, a.refnum, a.text("Dev2/ctr6"), a.text("angOff"), 10092, 0,
                                                     0.5, 10042, 10147, 360, 1.5, a.text(""), a.namesOut, a.errorInfo);
                },
                "angOff",
                "createCIAngEncoderChannel(task1,\"Dev2/ctr6\",\"angOff\",10092,0,0.5,10042,10147,360,1.5,\"\"",
                {textParam("channelNameIn", "angOff"), textParam("counter", "Dev2/ctr6"),
                 enumParam("decodingType", kDecodingTypeEnum, 10092), boolParam("ZidxEnable", 0),
                 f64Param("ZidxVal", 0.5), enumParam("ZidxPhase", kZidxPhaseEnum, 10042),
                 enumParam("units", kAngEncoderUnitsEnum, 10147), u32Param("pulsesPerRev", 360),
                 f64Param("initialAngle", 1.5), textParam("customScaleName", "")}},
    // The velocity creators take the decoding type between the range and the
    // units.
    CreatorCase{"LinVelocity",
                "KexCreateCILinVelocityChan",
                [](const CreatorArgs& a) {
                    return KexCreateCILinVelocityChan(nullptr, a.refnum, a.text("Dev2/ctr3"), a.text("linVel"), 0.5,
                                                      12.5, 10092, 16152, 0.015625, a.text("linVelScale"), a.namesOut,
                                                      a.errorInfo);
                },
                "linVel",
                "createCILinVelocityChannel(task1,\"Dev2/ctr3\",\"linVel\",0.5,12.5,10092,16152,0.015625,"
                "\"linVelScale\"",
                {textParam("channelNameIn", "linVel"), textParam("counter", "Dev2/ctr3"), f64Param("minVal", 0.5),
                 f64Param("maxVal", 12.5), enumParam("decodingType", kDecodingTypeEnum, 10092),
                 enumParam("units", kLinVelocityUnitsEnum, 16152), f64Param("distPerPulse", 0.015625),
                 textParam("customScaleName", "linVelScale")}},
    CreatorCase{"AngVelocity",
                "KexCreateCIAngVelocityChan",
                [](const CreatorArgs& a) {
                    return KexCreateCIAngVelocityChan(nullptr, a.refnum, a.text("Dev2/ctr4"), a.text("angVel"), 1.5,
                                                      60.5, 10093, 16167, 2048, a.text("angVelScale"), a.namesOut,
                                                      a.errorInfo);
                },
                "angVel",
                "createCIAngVelocityChannel(task1,\"Dev2/ctr4\",\"angVel\",1.5,60.5,10093,16167,2048,\"angVelScale\"",
                {textParam("channelNameIn", "angVel"), textParam("counter", "Dev2/ctr4"), f64Param("minVal", 1.5),
                 f64Param("maxVal", 60.5), enumParam("decodingType", kDecodingTypeEnum, 10093),
                 enumParam("units", kAngVelocityUnitsEnum, 16167), u32Param("pulsesPerRev", 2048),
                 textParam("customScaleName", "angVelScale")}},
    // A scale of nothing but blanks reaches the plug-in as the empty text.
    CreatorCase{"GPSTimestamp",
                "KexCreateCIGPSTimestampChan",
                [](const CreatorArgs& a) {
                    return KexCreateCIGPSTimestampChan(nullptr, a.refnum, a.text("Dev2/ctr5 "), a.text(" gps"), 10364,
                                                       10380, a.text(" \t\r\n\f\v "), a.namesOut, a.errorInfo);
                },
                " gps",
                "createCIGPSTimestampChannel(task1,\"Dev2/ctr5 \",\" gps\",10364,10380,\"\"",
                {textParam("channelNameIn", " gps"), textParam("counter", "Dev2/ctr5 "),
                 enumParam("units", kGPSUnitsEnum, 10364), enumParam("syncMethod", kSyncMethodEnum, 10380),
                 textParam("customScaleName", " \t\r\n\f\v ")}}};

class CounterInputCreators : public testsupport::CreatorTableTest {};

TEST_P(CounterInputCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(Exports, CounterInputCreators,
                         testing::ValuesIn(testsupport::joinRows({kEdgeRows, kPositionRows})), testsupport::rowName);

} // namespace
