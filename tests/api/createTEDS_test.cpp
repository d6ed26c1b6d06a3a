// The creators of channels for sensors that carry a TEDS: what each hands the plug-in, how each is
// recorded in the call log, and that a failed task resolution ends the bridge creators the same
// way. The channel texts carry blanks that stay, the trimmed texts blanks that go.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64As81Param;
using testsupport::f64Param;
using testsupport::LoggedParam;
using testsupport::textParam;

constexpr int32_t kInvalidTask = -200088;

constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kResistanceConfigEnum = 6273;
constexpr int32_t kShuntResistorLocEnum = 6130;
constexpr int32_t kCjcSourceEnum = 4149;
constexpr int32_t kACExcitWireModeEnum = 6349;
constexpr int32_t kVoltageUnitsEnum = 4244;
constexpr int32_t kCurrentUnitsEnum = 1793;
constexpr int32_t kTemperatureUnitsEnum = 4147;
constexpr int32_t kResistanceUnitsEnum = 2389;
constexpr int32_t kStrainUnitsEnum = 2433;
constexpr int32_t kForceUnitsEnum = 12149;
constexpr int32_t kPressureUnitsEnum = 12150;
constexpr int32_t kTorqueUnitsEnum = 12151;
constexpr int32_t kBridgeUnitsEnum = 12178;
constexpr int32_t kLinearPositionUnitsEnum = 2320;
constexpr int32_t kAngularPositionUnitsEnum = 2167;
constexpr int32_t kAccelerationUnitsEnum = 1651;
constexpr int32_t kSoundPressureUnitsEnum = 5416;

// Voltage, current and voltage with excitation.
const std::vector<CreatorCase> kVoltageRows = {
    CreatorCase{
        "Voltage",
        "KexCreateTEDSAIVoltageChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIVoltageChan(nullptr, a.refnum, a.text(" Dev1/ai0"), a.text("tedsV "), 10106, -5.5,
                                              5.25, 10348, a.text(" \tvScale\r\n"), a.namesOut, a.errorInfo);
        },
        "tedsV ",
        "createTEDSAIVoltageChannel(task1,\" Dev1/ai0\",\"tedsV \",10106,-5.5,5.25,10348,\"vScale\"",
        {textParam("channelNameIn", "tedsV "), textParam("physicalChannelName", " Dev1/ai0"),
         enumParam("terminalConfig", kTerminalConfigEnum, 10106), f64Param("minVal", -5.5), f64Param("maxVal", 5.25),
         enumParam("units", kVoltageUnitsEnum, 10348), textParam("customScaleName", " \tvScale\r\n")}},
    CreatorCase{
        "Current",
        "KexCreateTEDSAICurrentChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAICurrentChan(nullptr, a.refnum, a.text("Dev1/ai1"), a.text("tedsI"), 10083, -0.03125,
                                              0.015625, 10122, 10167, 249.5, a.text("iScale "), a.namesOut,
                                              a.errorInfo);
        },
        "tedsI",
        "createTEDSAICurrentChannel(task1,\"Dev1/ai1\",\"tedsI\",10083,-0.03125,0.015625,10122,10167,249.5,\"iScale\"",
        {textParam("channelNameIn", "tedsI"), textParam("physicalChannelName", "Dev1/ai1"),
         enumParam("terminalConfig", kTerminalConfigEnum, 10083), f64Param("minVal", -0.03125),
         f64Param("maxVal", 0.015625), enumParam("units", kCurrentUnitsEnum, 10122),
         enumParam("shuntResistorLoc", kShuntResistorLocEnum, 10167), f64As81Param("extShuntResistorVal", 249.5),
         textParam("customScaleName", "iScale ")}},
    CreatorCase{"VoltageWithExcit",
                "KexCreateTEDSAIVoltageChanWithExcit",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIVoltageChanWithExcit(nullptr, a.refnum, a.text("Dev1/ai12"),
                                                               a.text("tedsExcit"), 10078, -10.5, 10.25, 10349, 10200,
                                                               4.75, a.text("excitScale\t"), a.namesOut, a.errorInfo);
                },
                "tedsExcit",
                "createTEDSAIVoltageChannelWithExcit(task1,\"Dev1/ai12\",\"tedsExcit\",10078,-10.5,10.25,10349,10200,"
                "4.75,\"excitScale\"",
                {textParam("channelNameIn", "tedsExcit"), textParam("physicalChannelName", "Dev1/ai12"),
                 enumParam("terminalConfig", kTerminalConfigEnum, 10078), f64Param("minVal", -10.5),
                 f64Param("maxVal", 10.25), enumParam("units", kVoltageUnitsEnum, 10349),
                 enumParam("excitSource", kExcitationSourceEnum, 10200), f64Param("excitVal", 4.75),
                 textParam("customScaleName", "excitScale\t")}}};

// Temperature and resistance; the thermocouple is recorded under a name of its own and its CJC
// channel trimmed.
const std::vector<CreatorCase> kTemperatureRows = {
    CreatorCase{"Thrmcpl",
                "KexCreateTEDSThrmcplChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIThrmcplChan(nullptr, a.refnum, a.text("Dev1/ai2"), a.text("tedsTc"), 0.5,
                                                      300.75, 10143, 10200, 25.5, a.text(" \t\r\nDev1/ai7\f\v "),
                                                      a.namesOut, a.errorInfo);
                },
                "tedsTc",
                "createTEDSAIThrmcplChannel(task1,\"Dev1/ai2\",\"tedsTc\",0.5,300.75,10143,10200,25.5,\"Dev1/ai7\"",
                {textParam("channelNameIn", "tedsTc"), textParam("physicalChannelName", "Dev1/ai2"),
                 f64Param("minVal", 0.5), f64Param("maxVal", 300.75), enumParam("units", kTemperatureUnitsEnum, 10143),
                 enumParam("cjcSource", kCjcSourceEnum, 10200), f64Param("cjcVal", 25.5),
                 textParam("cjcChannel", " \t\r\nDev1/ai7\f\v ")}},
    CreatorCase{
        "RTD",
        "KexCreateTEDSAIRTDChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIRTDChan(nullptr, a.refnum, a.text("Dev1/ai3"), a.text("tedsRtd"), -20.5, 120.25,
                                          10144, 4, 10167, 0.0009765625, a.namesOut, a.errorInfo);
        },
        "tedsRtd",
        "createTEDSAIRTDChannel(task1,\"Dev1/ai3\",\"tedsRtd\",-20.5,120.25,10144,4,10167,0.0009765625",
        {textParam("channelNameIn", "tedsRtd"), textParam("physicalChannelName", "Dev1/ai3"), f64Param("minVal", -20.5),
         f64Param("maxVal", 120.25), enumParam("units", kTemperatureUnitsEnum, 10144),
         enumParam("resistanceConfig", kResistanceConfigEnum, 4),
         enumParam("currentExcitSource", kExcitationSourceEnum, 10167), f64Param("currentExcitVal", 0.0009765625)}},
    CreatorCase{
        "ThrmstrIex",
        "KexCreateTEDSAIThrmstrChanIex",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIThrmstrChanIex(nullptr, a.refnum, a.text("Dev2/ai4"), a.text("tedsIex"), 1.25, 90.5,
                                                 10145, 2, 10200, 0.000244140625, a.namesOut, a.errorInfo);
        },
        "tedsIex",
        "createTEDSAIThrmstrChannelIex(task1,\"Dev2/ai4\",\"tedsIex\",1.25,90.5,10145,2,10200,0.000244140625",
        {textParam("channelNameIn", "tedsIex"), textParam("physicalChannelName", "Dev2/ai4"), f64Param("minVal", 1.25),
         f64Param("maxVal", 90.5), enumParam("units", kTemperatureUnitsEnum, 10145),
         enumParam("resistanceConfig", kResistanceConfigEnum, 2),
         enumParam("currentExcitSource", kExcitationSourceEnum, 10200), f64Param("currentExcitVal", 0.000244140625)}},
    CreatorCase{"ThrmstrVex",
                "KexCreateTEDSAIThrmstrChanVex",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIThrmstrChanVex(nullptr, a.refnum, a.text("Dev2/ai5"), a.text("tedsVex"), 2.75,
                                                         80.125, 10146, 3, 10167, 2.5, 5000.5, a.namesOut, a.errorInfo);
                },
                "tedsVex",
                "createTEDSAIThrmstrChannelVex(task1,\"Dev2/ai5\",\"tedsVex\",2.75,80.125,10146,3,10167,2.5,5000.5",
                {textParam("channelNameIn", "tedsVex"), textParam("physicalChannelName", "Dev2/ai5"),
                 f64Param("minVal", 2.75), f64Param("maxVal", 80.125), enumParam("units", kTemperatureUnitsEnum, 10146),
                 enumParam("resistanceConfig", kResistanceConfigEnum, 3),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 2.5),
                 f64Param("r1", 5000.5)}},
    CreatorCase{"Resistance",
                "KexCreateTEDSAIResistanceChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIResistanceChan(nullptr, a.refnum, a.text("Dev1/ai6"), a.text("tedsOhm"), 0.25,
                                                         1200.5, 10384, 1, 10170, 0.00390625, a.text(" ohmScale\r\n"),
                                                         a.namesOut, a.errorInfo);
                },
                "tedsOhm",
                "createTEDSAIResistanceChannel(task1,\"Dev1/ai6\",\"tedsOhm\",0.25,1200.5,10384,1,10170,0.00390625,"
                "\"ohmScale\"",
                {textParam("channelNameIn", "tedsOhm"), textParam("physicalChannelName", "Dev1/ai6"),
                 f64Param("minVal", 0.25), f64Param("maxVal", 1200.5), enumParam("units", kResistanceUnitsEnum, 10384),
                 enumParam("resistanceConfig", kResistanceConfigEnum, 1),
                 enumParam("currentExcitSrc", kExcitationSourceEnum, 10170), f64Param("extCurrentExcitVal", 0.00390625),
                 textParam("customScaleName", " ohmScale\r\n")}}};

// The bridges, the pressure and general ones among them.
const std::vector<CreatorCase> kBridgeRows = {
    CreatorCase{
        "ForceBridge",
        "KexCreateTEDSAIForceBridgeChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIForceBridgeChan(nullptr, a.refnum, a.text("Dev1/ai8"), a.text("tedsForce"), -100.5,
                                                  100.25, 15876, 10200, 2.5, a.text(" forceScale"), a.namesOut,
                                                  a.errorInfo);
        },
        "tedsForce",
        "createTEDSAIForceBridgeChannel(task1,\"Dev1/ai8\",\"tedsForce\",-100.5,100.25,15876,10200,2.5,\"forceScale\"",
        {textParam("channelNameIn", "tedsForce"), textParam("physicalChannelName", "Dev1/ai8"),
         f64Param("minVal", -100.5), f64Param("maxVal", 100.25), enumParam("units", kForceUnitsEnum, 15876),
         enumParam("voltageExcitSource", kExcitationSourceEnum, 10200), f64Param("voltageExcitVal", 2.5),
         textParam("customScaleName", " forceScale")}},
    CreatorCase{"PressureBridge",
                "KexCreateTEDSAIPressureBridgeChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIPressureBridgeChan(nullptr, a.refnum, a.text("Dev1/ai9"),
                                                             a.text("tedsPressure"), -50.5, 50.75, 15892, 10167, 3.25,
                                                             a.text("pressureScale\n"), a.namesOut, a.errorInfo);
                },
                "tedsPressure",
                "createTEDSAIPressureBridgeChannel(task1,\"Dev1/ai9\",\"tedsPressure\",-50.5,50.75,15892,10167,3.25,"
                "\"pressureScale\"",
                {textParam("channelNameIn", "tedsPressure"), textParam("physicalChannelName", "Dev1/ai9"),
                 f64Param("minVal", -50.5), f64Param("maxVal", 50.75), enumParam("units", kPressureUnitsEnum, 15892),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 3.25),
                 textParam("customScaleName", "pressureScale\n")}},
    CreatorCase{"TorqueBridge",
                "KexCreateTEDSAITorqueBridgeChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAITorqueBridgeChan(nullptr, a.refnum, a.text("Dev2/ai10"), a.text("tedsTorque"),
                                                           -10.25, 10.5, 15884, 10170, 5.5, a.text("\vtorqueScale"),
                                                           a.namesOut, a.errorInfo);
                },
                "tedsTorque",
                "createTEDSAITorqueBridgeChannel(task1,\"Dev2/ai10\",\"tedsTorque\",-10.25,10.5,15884,10170,5.5,"
                "\"torqueScale\"",
                {textParam("channelNameIn", "tedsTorque"), textParam("physicalChannelName", "Dev2/ai10"),
                 f64Param("minVal", -10.25), f64Param("maxVal", 10.5), enumParam("units", kTorqueUnitsEnum, 15884),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10170), f64Param("voltageExcitVal", 5.5),
                 textParam("customScaleName", "\vtorqueScale")}},
    CreatorCase{
        "Bridge",
        "KexCreateTEDSAIBridgeChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIBridgeChan(nullptr, a.refnum, a.text("Dev2/ai11"), a.text("tedsBridge"), -0.0625,
                                             0.03125, 15896, 10123, 10.5, a.text(" bridgeScale "), a.namesOut,
                                             a.errorInfo);
        },
        "tedsBridge",
        "createTEDSAIBridgeChannel(task1,\"Dev2/ai11\",\"tedsBridge\",-0.0625,0.03125,15896,10123,10.5,\"bridgeScale\"",
        {textParam("channelNameIn", "tedsBridge"), textParam("physicalChannelName", "Dev2/ai11"),
         f64Param("minVal", -0.0625), f64Param("maxVal", 0.03125), enumParam("units", kBridgeUnitsEnum, 15896),
         enumParam("voltageExcitSource", kExcitationSourceEnum, 10123), f64Param("voltageExcitVal", 10.5),
         textParam("customScaleName", " bridgeScale ")}}};

// Strain, position, acceleration, force and sound.
const std::vector<CreatorCase> kSensorRows = {
    CreatorCase{"StrainGage",
                "KexCreateTEDSAIStrainGageChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIStrainGageChan(nullptr, a.refnum, a.text("Dev1/ai7"), a.text("tedsStrain"),
                                                         -0.001953125, 0.0078125, 10299, 0.5, 0.125, 10200, 3.5,
                                                         a.text("\tstrainScale "), a.namesOut, a.errorInfo);
                },
                "tedsStrain",
                "createTEDSAIStrainGageChannel(task1,\"Dev1/ai7\",\"tedsStrain\",-0.001953125,0.0078125,10299,0.5,"
                "0.125,10200,3.5,\"strainScale\"",
                {textParam("channelNameIn", "tedsStrain"), textParam("physicalChannelName", "Dev1/ai7"),
                 f64Param("minVal", -0.001953125), f64Param("maxVal", 0.0078125),
                 enumParam("units", kStrainUnitsEnum, 10299), f64Param("leadWireResist", 0.5),
                 f64Param("initialBridgeVoltage", 0.125), enumParam("excitSource", kExcitationSourceEnum, 10200),
                 f64Param("excitValue", 3.5), textParam("customScaleName", "\tstrainScale ")}},
    CreatorCase{
        "PosLVDT",
        "KexCreateTEDSAIPosLVDTChan",
        [](const CreatorArgs& a) {
            return KexCreateTEDSAIPosLVDTChan(nullptr, a.refnum, a.text("Dev1/ai13"), a.text("tedsLvdt"), -0.25, 0.125,
                                              10066, 10, 1.5, 2500.5, 20, a.text(" lvdtScale"), a.namesOut,
                                              a.errorInfo);
        },
        "tedsLvdt",
        "createTEDSAIPosLVDTChannel(task1,\"Dev1/ai13\",\"tedsLvdt\",-0.25,0.125,10066,10,1.5,2500.5,20,\"lvdtScale\"",
        {textParam("channelNameIn", "tedsLvdt"), textParam("physicalChannelName", "Dev1/ai13"),
         f64Param("minVal", -0.25), f64Param("maxVal", 0.125), enumParam("units", kLinearPositionUnitsEnum, 10066),
         enumParam("voltageExcitSource", kExcitationSourceEnum, 10), f64Param("excitVal", 1.5),
         f64Param("excitFreq", 2500.5), enumParam("ACExcitWireMode", kACExcitWireModeEnum, 20),
         textParam("customScaleName", " lvdtScale")}},
    CreatorCase{"PosRVDT",
                "KexCreateTEDSAIPosRVDTChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIPosRVDTChan(nullptr, a.refnum, a.text("Dev2/ai14"), a.text("tedsRvdt"), -70.5,
                                                      70.25, 10364, 10167, 3.5, 5000.25, 4, a.text("rvdtScale "),
                                                      a.namesOut, a.errorInfo);
                },
                "tedsRvdt",
                "createTEDSAIPosRVDTChannel(task1,\"Dev2/ai14\",\"tedsRvdt\",-70.5,70.25,10364,10167,3.5,5000.25,4,"
                "\"rvdtScale\"",
                {textParam("channelNameIn", "tedsRvdt"), textParam("physicalChannelName", "Dev2/ai14"),
                 f64Param("minVal", -70.5), f64Param("maxVal", 70.25),
                 enumParam("units", kAngularPositionUnitsEnum, 10364),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("excitVal", 3.5),
                 f64Param("excitFreq", 5000.25), enumParam("ACExcitWireMode", kACExcitWireModeEnum, 4),
                 textParam("customScaleName", "rvdtScale ")}},
    CreatorCase{"Accel",
                "KexCreateTEDSAIAccelChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIAccelChan(nullptr, a.refnum, a.text("Dev1/ai15"), a.text("tedsAccel"), 10083,
                                                    -50.5, 50.25, 10186, 10200, 0.00390625, a.text("accelScale\r"),
                                                    a.namesOut, a.errorInfo);
                },
                "tedsAccel",
                "createTEDSAIAccelChannel(task1,\"Dev1/ai15\",\"tedsAccel\",10083,-50.5,50.25,10186,10200,0.00390625,"
                "\"accelScale\"",
                {textParam("channelNameIn", "tedsAccel"), textParam("physicalChannelName", "Dev1/ai15"),
                 enumParam("terminalConfig", kTerminalConfigEnum, 10083), f64Param("minVal", -50.5),
                 f64Param("maxVal", 50.25), enumParam("units", kAccelerationUnitsEnum, 10186),
                 enumParam("currentExcitSrc", kExcitationSourceEnum, 10200), f64Param("excitVal", 0.00390625),
                 textParam("customScaleName", "accelScale\r")}},
    CreatorCase{"ForceIEPE",
                "KexCreateTEDSAIForceIEPEChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIForceIEPEChan(nullptr, a.refnum, a.text("Dev2/ai16"), a.text("tedsIepe"),
                                                        10106, -200.5, 200.25, 15877, 10167, 0.0078125,
                                                        a.text(" iepeScale"), a.namesOut, a.errorInfo);
                },
                "tedsIepe",
                "createTEDSAIForceIEPEChannel(task1,\"Dev2/ai16\",\"tedsIepe\",10106,-200.5,200.25,15877,10167,"
                "0.0078125,\"iepeScale\"",
                {textParam("channelNameIn", "tedsIepe"), textParam("physicalChannelName", "Dev2/ai16"),
                 enumParam("terminalConfig", kTerminalConfigEnum, 10106), f64Param("minVal", -200.5),
                 f64Param("maxVal", 200.25), enumParam("units", kForceUnitsEnum, 15877),
                 enumParam("currentExcitSrc", kExcitationSourceEnum, 10167), f64Param("excitVal", 0.0078125),
                 textParam("customScaleName", " iepeScale")}},
    CreatorCase{"Microphone",
                "KexCreateTEDSAIMicrophoneChan",
                [](const CreatorArgs& a) {
                    return KexCreateTEDSAIMicrophoneChan(nullptr, a.refnum, a.text("Dev1/ai17"), a.text("tedsMic"),
                                                         10078, 10081, 120.5, 10200, 0.001953125, a.text("micScale "),
                                                         a.namesOut, a.errorInfo);
                },
                "tedsMic",
                "createTEDSAIMicrophoneChannel(task1,\"Dev1/ai17\",\"tedsMic\",10078,10081,120.5,10200,0.001953125,"
                "\"micScale\"",
                {textParam("channelNameIn", "tedsMic"), textParam("physicalChannelName", "Dev1/ai17"),
                 enumParam("terminalConfig", kTerminalConfigEnum, 10078),
                 enumParam("units", kSoundPressureUnitsEnum, 10081), f64Param("maxSndPressLevel", 120.5),
                 enumParam("currExcSrc", kExcitationSourceEnum, 10200), f64Param("currExcVal", 0.001953125),
                 textParam("customScaleName", "micScale ")}}};

class TEDSCreators : public testsupport::CreatorTableTest {};

TEST_P(TEDSCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(Exports, TEDSCreators,
                         testing::ValuesIn(testsupport::joinRows({kVoltageRows, kTemperatureRows, kBridgeRows,
                                                                  kSensorRows})),
                         testsupport::rowName);

class TEDSBridgeCreators : public testsupport::CreatorTableTest {};

// A failed resolution goes through the whole frame: empty names, the error text, the closing records.
TEST_P(TEDSBridgeCreators, EndAFailedTaskResolutionThroughTheFrame)
{
    const CreatorCase& row = GetParam();
    CallLogView::offer();
    KexDestroyTask(createTask(), nullptr);
    plugin().reset();
    // The refnum's session still holds the destroyed task's value.
    const CreatorArgs a = args();
    EXPECT_EQ(row.call(a), kInvalidTask);
    EXPECT_EQ(textOf(a.namesOut), "");
    ASSERT_TRUE(holdsErrorText(a.errorInfo));

    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), row.params.size() + 6);
    testsupport::expectRecords({records.end() - 4, records.end()},
                               {{kKivReturn, textParam("channelNamesOut", "")},
                                {kKivReturn, textParam("extendedErrorInfoForKiv", textOf(a.errorInfo))},
                                {kKivFunctionReturn, LoggedParam{"", 4, 4, testsupport::kLoggedStatus, kInvalidTask}},
                                {kKivEndReturns, LoggedParam{"", 0, 0, 0}}});
    EXPECT_TRUE(plugin().calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, TEDSBridgeCreators, testing::ValuesIn(kBridgeRows), testsupport::rowName);

} // namespace
