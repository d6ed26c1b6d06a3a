// The analog-input voltage, current, charge and accelerometer-voltage creators: each reaches its
// plug-in entry with its arguments in their places and the custom scale trimmed, hands back the
// names made, and records its arguments under its own names, enumerations and order.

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

constexpr int32_t kText = 79;
constexpr int32_t kF64 = 19;
constexpr int32_t kF64As81 = 81;
constexpr int32_t kEnum = 103;
constexpr int32_t kBool = 21;

LoggedParam textParam(const char* name, uint64_t bytes)
{
    return {name, 1, bytes, kText};
}
LoggedParam f64(const char* name)
{
    return {name, 8, 8, kF64};
}
LoggedParam enumeration(const char* name, int32_t id)
{
    return {name, 4, 8, kEnum, id};
}
// The four settings that every one of these creators takes first.
std::vector<LoggedParam> rangeParams(int32_t unitsEnum)
{
    return {enumeration("terminalConfig", kTerminalConfigEnum), f64("minVal"), f64("maxVal"),
            enumeration("units", unitsEnum)};
}
std::vector<LoggedParam> join(std::vector<LoggedParam> first, const std::vector<LoggedParam>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class CreateAIVoltageTest : public testsupport::TaskExportTest {};

struct Creation {
    const char* exportName;
    const char* entry;
    std::function<int32_t(OtString namesOut)> call;
    std::string line; // the plug-in's line, without the adder
    std::string name; // the channel the plug-in hands back
    std::vector<LoggedParam> params;
};

TEST_F(CreateAIVoltageTest, EachCreatorPassesItsArgumentsInPlaceAndRecordsThemInItsOrder)
{
    CallLogView::offer();
    createTask();
    const uintptr_t task = kFirstRefnum;
    const std::vector<Creation> creations = {
        {"KexCreateAIVoltageChan", "createAIVoltageChannel",
         [&](OtString out) {
             return KexCreateAIVoltageChan(nullptr, task, text("Dev1/ai0"), text("volt"), 10078, -2.5, 7.25, 10348,
                                           text("\tvScale "), out, text(""));
         },
         "createAIVoltageChannel(task1,\"Dev1/ai0\",\"volt\",10078,-2.5,7.25,10348,\"vScale\"", "volt",
         join({textParam("channelNameIn", 4), textParam("physicalChannelName", 8)},
              join(rangeParams(kVoltageUnitsEnum), {textParam("customScaleName", 8)}))},
        {"KexCreateAICurrentChan", "createAICurrentChannel",
         [&](OtString out) {
             return KexCreateAICurrentChan(nullptr, task, text("Dev1/ai1"), text("amps"), 10083, -0.5, 0.75, 10342,
                                           10200, 249.5, text(" aScale\r\n"), out, text(""));
         },
         "createAICurrentChannel(task1,\"Dev1/ai1\",\"amps\",10083,-0.5,0.75,10342,10200,249.5,\"aScale\"", "amps",
         join({textParam("channelNameIn", 4), textParam("physicalChannelName", 8)},
              join(rangeParams(kCurrentUnitsEnum), {enumeration("shuntResistorLoc", kShuntResistorLocEnum),
                                                    {"extShuntResistorVal", 8, 8, kF64As81},
                                                    textParam("customScaleName", 9)}))},
        {"KexCreateAIVoltageRMSChan", "createAIVoltageRMSChannel",
         [&](OtString out) {
             return KexCreateAIVoltageRMSChan(nullptr, task, text("Dev2/ai2"), text("vrms"), 12529, 0.125, 3.5, 10349,
                                              text("  rmsV"), out, text(""));
         },
         "createAIVoltageRMSChannel(task1,\"Dev2/ai2\",\"vrms\",12529,0.125,3.5,10349,\"rmsV\"", "vrms",
         join({textParam("channelNameIn", 4), textParam("physicalChannelName", 8)},
              join(rangeParams(kVoltageRMSUnitsEnum), {textParam("customScaleName", 6)}))},
        {"KexCreateAICurrentRMSChan", "createAICurrentRMSChannel",
         [&](OtString out) {
             return KexCreateAICurrentRMSChan(nullptr, task, text("Dev2/ai3"), text("irms"), 10105, -1.25, 1.5, 10343,
                                              10167, 33.25, text("rmsA\t"), out, text(""));
         },
         "createAICurrentRMSChannel(task1,\"Dev2/ai3\",\"irms\",10105,-1.25,1.5,10343,10167,33.25,\"rmsA\"", "irms",
         join({textParam("channelNameIn", 4), textParam("physicalChannelName", 8)},
              join(rangeParams(kCurrentRMSUnitsEnum), {enumeration("shuntResistorLoc", kShuntResistorLocEnum),
                                                       {"extShuntResistorVal", 8, 8, kF64As81},
                                                       textParam("customScaleName", 5)}))},
        {"KexCreateAIChargeChannel", "createAIChargeChannel",
         [&](OtString out) {
             return KexCreateAIChargeChannel(nullptr, task, text("Dev1/ai4"), text("charge"), 10106, -500.0, 250.0,
                                             16102, text(" \v qScale"), out, text(""));
         },
         "createAIChargeChannel(task1,\"Dev1/ai4\",\"charge\",10106,-500,250,16102,\"qScale\"", "charge",
         join({textParam("physicalChannelName", 8), textParam("channelNameIn", 6)},
              join(rangeParams(kChargeUnitsEnum), {textParam("customScale", 9)}))},
        {"KexCreateAIAccelChargeChannel", "createAIAccelChargeChannel",
         [&](OtString out) {
             return KexCreateAIAccelChargeChannel(nullptr, task, text("Dev1/ai5"), text("accq"), 10078, -20.5, 40.25,
                                                  10186, 12.5, 16099, text("accQ "), out, text(""));
         },
         "createAIAccelChargeChannel(task1,\"Dev1/ai5\",\"accq\",10078,-20.5,40.25,10186,12.5,16099,\"accQ\"", "accq",
         join({textParam("physicalChannelName", 8), textParam("channelNameIn", 4)},
              join(rangeParams(kAccelUnitsEnum),
                   {f64("sensitivity"), enumeration("sensitivityUnits", kAccelChargeSensitivityUnitsEnum),
                    textParam("customScale", 5)}))},
        {"KexCreateAIAccel4WireDCVoltageChannel", "createAIAccel4WireDCVoltageChannel",
         [&](OtString out) {
             return KexCreateAIAccel4WireDCVoltageChannel(nullptr, task, text("Dev2/ai6"), text("acc4"), 12529, -9.5,
                                                          19.75, 10187, 100.25, 12509, 10200, 2.75, 5, text("\f4w "),
                                                          out, text(""));
         },
         "createAIAccel4WireDCVoltageChannel(task1,\"Dev2/ai6\",\"acc4\",12529,-9.5,19.75,10187,100.25,12509,10200,2."
         "75,1,\"4w\"",
         "acc4",
         join({textParam("physicalChannelName", 8), textParam("channelNameIn", 4)},
              join(rangeParams(kAccelUnitsEnum), {f64("sensitivity"),
                                                  enumeration("sensitivityUnits", kAccelSensitivityUnitsEnum),
                                                  enumeration("voltageExcitSource", kExcitSourceEnum),
                                                  f64("voltageExcitVal"),
                                                  {"useExcitForScaling", 4, 4, kBool, 5},
                                                  textParam("customScale", 4)}))},
        // Not scaling by the excitation, and a scale of blanks only.
        {"KexCreateAIAccel4WireDCVoltageChannel", "createAIAccel4WireDCVoltageChannel",
         [&](OtString out) {
             return KexCreateAIAccel4WireDCVoltageChannel(nullptr, task, text("Dev1/ai7"), text("acc0"), 10083, -1.5,
                                                          3.25, 10186, 9.5, 12510, 10167, 4.5, 0, text(" \t "), out,
                                                          text(""));
         },
         "createAIAccel4WireDCVoltageChannel(task1,\"Dev1/ai7\",\"acc0\",10083,-1.5,3.25,10186,9.5,12510,10167,4.5,0,"
         "\"\"",
         "acc0",
         join({textParam("physicalChannelName", 8), textParam("channelNameIn", 4)},
              join(rangeParams(kAccelUnitsEnum), {f64("sensitivity"),
                                                  enumeration("sensitivityUnits", kAccelSensitivityUnitsEnum),
                                                  enumeration("voltageExcitSource", kExcitSourceEnum),
                                                  f64("voltageExcitVal"),
                                                  {"useExcitForScaling", 4, 4, kBool, 0},
                                                  textParam("customScale", 3)}))},
    };
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.line);
        plugin().reset();
        OtString namesOut = text("");
        ASSERT_EQ(creation.call(namesOut), 0);
        EXPECT_EQ(testsupport::creatorCalls(plugin(), creation.entry), std::vector<std::string>{creation.line});
        EXPECT_EQ(textOf(namesOut), creation.name);
        testsupport::expectLoggedParams(creation.params);
        EXPECT_EQ(CallLogView::lastApiName(), creation.exportName);
    }
}

} // namespace
