// The analog-input voltage, current, charge and accelerometer-voltage creators: each reaches its
// plug-in entry with its arguments in their places and the custom scale trimmed, hands back the
// names made, and records its arguments under its own names, enumerations and order.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::boolParam;
using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64As81Param;
using testsupport::f64Param;
using testsupport::textParam;

// The enumerations under which the call log records the settings.
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kVoltageUnitsEnum = 4244;
constexpr int32_t kCurrentUnitsEnum = 1793;
constexpr int32_t kVoltageRMSUnitsEnum = 6114;
constexpr int32_t kCurrentRMSUnitsEnum = 6115;
constexpr int32_t kChargeUnitsEnum = 12562;
constexpr int32_t kAccelUnitsEnum = 1651;
constexpr int32_t kAccelSensitivityUnitsEnum = 8604;
constexpr int32_t kAccelChargeSensitivityUnitsEnum = 12564;
constexpr int32_t kExcitSourceEnum = 6132;
constexpr int32_t kShuntResistorLocEnum = 6130;

class AIVoltageCreators : public testsupport::CreatorTableTest {};

TEST_P(AIVoltageCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, AIVoltageCreators,
    testing::Values(
        CreatorCase{"Voltage",
                    "KexCreateAIVoltageChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIVoltageChan(nullptr, a.refnum, a.text("Dev1/ai0"), a.text("volt"), 10078,
                                                      -2.5, 7.25, 10348, a.text("\tvScale "), a.namesOut, a.errorInfo);
                    },
                    "volt",
                    "createAIVoltageChannel(task1,\"Dev1/ai0\",\"volt\",10078,-2.5,7.25,10348,\"vScale\"",
                    {textParam("channelNameIn", "volt"), textParam("physicalChannelName", "Dev1/ai0"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10078), f64Param("minVal", -2.5),
                     f64Param("maxVal", 7.25), enumParam("units", kVoltageUnitsEnum, 10348),
                     textParam("customScaleName", "\tvScale ")}},
        CreatorCase{"Current",
                    "KexCreateAICurrentChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAICurrentChan(nullptr, a.refnum, a.text("Dev1/ai1"), a.text("amps"), 10083,
                                                      -0.5, 0.75, 10342, 10200, 249.5, a.text(" aScale\r\n"),
                                                      a.namesOut, a.errorInfo);
                    },
                    "amps",
                    "createAICurrentChannel(task1,\"Dev1/ai1\",\"amps\",10083,-0.5,0.75,10342,10200,249.5,\"aScale\"",
                    {textParam("channelNameIn", "amps"), textParam("physicalChannelName", "Dev1/ai1"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10083), f64Param("minVal", -0.5),
                     f64Param("maxVal", 0.75), enumParam("units", kCurrentUnitsEnum, 10342),
                     enumParam("shuntResistorLoc", kShuntResistorLocEnum, 10200),
                     f64As81Param("extShuntResistorVal", 249.5), textParam("customScaleName", " aScale\r\n")}},
        CreatorCase{"VoltageRMS",
                    "KexCreateAIVoltageRMSChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIVoltageRMSChan(nullptr, a.refnum, a.text("Dev2/ai2"), a.text("vrms"), 12529,
                                                         0.125, 3.5, 10349, a.text("  rmsV"), a.namesOut, a.errorInfo);
                    },
                    "vrms",
                    "createAIVoltageRMSChannel(task1,\"Dev2/ai2\",\"vrms\",12529,0.125,3.5,10349,\"rmsV\"",
                    {textParam("channelNameIn", "vrms"), textParam("physicalChannelName", "Dev2/ai2"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 12529), f64Param("minVal", 0.125),
                     f64Param("maxVal", 3.5), enumParam("units", kVoltageRMSUnitsEnum, 10349),
                     textParam("customScaleName", "  rmsV")}},
        CreatorCase{"CurrentRMS",
                    "KexCreateAICurrentRMSChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAICurrentRMSChan(nullptr, a.refnum, a.text("Dev2/ai3"), a.text("irms"), 10105,
                                                         -1.25, 1.5, 10343, 10167, 33.25, a.text("rmsA\t"), a.namesOut,
                                                         a.errorInfo);
                    },
                    "irms",
                    "createAICurrentRMSChannel(task1,\"Dev2/ai3\",\"irms\",10105,-1.25,1.5,10343,10167,33.25,\"rmsA\"",
                    {textParam("channelNameIn", "irms"), textParam("physicalChannelName", "Dev2/ai3"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10105), f64Param("minVal", -1.25),
                     f64Param("maxVal", 1.5), enumParam("units", kCurrentRMSUnitsEnum, 10343),
                     enumParam("shuntResistorLoc", kShuntResistorLocEnum, 10167),
                     f64As81Param("extShuntResistorVal", 33.25), textParam("customScaleName", "rmsA\t")}},
        // The charge and accelerometer-voltage creators record the physical channel first.
        CreatorCase{"Charge",
                    "KexCreateAIChargeChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateAIChargeChannel(nullptr, a.refnum, a.text("Dev1/ai4"), a.text("charge"), 10106,
                                                        -500.0, 250.0, 16102, a.text(" \v qScale"), a.namesOut,
                                                        a.errorInfo);
                    },
                    "charge",
                    "createAIChargeChannel(task1,\"Dev1/ai4\",\"charge\",10106,-500,250,16102,\"qScale\"",
                    {textParam("physicalChannelName", "Dev1/ai4"), textParam("channelNameIn", "charge"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10106), f64Param("minVal", -500.0),
                     f64Param("maxVal", 250.0), enumParam("units", kChargeUnitsEnum, 16102),
                     textParam("customScale", " \v qScale")}},
        CreatorCase{"AccelCharge",
                    "KexCreateAIAccelChargeChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateAIAccelChargeChannel(nullptr, a.refnum, a.text("Dev1/ai5"), a.text("accq"),
                                                             10078, -20.5, 40.25, 10186, 12.5, 16099, a.text("accQ "),
                                                             a.namesOut, a.errorInfo);
                    },
                    "accq",
                    "createAIAccelChargeChannel(task1,\"Dev1/ai5\",\"accq\",10078,-20.5,40.25,10186,12.5,16099,"
                    "\"accQ\"",
                    {textParam("physicalChannelName", "Dev1/ai5"), textParam("channelNameIn", "accq"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10078), f64Param("minVal", -20.5),
                     f64Param("maxVal", 40.25), enumParam("units", kAccelUnitsEnum, 10186),
                     f64Param("sensitivity", 12.5),
                     enumParam("sensitivityUnits", kAccelChargeSensitivityUnitsEnum, 16099),
                     textParam("customScale", "accQ ")}},
        // The operation takes the scaling flag as one byte; the log keeps the host's four.
        CreatorCase{"Accel4WireDCVoltage",
                    "KexCreateAIAccel4WireDCVoltageChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateAIAccel4WireDCVoltageChannel(
                            nullptr, a.refnum, a.text("Dev2/ai6"), a.text("acc4"), 12529, -9.5, 19.75, 10187, 100.25,
                            12509, 10200, 2.75, 5, a.text("\f4w "), a.namesOut, a.errorInfo);
                    },
                    "acc4",
                    "createAIAccel4WireDCVoltageChannel(task1,\"Dev2/ai6\",\"acc4\",12529,-9.5,19.75,10187,100.25,"
                    "12509,10200,2.75,1,\"4w\"",
                    {textParam("physicalChannelName", "Dev2/ai6"), textParam("channelNameIn", "acc4"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 12529), f64Param("minVal", -9.5),
                     f64Param("maxVal", 19.75), enumParam("units", kAccelUnitsEnum, 10187),
                     f64Param("sensitivity", 100.25), enumParam("sensitivityUnits", kAccelSensitivityUnitsEnum, 12509),
                     enumParam("voltageExcitSource", kExcitSourceEnum, 10200), f64Param("voltageExcitVal", 2.75),
                     boolParam("useExcitForScaling", 5), textParam("customScale", "\f4w ")}},
        // Not scaling by the excitation, and a scale of blanks only.
        CreatorCase{"Accel4WireDCVoltageUnscaled",
                    "KexCreateAIAccel4WireDCVoltageChannel",
                    [](const CreatorArgs& a) {
                        return KexCreateAIAccel4WireDCVoltageChannel(
                            nullptr, a.refnum, a.text("Dev1/ai7"), a.text("acc0"), 10083, -1.5, 3.25, 10186, 9.5, 12510,
                            10167, 4.5, 0, a.text(" \t "), a.namesOut, a.errorInfo);
                    },
                    "acc0",
                    "createAIAccel4WireDCVoltageChannel(task1,\"Dev1/ai7\",\"acc0\",10083,-1.5,3.25,10186,9.5,12510,"
                    "10167,4.5,0,\"\"",
                    {textParam("physicalChannelName", "Dev1/ai7"), textParam("channelNameIn", "acc0"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10083), f64Param("minVal", -1.5),
                     f64Param("maxVal", 3.25), enumParam("units", kAccelUnitsEnum, 10186), f64Param("sensitivity", 9.5),
                     enumParam("sensitivityUnits", kAccelSensitivityUnitsEnum, 12510),
                     enumParam("voltageExcitSource", kExcitSourceEnum, 10167), f64Param("voltageExcitVal", 4.5),
                     boolParam("useExcitForScaling", 0), textParam("customScale", " \t ")}}),
    testsupport::rowName);

} // namespace
