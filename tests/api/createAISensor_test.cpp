// The analog-input sensor creators: each reaches its plug-in entry with its arguments in their
// places and the custom scale trimmed, hands back the names made, and records its arguments under
// its own names and enumerations, the channel's name before the physical channel.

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
constexpr int32_t kTemperatureUnitsEnum = 4147;
constexpr int32_t kLVDTUnitsEnum = 2320;
constexpr int32_t kLVDTSensitivityUnitsEnum = 8602;
constexpr int32_t kRVDTUnitsEnum = 2167;
constexpr int32_t kRVDTSensitivityUnitsEnum = 8603;
constexpr int32_t kProxProbeUnitsEnum = 10944;
constexpr int32_t kProxProbeSensitivityUnitsEnum = 10943;
constexpr int32_t kAccelUnitsEnum = 1651;
constexpr int32_t kAccelSensitivityUnitsEnum = 8604;
constexpr int32_t kVelocityUnitsEnum = 12276;
constexpr int32_t kVelocitySensitivityUnitsEnum = 12279;
constexpr int32_t kForceUnitsEnum = 12149;
constexpr int32_t kForceSensitivityUnitsEnum = 12161;
constexpr int32_t kSoundPressureUnitsEnum = 5416;
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kACExcitWireModeEnum = 6349;

class AISensorCreators : public testsupport::CreatorTableTest {};

TEST_P(AISensorCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(
    Exports, AISensorCreators,
    testing::Values(
        // The channel texts keep their blanks.
        CreatorCase{"TempBuiltInSensor",
                    "KexCreateAITempBuiltInSensorChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAITempBuiltInSensorChan(nullptr, a.refnum, a.text(" Dev1/ai0"),
                                                                a.text("cjTemp "), 10143, a.namesOut, a.errorInfo);
                    },
                    "cjTemp ",
                    "createAITempBuiltInSensorChannel(task1,\" Dev1/ai0\",\"cjTemp \",10143",
                    {textParam("channelNameIn", "cjTemp "), textParam("physicalChannelName", " Dev1/ai0"),
                     enumParam("units", kTemperatureUnitsEnum, 10143)}},
        CreatorCase{"PosLVDT",
                    "KexCreateAIPosLVDTChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIPosLVDTChan(nullptr, a.refnum, a.text("Dev1/ai1"), a.text("lvdt"), -0.25, 0.5,
                                                      10219, 50.5, 12506, 10, 2.5, 2500.0, 20,
                                                      a.text(" \tlvdtScale\r\n"), a.namesOut, a.errorInfo);
                    },
                    "lvdt",
                    "createAIPosLVDTChannel(task1,\"Dev1/ai1\",\"lvdt\",-0.25,0.5,10219,50.5,12506,10,2.5,2500,20,"
                    "\"lvdtScale\"",
                    {textParam("channelNameIn", "lvdt"), textParam("physicalChannelName", "Dev1/ai1"),
                     f64Param("minVal", -0.25), f64Param("maxVal", 0.5), enumParam("units", kLVDTUnitsEnum, 10219),
                     f64Param("sensitivity", 50.5), enumParam("sensitivityUnits", kLVDTSensitivityUnitsEnum, 12506),
                     enumParam("voltageExcitSource", kExcitationSourceEnum, 10), f64Param("excitVal", 2.5),
                     f64Param("excitFreq", 2500.0), enumParam("ACExcitWireMode", kACExcitWireModeEnum, 20),
                     textParam("customScaleName", " \tlvdtScale\r\n")}},
        CreatorCase{"PosRVDT",
                    "KexCreateAIPosRVDTChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIPosRVDTChan(nullptr, a.refnum, a.text("Dev2/ai2"), a.text("rvdt"), -30.5,
                                                      45.75, 10364, 2.125, 12507, 11, 3.5, 5000.5, 21,
                                                      a.text("rvdtScale\v"), a.namesOut, a.errorInfo);
                    },
                    "rvdt",
                    "createAIPosRVDTChannel(task1,\"Dev2/ai2\",\"rvdt\",-30.5,45.75,10364,2.125,12507,11,3.5,5000.5,"
                    "21,\"rvdtScale\"",
                    {textParam("channelNameIn", "rvdt"), textParam("physicalChannelName", "Dev2/ai2"),
                     f64Param("minVal", -30.5), f64Param("maxVal", 45.75), enumParam("units", kRVDTUnitsEnum, 10364),
                     f64Param("sensitivity", 2.125), enumParam("sensitivityUnits", kRVDTSensitivityUnitsEnum, 12507),
                     enumParam("voltageExcitSource", kExcitationSourceEnum, 11), f64Param("excitVal", 3.5),
                     f64Param("excitFreq", 5000.5), enumParam("ACExcitWireMode", kACExcitWireModeEnum, 21),
                     textParam("customScaleName", "rvdtScale\v")}},
        // A scale of blanks only reaches the plug-in empty.
        CreatorCase{"PosEddyCurrProxProbe",
                    "KexCreateAIPosEddyCurrProxProbeChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIPosEddyCurrProxProbeChan(nullptr, a.refnum, a.text("Dev1/ai3"),
                                                                   a.text("prox"), 0.125, 2.75, 10219, 7.875, 14191,
                                                                   a.text("\f \f"), a.namesOut, a.errorInfo);
                    },
                    "prox",
                    "createAIPosEddyCurrProxProbeChannel(task1,\"Dev1/ai3\",\"prox\",0.125,2.75,10219,7.875,14191,\"\"",
                    {textParam("channelNameIn", "prox"), textParam("physicalChannelName", "Dev1/ai3"),
                     f64Param("minVal", 0.125), f64Param("maxVal", 2.75),
                     enumParam("units", kProxProbeUnitsEnum, 10219), f64Param("sensitivity", 7.875),
                     enumParam("sensitivityUnits", kProxProbeSensitivityUnitsEnum, 14191),
                     textParam("customScaleName", "\f \f")}},
        CreatorCase{"Accel",
                    "KexCreateAIAccelChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIAccelChan(nullptr, a.refnum, a.text("Dev1/ai4"), a.text("accel"), 10106,
                                                    -49.5, 50.25, 10186, 100.5, 12509, 10200, 0.00390625,
                                                    a.text("accScale "), a.namesOut, a.errorInfo);
                    },
                    "accel",
                    "createAIAccelChannel(task1,\"Dev1/ai4\",\"accel\",10106,-49.5,50.25,10186,100.5,12509,10200,"
                    "0.00390625,\"accScale\"",
                    {textParam("channelNameIn", "accel"), textParam("physicalChannelName", "Dev1/ai4"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10106), f64Param("minVal", -49.5),
                     f64Param("maxVal", 50.25), enumParam("units", kAccelUnitsEnum, 10186),
                     f64Param("sensitivity", 100.5), enumParam("sensitivityUnits", kAccelSensitivityUnitsEnum, 12509),
                     enumParam("currentExcitSrc", kExcitationSourceEnum, 10200), f64Param("excitVal", 0.00390625),
                     textParam("customScaleName", "accScale ")}},
        CreatorCase{"VelocityIEPE",
                    "KexCreateAIVelocityIEPEChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIVelocityIEPEChan(nullptr, a.refnum, a.text("Dev2/ai5"), a.text("vel"), 12529,
                                                           -10.75, 10.5, 16069, 101.25, 16070, 10167, 0.0078125,
                                                           a.text("  velScale"), a.namesOut, a.errorInfo);
                    },
                    "vel",
                    "createAIVelocityIEPEChannel(task1,\"Dev2/ai5\",\"vel\",12529,-10.75,10.5,16069,101.25,16070,"
                    "10167,0.0078125,\"velScale\"",
                    {textParam("channelNameIn", "vel"), textParam("physicalChannelName", "Dev2/ai5"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 12529), f64Param("minVal", -10.75),
                     f64Param("maxVal", 10.5), enumParam("units", kVelocityUnitsEnum, 16069),
                     f64Param("sensitivity", 101.25),
                     enumParam("sensitivityUnits", kVelocitySensitivityUnitsEnum, 16070),
                     enumParam("excitSrc", kExcitationSourceEnum, 10167), f64Param("excitVal", 0.0078125),
                     textParam("customScaleName", "  velScale")}},
        CreatorCase{"ForceIEPE",
                    "KexCreateAIForceIEPEChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIForceIEPEChan(nullptr, a.refnum, a.text("Dev1/ai6"), a.text("force"), 10078,
                                                        -250.5, 500.25, 15876, 2.25, 15891, 10200, 0.015625,
                                                        a.text("\r\nfScale"), a.namesOut, a.errorInfo);
                    },
                    "force",
                    "createAIForceIEPEChannel(task1,\"Dev1/ai6\",\"force\",10078,-250.5,500.25,15876,2.25,15891,10200,"
                    "0.015625,\"fScale\"",
                    {textParam("channelNameIn", "force"), textParam("physicalChannelName", "Dev1/ai6"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10078), f64Param("minVal", -250.5),
                     f64Param("maxVal", 500.25), enumParam("units", kForceUnitsEnum, 15876),
                     f64Param("sensitivity", 2.25), enumParam("sensitivityUnits", kForceSensitivityUnitsEnum, 15891),
                     enumParam("currentExcitSrc", kExcitationSourceEnum, 10200), f64Param("excitVal", 0.015625),
                     textParam("customScaleName", "\r\nfScale")}},
        // No range: the sensitivity and the sound pressure level follow the units.
        CreatorCase{"Microphone",
                    "KexCreateAIMicrophoneChan",
                    [](const CreatorArgs& a) {
                        return KexCreateAIMicrophoneChan(nullptr, a.refnum, a.text("Dev2/ai7"), a.text("mic"), 10083,
                                                         10081, 45.5, 120.25, 10167, 0.03125, a.text("micScale\t"),
                                                         a.namesOut, a.errorInfo);
                    },
                    "mic",
                    "createAIMicrophoneChannel(task1,\"Dev2/ai7\",\"mic\",10083,10081,45.5,120.25,10167,0.03125,"
                    "\"micScale\"",
                    {textParam("channelNameIn", "mic"), textParam("physicalChannelName", "Dev2/ai7"),
                     enumParam("terminalConfig", kTerminalConfigEnum, 10083),
                     enumParam("units", kSoundPressureUnitsEnum, 10081), f64Param("micSensitivity", 45.5),
                     f64Param("maxSndPressLevel", 120.25), enumParam("currExcSrc", kExcitationSourceEnum, 10167),
                     f64Param("currExcVal", 0.03125), textParam("customScaleName", "micScale\t")}}),
    testsupport::rowName);

} // namespace
