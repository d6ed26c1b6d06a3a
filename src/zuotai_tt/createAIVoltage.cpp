// Analog-input voltage, current, charge and accelerometer-voltage channels.

#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace frames::creator;
using zumivraRedir::ITask;

// The enumerations under which the call log records the creators' settings.
constexpr int32_t kTerminalConfigEnum = 4247;
constexpr int32_t kVoltageUnitsEnum = 4244;

// These creators record the channel's name before the physical channel.
constexpr uint8_t kNameBeforeChannel[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};

} // namespace

KEX_EXPORT int32_t KexCreateAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo)
{
    return frames::createChannel({"KexCreateAIVoltageChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo,
                                  std::span(kNameBeforeChannel, 7)},
                                 &ITask::createAIVoltageChannel, Text{"physicalChannelName", physicalChannelName},
                                 Text{"channelNameIn", channelNameIn},
                                 Enum{"terminalConfig", kTerminalConfigEnum, terminalConfig}, F64{"minVal", minVal},
                                 F64{"maxVal", maxVal}, Enum{"units", kVoltageUnitsEnum, units},
                                 Trimmed{"customScaleName", customScaleName});
}
