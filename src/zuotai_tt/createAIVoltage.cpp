// Analog-input voltage, current, charge and accelerometer-voltage channels.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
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
    return frames::createChannelNameFirst(
        {"KexCreateAICurrentChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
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
    return frames::createChannelNameFirst(
        {"KexCreateAIVoltageRMSChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIVoltageRMSChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kVoltageRMSUnitsEnum, units},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAICurrentRMSChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                             int32_t shuntResistorLoc, double extShuntResistorVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAICurrentRMSChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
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
        Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"voltageExcitVal", voltageExcitVal},
        Bool{"useExcitForScaling", useExcitForScaling}, Trimmed{"customScale", customScale});
}
