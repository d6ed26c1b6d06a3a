// The analog-input sensor creators: each reaches its plug-in entry with its arguments in their
// places and the custom scale trimmed, hands back the names made, and records its arguments under
// its own names and enumerations, the channel's name before the physical channel.

#include "callLogView.h"
#include "creatorCalls.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::LoggedParam;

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

constexpr int32_t kText = 79;
constexpr int32_t kF64 = 19;
constexpr int32_t kEnum = 103;

LoggedParam textParam(const char* name, uint64_t bytes)
{
    return {name, 1, bytes, kText};
}
LoggedParam f64(const char* name)
{
    return {name, 8, 8, kF64};
}
LoggedParam enumeration(const char* name, int32_t id, int32_t value)
{
    return {name, 4, 8, kEnum, id, value};
}
// The channel's name, then the physical channel, then the creator's own settings.
std::vector<LoggedParam> params(uint64_t nameBytes, uint64_t physicalBytes, const std::vector<LoggedParam>& own)
{
    std::vector<LoggedParam> all{textParam("channelNameIn", nameBytes),
                                 textParam("physicalChannelName", physicalBytes)};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

struct Creation {
    const char* exportName;
    const char* entry;
    std::function<int32_t(OtString namesOut)> call;
    std::string line; // the plug-in's line, without the adder
    std::string name; // the channel the plug-in hands back
    std::vector<LoggedParam> params;
};

class CreateAISensorTest : public testsupport::TaskExportTest {};

TEST_F(CreateAISensorTest, EachCreatorPassesItsArgumentsInPlaceAndRecordsThemInItsOrder)
{
    CallLogView::offer();
    createTask();
    const uintptr_t task = kFirstRefnum;
    const std::vector<Creation> creations = {
        // The channel texts keep their blanks.
        {"KexCreateAITempBuiltInSensorChan", "createAITempBuiltInSensorChannel",
         [&](OtString out) {
             return KexCreateAITempBuiltInSensorChan(nullptr, task, text(" Dev1/ai0"), text("cjTemp "), 10143, out,
                                                     text(""));
         },
         "createAITempBuiltInSensorChannel(task1,\" Dev1/ai0\",\"cjTemp \",10143", "cjTemp ",
         params(7, 9, {enumeration("units", kTemperatureUnitsEnum, 10143)})},
        {"KexCreateAIPosLVDTChan", "createAIPosLVDTChannel",
         [&](OtString out) {
             return KexCreateAIPosLVDTChan(nullptr, task, text("Dev1/ai1"), text("lvdt"), -0.25, 0.5, 10219, 50.5,
                                           12506, 10, 2.5, 2500.0, 20, text(" \tlvdtScale\r\n"), out, text(""));
         },
         "createAIPosLVDTChannel(task1,\"Dev1/ai1\",\"lvdt\",-0.25,0.5,10219,50.5,12506,10,2.5,2500,20,\"lvdtScale\"",
         "lvdt",
         params(4, 8,
                {f64("minVal"), f64("maxVal"), enumeration("units", kLVDTUnitsEnum, 10219), f64("sensitivity"),
                 enumeration("sensitivityUnits", kLVDTSensitivityUnitsEnum, 12506),
                 enumeration("voltageExcitSource", kExcitationSourceEnum, 10), f64("excitVal"), f64("excitFreq"),
                 enumeration("ACExcitWireMode", kACExcitWireModeEnum, 20), textParam("customScaleName", 13)})},
        {"KexCreateAIPosRVDTChan", "createAIPosRVDTChannel",
         [&](OtString out) {
             return KexCreateAIPosRVDTChan(nullptr, task, text("Dev2/ai2"), text("rvdt"), -30.5, 45.75, 10364, 2.125,
                                           12507, 11, 3.5, 5000.5, 21, text("rvdtScale\v"), out, text(""));
         },
         "createAIPosRVDTChannel(task1,\"Dev2/ai2\",\"rvdt\",-30.5,45.75,10364,2.125,12507,11,3.5,5000.5,21,"
         "\"rvdtScale\"",
         "rvdt",
         params(4, 8,
                {f64("minVal"), f64("maxVal"), enumeration("units", kRVDTUnitsEnum, 10364), f64("sensitivity"),
                 enumeration("sensitivityUnits", kRVDTSensitivityUnitsEnum, 12507),
                 enumeration("voltageExcitSource", kExcitationSourceEnum, 11), f64("excitVal"), f64("excitFreq"),
                 enumeration("ACExcitWireMode", kACExcitWireModeEnum, 21), textParam("customScaleName", 10)})},
        // A scale of blanks only reaches the plug-in empty.
        {"KexCreateAIPosEddyCurrProxProbeChan", "createAIPosEddyCurrProxProbeChannel",
         [&](OtString out) {
             return KexCreateAIPosEddyCurrProxProbeChan(nullptr, task, text("Dev1/ai3"), text("prox"), 0.125, 2.75,
                                                        10219, 7.875, 14191, text("\f \f"), out, text(""));
         },
         "createAIPosEddyCurrProxProbeChannel(task1,\"Dev1/ai3\",\"prox\",0.125,2.75,10219,7.875,14191,\"\"", "prox",
         params(4, 8,
                {f64("minVal"), f64("maxVal"), enumeration("units", kProxProbeUnitsEnum, 10219), f64("sensitivity"),
                 enumeration("sensitivityUnits", kProxProbeSensitivityUnitsEnum, 14191),
                 textParam("customScaleName", 3)})},
        {"KexCreateAIAccelChan", "createAIAccelChannel",
         [&](OtString out) {
             return KexCreateAIAccelChan(nullptr, task, text("Dev1/ai4"), text("accel"), 10106, -49.5, 50.25, 10186,
                                         100.5, 12509, 10200, 0.00390625, text("accScale "), out, text(""));
         },
         "createAIAccelChannel(task1,\"Dev1/ai4\",\"accel\",10106,-49.5,50.25,10186,100.5,12509,10200,0.00390625,"
         "\"accScale\"",
         "accel",
         params(5, 8,
                {enumeration("terminalConfig", kTerminalConfigEnum, 10106), f64("minVal"), f64("maxVal"),
                 enumeration("units", kAccelUnitsEnum, 10186), f64("sensitivity"),
                 enumeration("sensitivityUnits", kAccelSensitivityUnitsEnum, 12509),
                 enumeration("currentExcitSrc", kExcitationSourceEnum, 10200), f64("excitVal"),
                 textParam("customScaleName", 9)})},
        {"KexCreateAIVelocityIEPEChan", "createAIVelocityIEPEChannel",
         [&](OtString out) {
             return KexCreateAIVelocityIEPEChan(nullptr, task, text("Dev2/ai5"), text("vel"), 12529, -10.75, 10.5,
                                                16069, 101.25, 16070, 10167, 0.0078125, text("  velScale"), out,
                                                text(""));
         },
         "createAIVelocityIEPEChannel(task1,\"Dev2/ai5\",\"vel\",12529,-10.75,10.5,16069,101.25,16070,10167,"
         "0.0078125,\"velScale\"",
         "vel",
         params(3, 8,
                {enumeration("terminalConfig", kTerminalConfigEnum, 12529), f64("minVal"), f64("maxVal"),
                 enumeration("units", kVelocityUnitsEnum, 16069), f64("sensitivity"),
                 enumeration("sensitivityUnits", kVelocitySensitivityUnitsEnum, 16070),
                 enumeration("excitSrc", kExcitationSourceEnum, 10167), f64("excitVal"),
                 textParam("customScaleName", 10)})},
        {"KexCreateAIForceIEPEChan", "createAIForceIEPEChannel",
         [&](OtString out) {
             return KexCreateAIForceIEPEChan(nullptr, task, text("Dev1/ai6"), text("force"), 10078, -250.5, 500.25,
                                             15876, 2.25, 15891, 10200, 0.015625, text("\r\nfScale"), out, text(""));
         },
         "createAIForceIEPEChannel(task1,\"Dev1/ai6\",\"force\",10078,-250.5,500.25,15876,2.25,15891,10200,0.015625,"
         "\"fScale\"",
         "force",
         params(5, 8,
                {enumeration("terminalConfig", kTerminalConfigEnum, 10078), f64("minVal"), f64("maxVal"),
                 enumeration("units", kForceUnitsEnum, 15876), f64("sensitivity"),
                 enumeration("sensitivityUnits", kForceSensitivityUnitsEnum, 15891),
                 enumeration("currentExcitSrc", kExcitationSourceEnum, 10200), f64("excitVal"),
                 textParam("customScaleName", 8)})},
        // No range: the sensitivity and the sound pressure level follow the units.
        {"KexCreateAIMicrophoneChan", "createAIMicrophoneChannel",
         [&](OtString out) {
             return KexCreateAIMicrophoneChan(nullptr, task, text("Dev2/ai7"), text("mic"), 10083, 10081, 45.5, 120.25,
                                              10167, 0.03125, text("micScale\t"), out, text(""));
         },
         "createAIMicrophoneChannel(task1,\"Dev2/ai7\",\"mic\",10083,10081,45.5,120.25,10167,0.03125,\"micScale\"",
         "mic",
         params(3, 8,
                {enumeration("terminalConfig", kTerminalConfigEnum, 10083),
                 enumeration("units", kSoundPressureUnitsEnum, 10081), f64("micSensitivity"), f64("maxSndPressLevel"),
                 enumeration("currExcSrc", kExcitationSourceEnum, 10167), f64("currExcVal"),
                 textParam("customScaleName", 9)})},
    };
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.exportName);
        plugin().reset();
        OtString namesOut = text("old");
        ASSERT_EQ(creation.call(namesOut), 0);
        EXPECT_EQ(testsupport::creatorCalls(plugin(), creation.entry), std::vector<std::string>{creation.line});
        EXPECT_EQ(plugin().calls().size(), 1u) << "one operation only";
        EXPECT_EQ(textOf(namesOut), creation.name);
        testsupport::expectLoggedParams(creation.params);
        EXPECT_EQ(CallLogView::lastApiName(), creation.exportName);
    }
}

} // namespace
