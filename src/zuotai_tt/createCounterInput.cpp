// Counter-input measurement channels: frequency, period, edge count, duty cycle, pulse width,
// semi-period, two-edge separation, encoder position, velocity and GPS timestamps. "counter"
// stands where the other creators have the physical channel.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateCIFreqChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                       OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                       int32_t startingEdge, int32_t measMethod, double measTime, uint32_t divisor,
                                       OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIFreqChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIFreqChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kFreqUnitsEnum, units},
        Enum{"startingEdge", kFreqStartingEdgeEnum, startingEdge}, Enum{"measMethod", kFreqMeasMethodEnum, measMethod},
        F64{"measTime", measTime}, U32{"divisor", divisor}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCIPeriodChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                         OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                         int32_t startingEdge, int32_t measMethod, double measTime, uint32_t divisor,
                                         OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIPeriodChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIPeriodChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kPeriodUnitsEnum, units},
        Enum{"startingEdge", kPeriodStartingEdgeEnum, startingEdge},
        Enum{"measMethod", kPeriodMeasMethodEnum, measMethod}, F64{"measTime", measTime}, U32{"divisor", divisor},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCICountEdgesChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t edge,
                                             uint32_t initialCount, int32_t countDirection, OtString channelNamesOut,
                                             OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCICountEdgesChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCICountEdgesChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"edge", kCountEdgesEdgeEnum, edge}, U32{"initialCount", initialCount},
        Enum{"countDirection", kCountDirectionEnum, countDirection});
}

KEX_EXPORT int32_t KexCreateCIDutyCycleChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minFreq, double maxFreq,
                                            int32_t startingEdge, OtString customScaleName, OtString channelNamesOut,
                                            OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIDutyCycleChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIDutyCycleChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minFreq", minFreq}, F64{"maxFreq", maxFreq},
        Enum{"startingEdge", kDutyCycleStartingEdgeEnum, startingEdge}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCIPulseWidthChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, int32_t startingEdge, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIPulseWidthChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIPulseWidthChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kPulseWidthUnitsEnum, units},
        Enum{"startingEdge", kPulseWidthStartingEdgeEnum, startingEdge}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCISemiPeriodChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, OtString customScaleName, OtString channelNamesOut,
                                             OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCISemiPeriodChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCISemiPeriodChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kSemiPeriodUnitsEnum, units},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCITwoEdgeSepChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, int32_t firstEdge, int32_t secondEdge,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCITwoEdgeSepChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCITwoEdgeSepChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kTwoEdgeSepUnitsEnum, units},
        Enum{"firstEdge", kTwoEdgeSepFirstEdgeEnum, firstEdge},
        Enum{"secondEdge", kTwoEdgeSepSecondEdgeEnum, secondEdge}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCILinEncoderChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t decodingType,
                                             int32_t ZidxEnable, double ZidxVal, int32_t ZidxPhase, int32_t units,
                                             double distPerPulse, double initialPos, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCILinEncoderChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCILinEncoderChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"decodingType", kDecodingTypeEnum, decodingType}, Bool{"ZidxEnable", ZidxEnable}, F64{"ZidxVal", ZidxVal},
        Enum{"ZidxPhase", kZidxPhaseEnum, ZidxPhase}, Enum{"units", kLinEncoderUnitsEnum, units},
        F64{"distPerPulse", distPerPulse}, F64{"initialPos", initialPos}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCIAngEncoderChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t decodingType,
                                             int32_t ZidxEnable, double ZidxVal, int32_t ZidxPhase, int32_t units,
                                             uint32_t pulsesPerRev, double initialAngle, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIAngEncoderChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIAngEncoderChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"decodingType", kDecodingTypeEnum, decodingType}, Bool{"ZidxEnable", ZidxEnable}, F64{"ZidxVal", ZidxVal},
        Enum{"ZidxPhase", kZidxPhaseEnum, ZidxPhase}, Enum{"units", kAngEncoderUnitsEnum, units},
        U32{"pulsesPerRev", pulsesPerRev}, F64{"initialAngle", initialAngle},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCILinVelocityChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                              int32_t decodingType, int32_t units, double distPerPulse,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCILinVelocityChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCILinVelocityChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"decodingType", kDecodingTypeEnum, decodingType},
        Enum{"units", kLinVelocityUnitsEnum, units}, F64{"distPerPulse", distPerPulse},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCIAngVelocityChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                              int32_t decodingType, int32_t units, uint32_t pulsesPerRev,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIAngVelocityChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIAngVelocityChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"decodingType", kDecodingTypeEnum, decodingType},
        Enum{"units", kAngVelocityUnitsEnum, units}, U32{"pulsesPerRev", pulsesPerRev},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateCIGPSTimestampChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                               OtString counter, OtString channelNameIn, int32_t units,
                                               int32_t syncMethod, OtString customScaleName, OtString channelNamesOut,
                                               OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIGPSTimestampChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIGPSTimestampChannel, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"units", kGPSTimestampUnitsEnum, units}, Enum{"syncMethod", kGPSSyncMethodEnum, syncMethod},
        Trimmed{"customScaleName", customScaleName});
}
