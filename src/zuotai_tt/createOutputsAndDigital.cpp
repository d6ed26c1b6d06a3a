// Analog-output channels (voltage, current, function generation) and digital input and output
// channels made of lines.

#include "foundation/report/namedValues.h"
#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using frames::createChannelNameFirst;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateAOVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAOVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAOVoltageChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kAOVoltageUnitsEnum, units},
        Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAOCurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAOCurrentChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAOCurrentChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, F64{"minVal", minVal}, F64{"maxVal", maxVal},
        Enum{"units", kAOCurrentUnitsEnum, units}, Trimmed{"customScaleName", customScaleName});
}

KEX_EXPORT int32_t KexCreateAOFuncGenChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t type,
                                          double frequency, double amplitude, double offset, OtString channelNamesOut,
                                          OtString errorInfo)
{
    return createChannelNameFirst(
        {"KexCreateAOFuncGenChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAOFuncGenChannel, Text{"physicalChannelName", physicalChannelName},
        Text{"channelNameIn", channelNameIn}, Enum{"type", kFuncGenTypeEnum, type}, F64{"frequency", frequency},
        F64{"amplitude", amplitude}, F64{"offset", offset});
}

KEX_EXPORT int32_t KexCreateDIChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lines,
                                   OtString channelNameIn, int32_t lineGroupingType, OtString channelNamesOut,
                                   OtString errorInfo)
{
    return createChannelNameFirst({"KexCreateDIChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                                  &ITask::createDIChannel, Text{"lines", lines}, Text{"channelNameIn", channelNameIn},
                                  Named{"lineGroupingType", kLineGroupingNames, lineGroupingType});
}

KEX_EXPORT int32_t KexCreateDOChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lines,
                                   OtString channelNameIn, int32_t lineGroupingType, OtString channelNamesOut,
                                   OtString errorInfo)
{
    return createChannelNameFirst({"KexCreateDOChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
                                  &ITask::createDOChannel, Text{"lines", lines}, Text{"channelNameIn", channelNameIn},
                                  Named{"lineGroupingType", kLineGroupingNames, lineGroupingType});
}
