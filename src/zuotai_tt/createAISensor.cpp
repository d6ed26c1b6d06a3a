// Analog-input channels of sensor kinds: the device's built-in temperature sensor, LVDT and RVDT
// position sensors, eddy-current proximity probes, accelerometers, IEPE velocity and force sensors,
// microphones.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using frames::createChannelNameFirst;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateAITempBuiltInSensorChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, int32_t units,
                                                    OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAITempBuiltInSensorChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAITempBuiltInSensorChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"units", kTemperatureUnitsEnum, units});
}

KEX_EXPORT int32_t KexCreateAIPosLVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, double sensitivity, int32_t sensitivityUnits,
                                          int32_t voltageExcitSource, double excitVal, double excitFreq,
                                          int32_t acExcitWireMode, OtString customScaleName, OtString channelNamesOut,
                                          OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIPosLVDTChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPosLVDTChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kLinearPositionUnitsEnum, units}, F64{"sensitivity", sensitivity},
        Enum{"sensitivityUnits", kLVDTSensitivityUnitsEnum, sensitivityUnits},
        Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"excitVal", excitVal},
        F64{"excitFreq", excitFreq}, Enum{"ACExcitWireMode", kACExcitWireModeEnum, acExcitWireMode},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIPosRVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, double sensitivity, int32_t sensitivityUnits,
                                          int32_t voltageExcitSource, double excitVal, double excitFreq,
                                          int32_t acExcitWireMode, OtString customScaleName, OtString channelNamesOut,
                                          OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIPosRVDTChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPosRVDTChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kAngularPositionUnitsEnum, units}, F64{"sensitivity", sensitivity},
        Enum{"sensitivityUnits", kRVDTSensitivityUnitsEnum, sensitivityUnits},
        Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"excitVal", excitVal},
        F64{"excitFreq", excitFreq}, Enum{"ACExcitWireMode", kACExcitWireModeEnum, acExcitWireMode},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIPosEddyCurrProxProbeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       OtString physicalChannelName, OtString channelNameIn,
                                                       double minVal, double maxVal, int32_t units, double sensitivity,
                                                       int32_t sensitivityUnits, OtString customScaleName,
                                                       OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIPosEddyCurrProxProbeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPosEddyCurrProxProbeChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kProxProbeUnitsEnum, units}, F64{"sensitivity", sensitivity},
        Enum{"sensitivityUnits", kProxProbeSensitivityUnitsEnum, sensitivityUnits},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIAccelChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                        OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                        double minVal, double maxVal, int32_t units, double sensitivity,
                                        int32_t sensitivityUnits, int32_t currentExcitSrc, double excitVal,
                                        OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIAccelChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIAccelChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kAccelUnitsEnum, units},
        F64{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kAccelSensitivityUnitsEnum, sensitivityUnits},
        Enum{"currentExcitSrc", kExcitationSourceEnum, currentExcitSrc}, F64{"excitVal", excitVal},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIVelocityIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                               OtString physicalChannelName, OtString channelNameIn,
                                               int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                               double sensitivity, int32_t sensitivityUnits, int32_t excitSrc,
                                               double excitVal, OtString customScaleName, OtString channelNamesOut,
                                               OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIVelocityIEPEChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIVelocityIEPEChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kVelocityUnitsEnum, units},
        F64{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kVelocitySensitivityUnitsEnum, sensitivityUnits},
        Enum{"excitSrc", kExcitationSourceEnum, excitSrc}, F64{"excitVal", excitVal},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIForceIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            double sensitivity, int32_t sensitivityUnits, int32_t currentExcitSrc,
                                            double excitVal, OtString customScaleName, OtString channelNamesOut,
                                            OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIForceIEPEChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIForceIEPEChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kForceUnitsEnum, units},
        F64{"sensitivity", sensitivity}, Enum{"sensitivityUnits", kForceSensitivityUnitsEnum, sensitivityUnits},
        Enum{"currentExcitSrc", kExcitationSourceEnum, currentExcitSrc}, F64{"excitVal", excitVal},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIMicrophoneChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, int32_t units, double micSensitivity,
                                             double maxSndPressLevel, int32_t currExcSrc, double currExcVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAIMicrophoneChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIMicrophoneChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        Enum{"units", kSoundPressureUnitsEnum, units}, F64{"micSensitivity", micSensitivity},
        F64{"maxSndPressLevel", maxSndPressLevel}, Enum{"currExcSrc", kExcitationSourceEnum, currExcSrc},
        F64{"currExcVal", currExcVal}, Trimmed{"customScaleName", customScaleName});
}
