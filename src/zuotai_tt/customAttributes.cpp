// Custom attributes of a task's channels: a name and a typed value that the plug-in keeps. These
// exports leave no trace in the call log.

#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/channels.h"

#include <string>
#include <vector>

namespace {

using zumivraRedir::ITask;

// The channels and the trimmed name converted, then the value (convertValue(status)), then the
// operation of the value's type over the channel list.
template <class Convert, class Operation>
int32_t setCustomAttribute(uint64_t task, OtString channels, OtString attributeName, OtString errorInfo,
                           Convert&& convertValue, Operation operation)
{
    frames::TaskCall call(frames::Unlogged{}, task);
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const std::vector<std::string> names = frames::hostNames(channels, status);
        const std::string attribute = frames::trimmedText(attributeName, status);
        const auto value = convertValue(status);
        const frames::ThrowingStringList list(names);
        (found.*operation)(list.get(), attribute, value, &status);
    });
    return call.finish(errorInfo);
}

// A value that reaches the operation as it is.
template <class T> auto asGiven(T value)
{
    return [value](zuerr::Status&) { return value; };
}

} // namespace

KEX_EXPORT int32_t KexSetCustomChannelAttributeBool(uint64_t task, OtString channels, OtString attributeName,
                                                    int32_t value, OtString errorInfo)
{
    const uint8_t flag = value != 0 ? 1 : 0;
    return setCustomAttribute(task, channels, attributeName, errorInfo, asGiven(flag),
                              &ITask::setCustomWaveformAttributeBool);
}

KEX_EXPORT int32_t KexSetCustomChannelAttributeI32(uint64_t task, OtString channels, OtString attributeName,
                                                   int32_t value, OtString errorInfo)
{
    return setCustomAttribute(task, channels, attributeName, errorInfo, asGiven(value),
                              &ITask::setCustomWaveformAttributeI32);
}

KEX_EXPORT int32_t KexSetCustomChannelAttributeF64(uint64_t task, OtString channels, OtString attributeName,
                                                   double value, OtString errorInfo)
{
    return setCustomAttribute(task, channels, attributeName, errorInfo, asGiven(value),
                              &ITask::setCustomWaveformAttributeF64);
}

KEX_EXPORT int32_t KexSetCustomChannelAttributeString(uint64_t task, OtString channels, OtString attributeName,
                                                      OtString value, OtString errorInfo)
{
    // The value keeps its blanks.
    return setCustomAttribute(
        task, channels, attributeName, errorInfo,
        [value](zuerr::Status& status) { return frames::hostText(value, status); },
        &ITask::setCustomWaveformAttributeString);
}
