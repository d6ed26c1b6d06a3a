// Analog-input channels for sensors that carry a TEDS. The sensor's data sheet is the plug-in's
// business: these creators only pass the settings on.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

#include <iterator>
#include <span>
#include <utility>

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

// The frame over the physical channel and the channel name (taken first, logged the other way
// round), then the creator's own settings.
template <class Operation, class... Settings>
int32_t create(frames::Creator call, Operation operation, OtString physicalChannelName, OtString channelNameIn,
               Settings... settings)
{
    return frames::createChannelNameFirst(call, operation, Text{"physicalChannelName", physicalChannelName},
                                          Text{"channelNameIn", channelNameIn}, std::move(settings)...);
}

// The force, pressure, torque and general bridge creators differ only in their units.
template <class Operation>
int32_t createBridge(const frames::Creator& call, Operation operation, int32_t unitsEnum, OtString physicalChannelName,
                     OtString channelNameIn, double minVal, double maxVal, int32_t units, int32_t voltageExcitSource,
                     double voltageExcitVal, OtString customScaleName)
{
    return create(call, operation, physicalChannelName, channelNameIn, F64{"minVal", minVal}, F64{"maxVal", maxVal},
                  Enum{"units", unitsEnum, units},
                  Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource},
                  F64{"voltageExcitVal", voltageExcitVal}, Trimmed{"customScaleName", customScaleName});
}

// The LVDT and RVDT creators differ only in their units.
template <class Operation>
int32_t createPosition(const frames::Creator& call, Operation operation, int32_t unitsEnum,
                       OtString physicalChannelName, OtString channelNameIn, double minVal, double maxVal,
                       int32_t units, int32_t voltageExcitSource, double excitVal, double excitFreq,
                       int32_t acExcitWireMode, OtString customScaleName)
{
    return create(call, operation, physicalChannelName, channelNameIn, F64{"minVal", minVal}, F64{"maxVal", maxVal},
                  Enum{"units", unitsEnum, units},
                  Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"excitVal", excitVal},
                  F64{"excitFreq", excitFreq}, Enum{"ACExcitWireMode", kACExcitWireModeEnum, acExcitWireMode},
                  Trimmed{"customScaleName", customScaleName});
}

// The accelerometer and IEPE force creators differ only in their units.
template <class Operation>
int32_t createIEPE(const frames::Creator& call, Operation operation, int32_t unitsEnum, OtString physicalChannelName,
                   OtString channelNameIn, int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                   int32_t currentExcitSrc, double excitVal, OtString customScaleName)
{
    return create(call, operation, physicalChannelName, channelNameIn,
                  Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", unitsEnum, units},
                  Enum{"currentExcitSrc", kExcitationSourceEnum, currentExcitSrc}, F64{"excitVal", excitVal},
                  Trimmed{"customScaleName", customScaleName});
}

// The RTD and current-excited thermistor creators differ only in their operation.
template <class Operation>
int32_t createCurrentExcitedTemperature(const frames::Creator& call, Operation operation, OtString physicalChannelName,
                                        OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                        int32_t resistanceConfig, int32_t currentExcitSource, double currentExcitVal)
{
    return create(
        call, operation, physicalChannelName, channelNameIn, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsEnum, units}, Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
        Enum{"currentExcitSource", kExcitationSourceEnum, currentExcitSource}, F64{"currentExcitVal", currentExcitVal});
}

} // namespace

KEX_EXPORT int32_t KexCreateTEDSAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn,
                                              int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAIVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIVoltageChannel, physicalChannelName, channelNameIn,
                  Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kVoltageUnitsEnum, units},
                  Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateTEDSAICurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn,
                                              int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                              int32_t shuntResistorLoc, double extShuntResistorVal,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAICurrentChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAICurrentChannel, physicalChannelName, channelNameIn,
                  Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kCurrentUnitsEnum, units},
                  Enum{"shuntResistorLoc", kShuntResistorLocEnum, shuntResistorLoc},
                  F64As81{"extShuntResistorVal", extShuntResistorVal}, Trimmed{"customScaleName", customScaleName});
}

// Recorded under the thermocouple creator's older name.
KEX_EXPORT int32_t KexCreateTEDSAIThrmcplChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t cjcSource, double cjcVal,
                                              OtString cjcChannel, OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSThrmcplChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIThrmcplChannel, physicalChannelName, channelNameIn, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kTemperatureUnitsEnum, units},
                  Enum{"cjcSource", kCjcSourceEnum, cjcSource}, F64{"cjcVal", cjcVal},
                  Trimmed{"cjcChannel", cjcChannel});
}

KEX_EXPORT int32_t KexCreateTEDSAIRTDChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, int32_t resistanceConfig,
                                          int32_t currentExcitSource, double currentExcitVal, OtString channelNamesOut,
                                          OtString errorInfo)
{
    return createCurrentExcitedTemperature(
        {"KexCreateTEDSAIRTDChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createTEDSAIRTDChannel, physicalChannelName, channelNameIn, minVal, maxVal, units, resistanceConfig,
        currentExcitSource, currentExcitVal);
}

KEX_EXPORT int32_t KexCreateTEDSAIThrmstrChanIex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t currentExcitSource, double currentExcitVal,
                                                 OtString channelNamesOut, OtString errorInfo)
{
    return createCurrentExcitedTemperature(
        {"KexCreateTEDSAIThrmstrChanIex", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createTEDSAIThrmstrChannelIex, physicalChannelName, channelNameIn, minVal, maxVal, units,
        resistanceConfig, currentExcitSource, currentExcitVal);
}

KEX_EXPORT int32_t KexCreateTEDSAIThrmstrChanVex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t voltageExcitSource, double voltageExcitVal, double r1,
                                                 OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAIThrmstrChanVex", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIThrmstrChannelVex, physicalChannelName, channelNameIn, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kTemperatureUnitsEnum, units},
                  Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
                  Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource},
                  F64{"voltageExcitVal", voltageExcitVal}, F64{"r1", r1});
}

KEX_EXPORT int32_t KexCreateTEDSAIResistanceChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t currentExcitSrc, double extCurrentExcitVal,
                                                 OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAIResistanceChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIResistanceChannel, physicalChannelName, channelNameIn, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kResistanceUnitsEnum, units},
                  Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
                  Enum{"currentExcitSrc", kExcitationSourceEnum, currentExcitSrc},
                  F64{"extCurrentExcitVal", extCurrentExcitVal}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateTEDSAIStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, double leadWireResist,
                                                 double initialBridgeVoltage, int32_t excitSource, double excitValue,
                                                 OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAIStrainGageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIStrainGageChannel, physicalChannelName, channelNameIn, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kStrainUnitsEnum, units}, F64{"leadWireResist", leadWireResist},
                  F64{"initialBridgeVoltage", initialBridgeVoltage},
                  Enum{"excitSource", kExcitationSourceEnum, excitSource}, F64{"excitValue", excitValue},
                  Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateTEDSAIForceBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                  OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                  double maxVal, int32_t units, int32_t voltageExcitSource,
                                                  double voltageExcitVal, OtString customScaleName,
                                                  OtString channelNamesOut, OtString errorInfo)
{
    return createBridge({"KexCreateTEDSAIForceBridgeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                        &ITask::createTEDSAIForceBridgeChannel, kForceUnitsEnum, physicalChannelName, channelNameIn,
                        minVal, maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIPressureBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                     OtString physicalChannelName, OtString channelNameIn,
                                                     double minVal, double maxVal, int32_t units,
                                                     int32_t voltageExcitSource, double voltageExcitVal,
                                                     OtString customScaleName, OtString channelNamesOut,
                                                     OtString errorInfo)
{
    return createBridge(
        {"KexCreateTEDSAIPressureBridgeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createTEDSAIPressureBridgeChannel, kPressureUnitsEnum, physicalChannelName, channelNameIn, minVal,
        maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAITorqueBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                   double maxVal, int32_t units, int32_t voltageExcitSource,
                                                   double voltageExcitVal, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo)
{
    return createBridge(
        {"KexCreateTEDSAITorqueBridgeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createTEDSAITorqueBridgeChannel, kTorqueUnitsEnum, physicalChannelName, channelNameIn, minVal, maxVal,
        units, voltageExcitSource, voltageExcitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t voltageExcitSource,
                                             double voltageExcitVal, OtString customScaleName, OtString channelNamesOut,
                                             OtString errorInfo)
{
    return createBridge({"KexCreateTEDSAIBridgeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                        &ITask::createTEDSAIBridgeChannel, kBridgeUnitsEnum, physicalChannelName, channelNameIn, minVal,
                        maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIVoltageChanWithExcit(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       OtString physicalChannelName, OtString channelNameIn,
                                                       int32_t terminalConfig, double minVal, double maxVal,
                                                       int32_t units, int32_t excitSource, double excitVal,
                                                       OtString customScaleName, OtString channelNamesOut,
                                                       OtString errorInfo)
{
    return create({"KexCreateTEDSAIVoltageChanWithExcit", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIVoltageChannelWithExcit, physicalChannelName, channelNameIn,
                  Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                  F64{"maxVal", maxVal}, Enum{"units", kVoltageUnitsEnum, units},
                  Enum{"excitSource", kExcitationSourceEnum, excitSource}, F64{"excitVal", excitVal},
                  Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateTEDSAIPosLVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t voltageExcitSource, double excitVal,
                                              double excitFreq, int32_t acExcitWireMode, OtString customScaleName,
                                              OtString channelNamesOut, OtString errorInfo)
{
    return createPosition({"KexCreateTEDSAIPosLVDTChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                          &ITask::createTEDSAIPosLVDTChannel, kLinearPositionUnitsEnum, physicalChannelName,
                          channelNameIn, minVal, maxVal, units, voltageExcitSource, excitVal, excitFreq,
                          acExcitWireMode, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIPosRVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t voltageExcitSource, double excitVal,
                                              double excitFreq, int32_t acExcitWireMode, OtString customScaleName,
                                              OtString channelNamesOut, OtString errorInfo)
{
    return createPosition({"KexCreateTEDSAIPosRVDTChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                          &ITask::createTEDSAIPosRVDTChannel, kAngularPositionUnitsEnum, physicalChannelName,
                          channelNameIn, minVal, maxVal, units, voltageExcitSource, excitVal, excitFreq,
                          acExcitWireMode, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIAccelChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            int32_t currentExcitSrc, double excitVal, OtString customScaleName,
                                            OtString channelNamesOut, OtString errorInfo)
{
    return createIEPE({"KexCreateTEDSAIAccelChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                      &ITask::createTEDSAIAccelChannel, kAccelUnitsEnum, physicalChannelName, channelNameIn,
                      terminalConfig, minVal, maxVal, units, currentExcitSrc, excitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIForceIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                OtString physicalChannelName, OtString channelNameIn,
                                                int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                int32_t currentExcitSrc, double excitVal, OtString customScaleName,
                                                OtString channelNamesOut, OtString errorInfo)
{
    return createIEPE({"KexCreateTEDSAIForceIEPEChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                      &ITask::createTEDSAIForceIEPEChannel, kForceUnitsEnum, physicalChannelName, channelNameIn,
                      terminalConfig, minVal, maxVal, units, currentExcitSrc, excitVal, customScaleName);
}

KEX_EXPORT int32_t KexCreateTEDSAIMicrophoneChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn,
                                                 int32_t terminalConfig, int32_t units, double maxSndPressLevel,
                                                 int32_t currExcSrc, double currExcVal, OtString customScaleName,
                                                 OtString channelNamesOut, OtString errorInfo)
{
    return create({"KexCreateTEDSAIMicrophoneChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                  &ITask::createTEDSAIMicrophoneChannel, physicalChannelName, channelNameIn,
                  Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
                  Enum{"units", kSoundPressureUnitsEnum, units}, F64{"maxSndPressLevel", maxSndPressLevel},
                  Enum{"currExcSrc", kExcitationSourceEnum, currExcSrc}, F64{"currExcVal", currExcVal},
                  Trimmed{"customScaleName", customScaleName});
}
