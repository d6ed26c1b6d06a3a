// Pulse channels: counter inputs that measure pulses by frequency, by time or in ticks of a
// source terminal, and counter outputs that generate them so. No text of theirs is trimmed.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

} // namespace

KEX_EXPORT int32_t KexCreateCIPulseChanFreq(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                            OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIPulseChanFreq", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIPulseChannelFreq, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kCIPulseFreqUnitsEnum, units});
}

KEX_EXPORT int32_t KexCreateCIPulseChanTime(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                            OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIPulseChanTime", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIPulseChannelTime, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        F64{"minVal", minVal}, F64{"maxVal", maxVal}, Enum{"units", kCIPulseTimeUnitsEnum, units});
}

KEX_EXPORT int32_t KexCreateCIPulseChanTicks(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, OtString sourceTerminal,
                                             double minVal, double maxVal, OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCIPulseChanTicks", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCIPulseChannelTicks, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Text{"sourceTerminal", sourceTerminal}, F64{"minVal", minVal}, F64{"maxVal", maxVal});
}

KEX_EXPORT int32_t KexCreateCOPulseChanFreq(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, int32_t units, int32_t idleState,
                                            double initialDelay, double freq, double dutyCycle,
                                            OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCOPulseChanFreq", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCOPulseChannelFreq, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"units", kCOPulseFreqUnitsEnum, units}, Enum{"idleState", kIdleStateEnum, idleState},
        F64{"initialDelay", initialDelay}, F64{"freq", freq}, F64{"dutyCycle", dutyCycle});
}

KEX_EXPORT int32_t KexCreateCOPulseChanTime(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, int32_t units, int32_t idleState,
                                            double initialDelay, double lowTime, double highTime,
                                            OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannelNameFirst(
        {"KexCreateCOPulseChanTime", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCOPulseChannelTime, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Enum{"units", kCOPulseTimeUnitsEnum, units}, Enum{"idleState", kIdleStateEnum, idleState},
        F64{"initialDelay", initialDelay}, F64{"lowTime", lowTime}, F64{"highTime", highTime});
}

KEX_EXPORT int32_t KexCreateCOPulseChanTicks(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, OtString sourceTerminal,
                                             int32_t idleState, int32_t initialDelay, int32_t lowTicks,
                                             int32_t highTicks, OtString channelNamesOut, OtString errorInfo)
{
    // The counts are recorded under the unsigned code, though they reach the plug-in as given.
    return frames::createChannelNameFirst(
        {"KexCreateCOPulseChanTicks", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createCOPulseChannelTicks, Text{"counter", counter}, Text{"channelNameIn", channelNameIn},
        Text{"sourceTerminal", sourceTerminal}, Enum{"idleState", kIdleStateEnum, idleState},
        I32As1{"initialDelay", initialDelay}, I32As1{"lowTicks", lowTicks}, I32As1{"highTicks", highTicks});
}
