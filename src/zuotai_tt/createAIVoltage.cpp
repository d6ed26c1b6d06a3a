// Analog-input voltage, current, charge and accelerometer-voltage channels.

#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace frames::creator;
using zumivraRedir::ITask;

// The enumerations under which the call log records the creators' settings.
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

// The voltage and current creators record the channel's name before the physical channel.
constexpr uint8_t kNameBeforeChannel[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
constexpr std::span<const uint8_t> nameBeforeChannel(std::size_t argumentCount)
{
    return std::span(kNameBeforeChannel, argumentCount);
}

} // namespace

KEX_EXPORT int32_t KexCreateAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAIVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo, nameBeforeChannel(7)},
        &ITask::createAIVoltageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kVoltageUnitsEnum, units},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAICurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, int32_t shuntResistorLoc,
                                          double extShuntResistorVal, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAICurrentChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo, nameBeforeChannel(9)},
        &ITask::createAICurrentChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kCurrentUnitsEnum, units},
        Enum{"shuntResistorLoc", kShuntResistorLocEnum, shuntResistorLoc},
        F64As81{"extShuntResistorVal", extShuntResistorVal}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIVoltageRMSChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel({"KexCreateAIVoltageRMSChan", applicationInstance, taskRefnum, channelNamesOut,
                                  errorInfo, nameBeforeChannel(7)},
                                 &ITask::createAIVoltageRMSChannel, Text{"physicalChannelName", physicalChannelName},
                                 Text{"channelNameIn", channelNameIn},
                                 Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                                 F64{"maxVal", maxVal}, Enum{"units", kVoltageRMSUnitsEnum, units},
                                 Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAICurrentRMSChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                             int32_t shuntResistorLoc, double extShuntResistorVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAICurrentRMSChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo,
         nameBeforeChannel(9)},
        &ITask::createAICurrentRMSChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kCurrentRMSUnitsEnum, units},
        Enum{"shuntResistorLoc", kShuntResistorLocEnum, shuntResistorLoc},
        F64As81{"extShuntResistorVal", extShuntResistorVal}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIChargeChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            OtString customScale, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAIChargeChannel", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIChargeChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kChargeUnitsEnum, units},
        Trimmed{"customScale", customScale});
}

KEX_EXPORT int32_t KexCreateAIAccelChargeChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn,
                                                 int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                 double sensitivity, int32_t sensitivityUnits, OtString customScale,
                                                 OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAIAccelChargeChannel", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIAccelChargeChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kAccelUnitsEnum, units},
        F64{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kAccelChargeSensitivityUnitsEnum, sensitivityUnits},
        Trimmed{"customScale", customScale});
}

KEX_EXPORT int32_t KexCreateAIAccel4WireDCVoltageChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                         OtString physicalChannelName, OtString channelNameIn,
                                                         int32_t terminalConfig, double minVal, double maxVal,
                                                         int32_t units, double sensitivity, int32_t sensitivityUnits,
                                                         int32_t voltageExcitSource, double voltageExcitVal,
                                                         int32_t useExcitForScaling, OtString customScale,
                                                         OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel(
        {"KexCreateAIAccel4WireDCVoltageChannel", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIAccel4WireDCVoltageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kAccelUnitsEnum, units},
        F64{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kAccelSensitivityUnitsEnum, sensitivityUnits},
        Enum{"voltageExcitSource", kExcitSourceEnum, voltageExcitSource}, F64{"voltageExcitVal", voltageExcitVal},
        Bool{"useExcitForScaling", useExcitForScaling}, Trimmed{"customScale", customScale});
}
