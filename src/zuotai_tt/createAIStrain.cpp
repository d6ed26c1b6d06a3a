// Analog-input strain-gage, rosette strain-gage, voltage-with-excitation and bridge channels.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

#include <array>

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateAIStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t strainConfig, double leadWireResist,
                                             double initialBridgeVoltage, int32_t excitSource, double excitValue,
                                             double gageFactor, double nominalGageResist, double poissonRatio,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIStrainGageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIStrainGageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kStrainUnitsEnum, units}, Enum{"strainConfig", kStrainConfigEnum, strainConfig},
        F64{"leadWireResist", leadWireResist}, F64{"initialBridgeVoltage", initialBridgeVoltage},
        Enum{"excitSource", kExcitationSourceEnum, excitSource}, F64{"excitValue", excitValue},
        F64{"gageFactor", gageFactor}, F64{"nominalGageResist", nominalGageResist}, F64{"poissonRatio", poissonRatio},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIRosetteStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                    double maxVal, int32_t rosetteType, double gageOrientation,
                                                    OtArray rosetteMeasurementTypes, int32_t strainConfig,
                                                    double leadWireResist, int32_t excitSource, double excitValue,
                                                    double gageFactor, double nominalGageResist, double poissonRatio,
                                                    OtString rawStrainChannelsOut,
                                                    OtString calculatedRosetteChannelsOut, OtString errorInfo)
{
    // The raw strain channels and the calculated rosette channels come back apart, raw first.
    return frames::createChannelIntoNameFirst(
        {"KexCreateAIRosetteStrainGageChan", applicationInstance, taskRefnum, rawStrainChannelsOut, errorInfo},
        std::array{frames::NamesOut{"rawStrainChannelsOut", rawStrainChannelsOut},
                   frames::NamesOut{"calculatedRosetteChannelsOut", calculatedRosetteChannelsOut}},
        &ITask::createAIRosetteStrainGageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"rosetteType", kRosetteTypeEnum, rosetteType}, F64{"gageOrientation", gageOrientation},
        I32Array{"rosetteMeasurementTypes", rosetteMeasurementTypes},
        Enum{"strainConfig", kStrainConfigEnum, strainConfig}, F64{"leadWireResist", leadWireResist},
        Enum{"excitSource", kExcitationSourceEnum, excitSource}, F64{"excitValue", excitValue},
        F64{"gageFactor", gageFactor}, F64{"nominalGageResist", nominalGageResist}, F64{"poissonRatio", poissonRatio});
}

KEX_EXPORT int32_t KexCreateAIVoltageChanWithExcit(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn,
                                                   int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                   int32_t bridgeConfig, int32_t excitSource, double excitVal,
                                                   int32_t useExcitForScaling, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIVoltageChanWithExcit", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIVoltageChannelWithExcit, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kVoltageUnitsEnum, units},
        Enum{"bridgeConfig", kBridgeConfigEnum, bridgeConfig}, Enum{"excitSource", kExcitationSourceEnum, excitSource},
        F64{"excitVal", excitVal}, Bool{"useExcitForScaling", useExcitForScaling},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAIBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                         OtString physicalChannelName, OtString channelNameIn, double minVal,
                                         double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
                                         double voltageExcitVal, double nominalBridgeResistance,
                                         OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateAIBridgeChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIBridgeChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kBridgeUnitsEnum, units}, Enum{"bridgeConfig", kBridgeConfigEnum, bridgeConfig},
        Enum{"voltageExcitSource", kExcitationSourceEnum, voltageExcitSource}, F64{"voltageExcitVal", voltageExcitVal},
        F64{"nominalBridgeResistance", nominalBridgeResistance}, Trimmed{"customScaleName", customScaleName});
}
