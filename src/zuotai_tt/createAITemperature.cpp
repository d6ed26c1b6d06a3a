// Analog-input temperature (thermocouple, RTD, thermistor), frequency-through-voltage and
// resistance channels.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateAIThrmcplChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, int32_t thermocoupleType, int32_t cjcSource,
                                          double cjcVal, OtString cjcChannel, OtString channelNamesOut,
                                          OtString errorInfo)
{
    // Recorded under its older name, without the "AI".
    return frames::createChannelNameFirst(
        {"KexCreateThrmcplChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIThrmcplChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsEnum, units}, Enum{"thermocoupleType", kThermocoupleTypeEnum, thermocoupleType},
        Enum{"cjcSource", kCjcSourceEnum, cjcSource}, F64{"cjcVal", cjcVal}, Trimmed{"cjcChannel", cjcChannel});
}

KEX_EXPORT int32_t KexCreateAIRTDChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                      OtString physicalChannelName, OtString channelNameIn, double minVal,
                                      double maxVal, int32_t units, int32_t rtdType, int32_t resistanceConfig,
                                      int32_t currentExcitSource, double currentExcitVal, double r0,
                                      OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIRTDChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo}, &ITask::createAIRTDChannel,
        Text{"physicalChannelName", physicalChannelName}, Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal},
        F64{"maxVal", maxVal}, Enum{"units", kTemperatureUnitsEnum, units}, Enum{"rtdType", kRtdTypeEnum, rtdType},
        Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
        Enum{"currentExcitSource", kExcitationSourceEnum, currentExcitSource}, F64{"currentExcitVal", currentExcitVal},
        F64{"r0", r0});
}

KEX_EXPORT int32_t KexCreateAIThrmstrChanIex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t currentExcitSource, double currentExcitVal, double a, double b,
                                             double c, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIThrmstrChanIex", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIThrmstrChannelIex, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsEnum, units}, Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
        Enum{"currentExcitSource", kExcitationSourceEnum, currentExcitSource}, F64{"currentExcitVal", currentExcitVal},
        F64{"a", a}, F64{"b", b}, F64{"c", c});
}

KEX_EXPORT int32_t KexCreateAIThrmstrChanVex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t voltageExcitSource, double voltageExcitVal, double a, double b,
                                             double c, double r1, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIThrmstrChanVex", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIThrmstrChannelVex, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kTemperatureUnitsEnum, units}, Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
        Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"voltageExcitVal", voltageExcitVal},
        F64{"a", a}, F64{"b", b}, F64{"c", c}, F64{"r1", r1});
}

KEX_EXPORT int32_t KexCreateAIFreqVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, double level, double hysteresis,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIFreqVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIFreqVoltageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kFrequencyUnitsEnum, units}, F64{"level", level}, F64{"hysteresis", hysteresis},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIResistanceChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t currentExcitSrc, double extCurrentExcitVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIResistanceChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIResistanceChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kResistanceUnitsEnum, units}, Enum{"resistanceConfig", kResistanceConfigEnum, resistanceConfig},
        Enum{"currentExcitSrc", kExcitationSourceEnum, currentExcitSrc}, F64{"extCurrentExcitVal", extCurrentExcitVal},
        Trimmed{"customScaleName", customScaleName});
}
