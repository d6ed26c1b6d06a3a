// Two getters of single attributes written by hand: the task's name, which the task answers
// itself, and a channel flag for the channels the host names. Neither refuses a null value
// pointer, which they take for no output, and their errors carry the driver's own symbols.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/text.h"
#include "zumivraRedir/taskAttributeIds.h"
#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

#include <string>

using accessors::Active;
using accessors::ITask;
using accessors::Names;
using zumivraRedir::kAttributeTaskName;

namespace {

constexpr uint32_t kChannelFlag = 0x2304;
// A null value pointer asks for no output.
constexpr bool kRefusesNull = false;

} // namespace

// No list: the name is the task's own, and no plug-in is asked for it. The log leaves out
// "taskName" and records the host's text at a fixed place, also when there is none.
KEX_EXPORT int32_t get1276(uint64_t task, uint32_t attributeID, OtString* taskNameValue, OtString* extendedErrorInfo)
{
    const accessors::Call call{
        .loggedName = "getTaskName",
        .task = task,
        .activeProperty = nullptr,
        .attributeID = attributeID,
        .errorInfo = extendedErrorInfo,
        .active = Active::absent,
        .ownId = kAttributeTaskName,
        .valueName = "taskNameValue",
        .form = {.taskName = accessors::TaskName::leftOut, .checks = accessors::Checks::handWritten},
    };
    accessors::AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(taskNameValue, kRefusesNull);
    frame.operate([&](ITask& found, Names, zuerr::Status& status) {
        std::string name;
        zuferry::StringAdapter sink{};
        found.getTaskAttributeString(attributeID, zuferry::makeStringAdapter(sink, &name), &status);
        if (taskNameValue != nullptr) accessors::Text::deliver(name, taskNameValue, status);
    });
    if (frame.status().isError() && taskNameValue != nullptr) accessors::Text::fail(taskNameValue);
    return frame.finish([&](calllog::Records& out) { accessors::Text::record(out, call.valueName, taskNameValue); });
}

// Recorded nowhere, whatever the logger does.
KEX_EXPORT int32_t get2304(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    const accessors::Call call{
        .loggedName = nullptr,
        .task = task,
        .activeProperty = activeProperty,
        .attributeID = attributeID,
        .errorInfo = extendedErrorInfo,
        .ownId = kChannelFlag,
        .form = {.checks = accessors::Checks::handWritten},
    };
    accessors::AccessorCall frame(frames::Unlogged{}, call);
    frame.check(value, kRefusesNull);
    frame.operate([&](ITask& found, Names list, zuerr::Status& status) {
        const uint8_t flag = found.getChannelAttributeBool(list, attributeID, &status);
        if (value != nullptr) accessors::Bool::store(value, flag, status);
    });
    if (frame.status().isError() && value != nullptr) accessors::Bool::fail(value);
    return frame.finish();
}
