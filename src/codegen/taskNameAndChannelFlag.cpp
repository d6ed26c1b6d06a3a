// Two getters of single attributes written by hand: the task's name, which the task answers
// itself, and a channel flag for the channels the host names. Neither refuses a null value
// pointer, which they take for no output, and their errors carry the driver's own symbols.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/text.h"
#include "codegen/ownRecordsFrame.h"
#include "zumivraRedir/taskAttributeIds.h"
#include "zuotai_tt_mbcs/export.h"

#include <string>

using accessors::Active;
using accessors::ITask;
using zumivraRedir::kAttributeTaskName;

namespace {

constexpr uint32_t kChannelFlag = 0x2304;

} // namespace

// No list: the name is the task's own, and no plug-in is asked for it. The log leaves out
// "taskName" and records the host's text at a fixed place, also when there is none.
KEX_EXPORT int32_t get1276(uint64_t task, uint32_t attributeID, OtString* taskNameValue, OtString* extendedErrorInfo)
{
    const accessors::Call call{"getTaskName", task, nullptr, attributeID, extendedErrorInfo, Active::absent};
    accessors::OwnRecordsCall frame(call, accessors::TaskName::leftOut, [&](calllog::Records& in) {
        in.value("attributeID", attributeID, calllog::kGetAttributeId);
    });
    frame.check(
        [&](zuerr::Status& status) { accessors::refuseOtherIdAsHandWritten(attributeID, kAttributeTaskName, status); });
    frame.operate([&](ITask& found, accessors::Names, zuerr::Status& status) {
        std::string name;
        zuferry::StringAdapter sink{};
        found.getTaskAttributeString(attributeID, zuferry::makeStringAdapter(sink, &name), &status);
        if (taskNameValue != nullptr) accessors::Text::deliver(name, taskNameValue, status);
    });
    if (frame.status().isError() && taskNameValue != nullptr) accessors::Text::fail(taskNameValue);
    return frame.finish([&](calllog::Records& out) { accessors::Text::record(out, "taskNameValue", taskNameValue); });
}

// Recorded nowhere, whatever the logger does.
KEX_EXPORT int32_t get2304(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    frames::TaskCall call(frames::Unlogged{}, task);
    call.lookUp();
    call.run([&](zuerr::Status& status) { accessors::refuseOtherIdAsHandWritten(attributeID, kChannelFlag, status); });
    call.onTask([&](ITask& found, zuerr::Status& status) {
        if (status.isError()) return;
        const accessors::ActiveNames names({nullptr, task, activeProperty, attributeID, extendedErrorInfo}, status);
        const uint8_t flag = found.getChannelAttributeBool(names.list(), attributeID, &status);
        if (value != nullptr) accessors::Bool::store(value, flag, status);
    });
    if (call.status().isError() && value != nullptr) accessors::Bool::fail(value);
    return call.finish(extendedErrorInfo);
}
