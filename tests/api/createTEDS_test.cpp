// The creators of channels for sensors that carry a TEDS: what each hands the plug-in, how each is
// recorded in the call log, and that a failed task resolution ends each of them the same way.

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

// One parameter record after "taskName", with the content it must carry.
struct Parameter {
    enum class Kind { text, f64, f64As81, enumeration };

    std::string name;
    Kind kind;
    std::string bytes;
    double number = 0;
    int32_t enumerationId = 0;
    int32_t value = 0;
};
Parameter textParameter(const char* name, std::string bytes)
{
    return {name, Parameter::Kind::text, std::move(bytes)};
}
Parameter f64Parameter(const char* name, double number)
{
    return {name, Parameter::Kind::f64, {}, number};
}
Parameter f64As81Parameter(const char* name, double number)
{
    return {name, Parameter::Kind::f64As81, {}, number};
}
Parameter enumParameter(const char* name, int32_t enumerationId, int32_t value)
{
    return {name, Parameter::Kind::enumeration, {}, 0, enumerationId, value};
}

ExpectedRecord shapeOf(uint32_t index, const Parameter& parameter)
{
    switch (parameter.kind) {
    case Parameter::Kind::text:
        return {kKivParam, index, parameter.name, 1, parameter.bytes.size(), 79};
    case Parameter::Kind::f64:
        return {kKivParam, index, parameter.name, 8, 8, 19};
    case Parameter::Kind::f64As81:
        return {kKivParam, index, parameter.name, 8, 8, 81};
    case Parameter::Kind::enumeration:
        break;
    }
    return {kKivParam, index, parameter.name, 4, 8, 103};
}

void expectContent(const KivRecord& record, const Parameter& parameter)
{
    SCOPED_TRACE(parameter.name);
    switch (parameter.kind) {
    case Parameter::Kind::text:
        EXPECT_EQ(CallLogView::text(record), parameter.bytes);
        return;
    case Parameter::Kind::f64:
    case Parameter::Kind::f64As81:
        EXPECT_EQ(CallLogView::value<double>(record), parameter.number);
        return;
    case Parameter::Kind::enumeration:
        EXPECT_EQ(CallLogView::value<int32_t>(record), parameter.enumerationId);
        EXPECT_EQ(CallLogView::value<int32_t>(record, 4), parameter.value);
        return;
    }
}

struct Creation {
    const char* loggedName;
    std::function<int32_t(OtString namesOut, OtString errorInfo)> call;
    std::string channelName;
    std::string pluginLine; // without the item adder's address
    std::vector<Parameter> parameters;
};

class CreateTEDSTest : public testsupport::TaskExportTest {
protected:
    // Every creator on the task of the first refnum, with distinct values; the channel texts carry
    // blanks that stay, the trimmed texts blanks that go.
    std::vector<Creation> creations()
    {
        return {voltage(),       current(),    thermocouple(),     rtd(),         thermistorIex(),
                thermistorVex(), resistance(), strainGage(),       forceBridge(), pressureBridge(),
                torqueBridge(),  bridge(),     voltageWithExcit(), lvdt(),        rvdt(),
                accelerometer(), forceIEPE(),  microphone()};
    }

    // The four bridge creators alone.
    std::vector<Creation> bridges() { return {forceBridge(), pressureBridge(), torqueBridge(), bridge()}; }

    // The plug-in's calls, without the item adder's address at their end.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line.erase(line.rfind(",@"));
        return lines;
    }

private:
    static constexpr uintptr_t kRefnum = kFirstRefnum;

    Creation voltage()
    {
        return {"KexCreateTEDSAIVoltageChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIVoltageChan(nullptr, kRefnum, text(" Dev1/ai0"), text("tedsV "), 10106, -5.5,
                                                      5.25, 10348, text(" \tvScale\r\n"), namesOut, errorInfo);
                },
                "tedsV ",
                "createTEDSAIVoltageChannel(task1,\" Dev1/ai0\",\"tedsV \",10106,-5.5,5.25,10348,\"vScale\"",
                {textParameter("channelNameIn", "tedsV "), textParameter("physicalChannelName", " Dev1/ai0"),
                 enumParameter("terminalConfig", kTerminalConfigEnum, 10106), f64Parameter("minVal", -5.5),
                 f64Parameter("maxVal", 5.25), enumParameter("units", kVoltageUnitsEnum, 10348),
                 textParameter("customScaleName", " \tvScale\r\n")}};
    }
    Creation current()
    {
        return {"KexCreateTEDSAICurrentChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAICurrentChan(nullptr, kRefnum, text("Dev1/ai1"), text("tedsI"), 10083,
                                                      -0.03125, 0.015625, 10122, 10167, 249.5, text("iScale "),
                                                      namesOut, errorInfo);
                },
                "tedsI",
                "createTEDSAICurrentChannel(task1,\"Dev1/ai1\",\"tedsI\",10083,-0.03125,0.015625,10122,10167,249.5,"
                "\"iScale\"",
                {textParameter("channelNameIn", "tedsI"), textParameter("physicalChannelName", "Dev1/ai1"),
                 enumParameter("terminalConfig", kTerminalConfigEnum, 10083), f64Parameter("minVal", -0.03125),
                 f64Parameter("maxVal", 0.015625), enumParameter("units", kCurrentUnitsEnum, 10122),
                 enumParameter("shuntResistorLoc", kShuntResistorLocEnum, 10167),
                 f64As81Parameter("extShuntResistorVal", 249.5), textParameter("customScaleName", "iScale ")}};
    }
    Creation thermocouple()
    {
        return {"KexCreateTEDSThrmcplChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIThrmcplChan(nullptr, kRefnum, text("Dev1/ai2"), text("tedsTc"), 0.5, 300.75,
                                                      10143, 10200, 25.5, text(" \t\r\nDev1/ai7\f\v "), namesOut,
                                                      errorInfo);
                },
                "tedsTc",
                "createTEDSAIThrmcplChannel(task1,\"Dev1/ai2\",\"tedsTc\",0.5,300.75,10143,10200,25.5,\"Dev1/ai7\"",
                {textParameter("channelNameIn", "tedsTc"), textParameter("physicalChannelName", "Dev1/ai2"),
                 f64Parameter("minVal", 0.5), f64Parameter("maxVal", 300.75),
                 enumParameter("units", kTemperatureUnitsEnum, 10143),
                 enumParameter("cjcSource", kCjcSourceEnum, 10200), f64Parameter("cjcVal", 25.5),
                 textParameter("cjcChannel", " \t\r\nDev1/ai7\f\v ")}};
    }
    Creation rtd()
    {
        return {"KexCreateTEDSAIRTDChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIRTDChan(nullptr, kRefnum, text("Dev1/ai3"), text("tedsRtd"), -20.5, 120.25,
                                                  10144, 4, 10167, 0.0009765625, namesOut, errorInfo);
                },
                "tedsRtd",
                "createTEDSAIRTDChannel(task1,\"Dev1/ai3\",\"tedsRtd\",-20.5,120.25,10144,4,10167,0.0009765625",
                {textParameter("channelNameIn", "tedsRtd"), textParameter("physicalChannelName", "Dev1/ai3"),
                 f64Parameter("minVal", -20.5), f64Parameter("maxVal", 120.25),
                 enumParameter("units", kTemperatureUnitsEnum, 10144),
                 enumParameter("resistanceConfig", kResistanceConfigEnum, 4),
                 enumParameter("currentExcitSource", kExcitationSourceEnum, 10167),
                 f64Parameter("currentExcitVal", 0.0009765625)}};
    }
    Creation thermistorIex()
    {
        return {"KexCreateTEDSAIThrmstrChanIex",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIThrmstrChanIex(nullptr, kRefnum, text("Dev2/ai4"), text("tedsIex"), 1.25,
                                                         90.5, 10145, 2, 10200, 0.000244140625, namesOut, errorInfo);
                },
                "tedsIex",
                "createTEDSAIThrmstrChannelIex(task1,\"Dev2/ai4\",\"tedsIex\",1.25,90.5,10145,2,10200,0.000244140625",
                {textParameter("channelNameIn", "tedsIex"), textParameter("physicalChannelName", "Dev2/ai4"),
                 f64Parameter("minVal", 1.25), f64Parameter("maxVal", 90.5),
                 enumParameter("units", kTemperatureUnitsEnum, 10145),
                 enumParameter("resistanceConfig", kResistanceConfigEnum, 2),
                 enumParameter("currentExcitSource", kExcitationSourceEnum, 10200),
                 f64Parameter("currentExcitVal", 0.000244140625)}};
    }
    Creation thermistorVex()
    {
        return {"KexCreateTEDSAIThrmstrChanVex",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIThrmstrChanVex(nullptr, kRefnum, text("Dev2/ai5"), text("tedsVex"), 2.75,
                                                         80.125, 10146, 3, 10167, 2.5, 5000.5, namesOut, errorInfo);
                },
                "tedsVex",
                "createTEDSAIThrmstrChannelVex(task1,\"Dev2/ai5\",\"tedsVex\",2.75,80.125,10146,3,10167,2.5,5000.5",
                {textParameter("channelNameIn", "tedsVex"), textParameter("physicalChannelName", "Dev2/ai5"),
                 f64Parameter("minVal", 2.75), f64Parameter("maxVal", 80.125),
                 enumParameter("units", kTemperatureUnitsEnum, 10146),
                 enumParameter("resistanceConfig", kResistanceConfigEnum, 3),
                 enumParameter("voltageExcitSource", kExcitationSourceEnum, 10167),
                 f64Parameter("voltageExcitVal", 2.5), f64Parameter("r1", 5000.5)}};
    }
    Creation resistance()
    {
        return {"KexCreateTEDSAIResistanceChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIResistanceChan(nullptr, kRefnum, text("Dev1/ai6"), text("tedsOhm"), 0.25,
                                                         1200.5, 10384, 1, 10170, 0.00390625, text(" ohmScale\r\n"),
                                                         namesOut, errorInfo);
                },
                "tedsOhm",
                "createTEDSAIResistanceChannel(task1,\"Dev1/ai6\",\"tedsOhm\",0.25,1200.5,10384,1,10170,0.00390625,"
                "\"ohmScale\"",
                {textParameter("channelNameIn", "tedsOhm"), textParameter("physicalChannelName", "Dev1/ai6"),
                 f64Parameter("minVal", 0.25), f64Parameter("maxVal", 1200.5),
                 enumParameter("units", kResistanceUnitsEnum, 10384),
                 enumParameter("resistanceConfig", kResistanceConfigEnum, 1),
                 enumParameter("currentExcitSrc", kExcitationSourceEnum, 10170),
                 f64Parameter("extCurrentExcitVal", 0.00390625), textParameter("customScaleName", " ohmScale\r\n")}};
    }
    Creation strainGage()
    {
        return {"KexCreateTEDSAIStrainGageChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIStrainGageChan(nullptr, kRefnum, text("Dev1/ai7"), text("tedsStrain"),
                                                         -0.001953125, 0.0078125, 10299, 0.5, 0.125, 10200, 3.5,
                                                         text("\tstrainScale "), namesOut, errorInfo);
                },
                "tedsStrain",
                "createTEDSAIStrainGageChannel(task1,\"Dev1/ai7\",\"tedsStrain\",-0.001953125,0.0078125,10299,0.5,"
                "0.125,10200,3.5,\"strainScale\"",
                {textParameter("channelNameIn", "tedsStrain"), textParameter("physicalChannelName", "Dev1/ai7"),
                 f64Parameter("minVal", -0.001953125), f64Parameter("maxVal", 0.0078125),
                 enumParameter("units", kStrainUnitsEnum, 10299), f64Parameter("leadWireResist", 0.5),
                 f64Parameter("initialBridgeVoltage", 0.125),
                 enumParameter("excitSource", kExcitationSourceEnum, 10200), f64Parameter("excitValue", 3.5),
                 textParameter("customScaleName", "\tstrainScale ")}};
    }
    // The bridge creators' records, the same layout with each one's units.
    static std::vector<Parameter> bridgeParameters(const char* channelName, const char* physicalChannel, double minVal,
                                                   double maxVal, int32_t unitsEnum, int32_t units, int32_t excitSource,
                                                   double excitVal, const char* scale)
    {
        return {textParameter("channelNameIn", channelName),
                textParameter("physicalChannelName", physicalChannel),
                f64Parameter("minVal", minVal),
                f64Parameter("maxVal", maxVal),
                enumParameter("units", unitsEnum, units),
                enumParameter("voltageExcitSource", kExcitationSourceEnum, excitSource),
                f64Parameter("voltageExcitVal", excitVal),
                textParameter("customScaleName", scale)};
    }
    Creation forceBridge()
    {
        return {"KexCreateTEDSAIForceBridgeChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIForceBridgeChan(nullptr, kRefnum, text("Dev1/ai8"), text("tedsForce"), -100.5,
                                                          100.25, 15876, 10200, 2.5, text(" forceScale"), namesOut,
                                                          errorInfo);
                },
                "tedsForce",
                "createTEDSAIForceBridgeChannel(task1,\"Dev1/ai8\",\"tedsForce\",-100.5,100.25,15876,10200,2.5,"
                "\"forceScale\"",
                bridgeParameters("tedsForce", "Dev1/ai8", -100.5, 100.25, kForceUnitsEnum, 15876, 10200, 2.5,
                                 " forceScale")};
    }
    Creation pressureBridge()
    {
        return {"KexCreateTEDSAIPressureBridgeChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIPressureBridgeChan(nullptr, kRefnum, text("Dev1/ai9"), text("tedsPressure"),
                                                             -50.5, 50.75, 15892, 10167, 3.25, text("pressureScale\n"),
                                                             namesOut, errorInfo);
                },
                "tedsPressure",
                "createTEDSAIPressureBridgeChannel(task1,\"Dev1/ai9\",\"tedsPressure\",-50.5,50.75,15892,10167,3.25,"
                "\"pressureScale\"",
                bridgeParameters("tedsPressure", "Dev1/ai9", -50.5, 50.75, kPressureUnitsEnum, 15892, 10167, 3.25,
                                 "pressureScale\n")};
    }
    Creation torqueBridge()
    {
        return {"KexCreateTEDSAITorqueBridgeChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAITorqueBridgeChan(nullptr, kRefnum, text("Dev2/ai10"), text("tedsTorque"),
                                                           -10.25, 10.5, 15884, 10170, 5.5, text("\vtorqueScale"),
                                                           namesOut, errorInfo);
                },
                "tedsTorque",
                "createTEDSAITorqueBridgeChannel(task1,\"Dev2/ai10\",\"tedsTorque\",-10.25,10.5,15884,10170,5.5,"
                "\"torqueScale\"",
                bridgeParameters("tedsTorque", "Dev2/ai10", -10.25, 10.5, kTorqueUnitsEnum, 15884, 10170, 5.5,
                                 "\vtorqueScale")};
    }
    Creation bridge()
    {
        return {"KexCreateTEDSAIBridgeChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIBridgeChan(nullptr, kRefnum, text("Dev2/ai11"), text("tedsBridge"), -0.0625,
                                                     0.03125, 15896, 10123, 10.5, text(" bridgeScale "), namesOut,
                                                     errorInfo);
                },
                "tedsBridge",
                "createTEDSAIBridgeChannel(task1,\"Dev2/ai11\",\"tedsBridge\",-0.0625,0.03125,15896,10123,10.5,"
                "\"bridgeScale\"",
                bridgeParameters("tedsBridge", "Dev2/ai11", -0.0625, 0.03125, kBridgeUnitsEnum, 15896, 10123, 10.5,
                                 " bridgeScale ")};
    }
    Creation voltageWithExcit()
    {
        return {"KexCreateTEDSAIVoltageChanWithExcit",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIVoltageChanWithExcit(nullptr, kRefnum, text("Dev1/ai12"), text("tedsExcit"),
                                                               10078, -10.5, 10.25, 10349, 10200, 4.75,
                                                               text("excitScale\t"), namesOut, errorInfo);
                },
                "tedsExcit",
                "createTEDSAIVoltageChannelWithExcit(task1,\"Dev1/ai12\",\"tedsExcit\",10078,-10.5,10.25,10349,10200,"
                "4.75,\"excitScale\"",
                {textParameter("channelNameIn", "tedsExcit"), textParameter("physicalChannelName", "Dev1/ai12"),
                 enumParameter("terminalConfig", kTerminalConfigEnum, 10078), f64Parameter("minVal", -10.5),
                 f64Parameter("maxVal", 10.25), enumParameter("units", kVoltageUnitsEnum, 10349),
                 enumParameter("excitSource", kExcitationSourceEnum, 10200), f64Parameter("excitVal", 4.75),
                 textParameter("customScaleName", "excitScale\t")}};
    }
    // The position creators' records, the same layout with each one's units.
    static std::vector<Parameter> positionParameters(const char* channelName, const char* physicalChannel,
                                                     double minVal, double maxVal, int32_t unitsEnum, int32_t units,
                                                     int32_t excitSource, double excitVal, double excitFreq,
                                                     int32_t wireMode, const char* scale)
    {
        return {textParameter("channelNameIn", channelName),
                textParameter("physicalChannelName", physicalChannel),
                f64Parameter("minVal", minVal),
                f64Parameter("maxVal", maxVal),
                enumParameter("units", unitsEnum, units),
                enumParameter("voltageExcitSource", kExcitationSourceEnum, excitSource),
                f64Parameter("excitVal", excitVal),
                f64Parameter("excitFreq", excitFreq),
                enumParameter("ACExcitWireMode", kACExcitWireModeEnum, wireMode),
                textParameter("customScaleName", scale)};
    }
    Creation lvdt()
    {
        return {"KexCreateTEDSAIPosLVDTChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIPosLVDTChan(nullptr, kRefnum, text("Dev1/ai13"), text("tedsLvdt"), -0.25,
                                                      0.125, 10066, 10, 1.5, 2500.5, 20, text(" lvdtScale"), namesOut,
                                                      errorInfo);
                },
                "tedsLvdt",
                "createTEDSAIPosLVDTChannel(task1,\"Dev1/ai13\",\"tedsLvdt\",-0.25,0.125,10066,10,1.5,2500.5,20,"
                "\"lvdtScale\"",
                positionParameters("tedsLvdt", "Dev1/ai13", -0.25, 0.125, kLinearPositionUnitsEnum, 10066, 10, 1.5,
                                   2500.5, 20, " lvdtScale")};
    }
    Creation rvdt()
    {
        return {"KexCreateTEDSAIPosRVDTChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIPosRVDTChan(nullptr, kRefnum, text("Dev2/ai14"), text("tedsRvdt"), -70.5,
                                                      70.25, 10364, 10167, 3.5, 5000.25, 4, text("rvdtScale "),
                                                      namesOut, errorInfo);
                },
                "tedsRvdt",
                "createTEDSAIPosRVDTChannel(task1,\"Dev2/ai14\",\"tedsRvdt\",-70.5,70.25,10364,10167,3.5,5000.25,4,"
                "\"rvdtScale\"",
                positionParameters("tedsRvdt", "Dev2/ai14", -70.5, 70.25, kAngularPositionUnitsEnum, 10364, 10167, 3.5,
                                   5000.25, 4, "rvdtScale ")};
    }
    // The accelerometer and IEPE force creators' records, the same layout with each one's units.
    static std::vector<Parameter> iepeParameters(const char* channelName, const char* physicalChannel,
                                                 int32_t terminalConfig, double minVal, double maxVal,
                                                 int32_t unitsEnum, int32_t units, int32_t excitSource, double excitVal,
                                                 const char* scale)
    {
        return {textParameter("channelNameIn", channelName),
                textParameter("physicalChannelName", physicalChannel),
                enumParameter("terminalConfig", kTerminalConfigEnum, terminalConfig),
                f64Parameter("minVal", minVal),
                f64Parameter("maxVal", maxVal),
                enumParameter("units", unitsEnum, units),
                enumParameter("currentExcitSrc", kExcitationSourceEnum, excitSource),
                f64Parameter("excitVal", excitVal),
                textParameter("customScaleName", scale)};
    }
    Creation accelerometer()
    {
        return {"KexCreateTEDSAIAccelChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIAccelChan(nullptr, kRefnum, text("Dev1/ai15"), text("tedsAccel"), 10083,
                                                    -50.5, 50.25, 10186, 10200, 0.00390625, text("accelScale\r"),
                                                    namesOut, errorInfo);
                },
                "tedsAccel",
                "createTEDSAIAccelChannel(task1,\"Dev1/ai15\",\"tedsAccel\",10083,-50.5,50.25,10186,10200,0.00390625,"
                "\"accelScale\"",
                iepeParameters("tedsAccel", "Dev1/ai15", 10083, -50.5, 50.25, kAccelerationUnitsEnum, 10186, 10200,
                               0.00390625, "accelScale\r")};
    }
    Creation forceIEPE()
    {
        return {"KexCreateTEDSAIForceIEPEChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIForceIEPEChan(nullptr, kRefnum, text("Dev2/ai16"), text("tedsIepe"), 10106,
                                                        -200.5, 200.25, 15877, 10167, 0.0078125, text(" iepeScale"),
                                                        namesOut, errorInfo);
                },
                "tedsIepe",
                "createTEDSAIForceIEPEChannel(task1,\"Dev2/ai16\",\"tedsIepe\",10106,-200.5,200.25,15877,10167,"
                "0.0078125,\"iepeScale\"",
                iepeParameters("tedsIepe", "Dev2/ai16", 10106, -200.5, 200.25, kForceUnitsEnum, 15877, 10167, 0.0078125,
                               " iepeScale")};
    }
    Creation microphone()
    {
        return {"KexCreateTEDSAIMicrophoneChan",
                [this](OtString namesOut, OtString errorInfo) {
                    return KexCreateTEDSAIMicrophoneChan(nullptr, kRefnum, text("Dev1/ai17"), text("tedsMic"), 10078,
                                                         10081, 120.5, 10200, 0.001953125, text("micScale "), namesOut,
                                                         errorInfo);
                },
                "tedsMic",
                "createTEDSAIMicrophoneChannel(task1,\"Dev1/ai17\",\"tedsMic\",10078,10081,120.5,10200,0.001953125,"
                "\"micScale\"",
                {textParameter("channelNameIn", "tedsMic"), textParameter("physicalChannelName", "Dev1/ai17"),
                 enumParameter("terminalConfig", kTerminalConfigEnum, 10078),
                 enumParameter("units", kSoundPressureUnitsEnum, 10081), f64Parameter("maxSndPressLevel", 120.5),
                 enumParameter("currExcSrc", kExcitationSourceEnum, 10200), f64Parameter("currExcVal", 0.001953125),
                 textParameter("customScaleName", "micScale ")}};
    }
};

// The frame's closing records: the names written, an error text or none, the status.
std::vector<ExpectedRecord> returnRecords(uint64_t namesLength, uint64_t errorTextLength)
{
    return {{kKivReturn, 0, "channelNamesOut", 1, namesLength, 79},
            {kKivReturn, 1, "extendedErrorInfoForKiv", 1, errorTextLength, 79},
            {kKivFunctionReturn, 2, "", 4, 4, 23},
            {kKivEndReturns, 3, "", 0, 0, 0}};
}

TEST_F(CreateTEDSTest, EachCreatorHandsThePluginItsArgumentsInItsOrder)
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

TEST_F(CreateTEDSTest, EachCreatorIsRecordedUnderItsNameWithTheChannelNameFirst)
{
    CallLogView::offer();
    createTask();
    for (const Creation& creation : creations()) {
        SCOPED_TRACE(creation.loggedName);
        ASSERT_EQ(creation.call(text(""), text("")), 0);
        EXPECT_EQ(CallLogView::lastApiName(), creation.loggedName);

        std::vector<ExpectedRecord> expected{{kKivParam, 0, "taskName", 1, 12, 79}};
        for (const Parameter& parameter : creation.parameters) {
            expected.push_back(shapeOf(static_cast<uint32_t>(expected.size()), parameter));
        }
        expected.push_back({kKivEndParams, static_cast<uint32_t>(expected.size()), "", 0, 0, 0});
        for (const ExpectedRecord& record : returnRecords(creation.channelName.size(), 0)) expected.push_back(record);

        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, expected);
        if (records.size() != expected.size()) continue;
        EXPECT_EQ(CallLogView::text(records[0]), "_invalidTask");
        for (size_t i = 0; i < creation.parameters.size(); ++i) expectContent(records[i + 1], creation.parameters[i]);
    }
}

// Every bridge creator, the pressure and general ones too, ends a failed resolution through the
// whole frame: empty names, the error text, the closing records.
TEST_F(CreateTEDSTest, AFailedTaskResolutionEndsEveryBridgeCreatorThroughTheFrame)
{
    CallLogView::offer();
    KexDestroyTask(createTask(), nullptr);
    plugin().reset();
    // The refnum's session still holds the destroyed task's value.
    for (const Creation& creation : bridges()) {
        SCOPED_TRACE(creation.loggedName);
        OtString namesOut = text("old");
        OtString errorInfo = text("");
        EXPECT_EQ(creation.call(namesOut, errorInfo), kInvalidTask);
        EXPECT_EQ(textOf(namesOut), "");
        ASSERT_TRUE(holdsErrorText(errorInfo));

        const auto records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), creation.parameters.size() + 6);
        const std::vector<KivRecord> returns(records.end() - 4, records.end());
        CallLogView::expect(returns, returnRecords(0, textOf(errorInfo).size()));
        EXPECT_EQ(CallLogView::text(returns[1]), textOf(errorInfo));
        EXPECT_EQ(CallLogView::value<int32_t>(returns[2]), kInvalidTask);
    }
    EXPECT_TRUE(pluginCalls().empty());
}

} // namespace
