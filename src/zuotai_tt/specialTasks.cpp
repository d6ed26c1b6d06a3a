// The tasks of special kinds: dummy and assistant tasks, tasks from configuration text and
// switch scan-list tasks. All of them are made by the creation core.

#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/taskCreation.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>

namespace {

using frames::TextForm;
using nZUOTAI100::TaskKind;
using nZUOTAI100::TaskRequest;

// The text format of the INI form.
constexpr uint32_t kIniTextFormat = 0;

// A task under the refnum (0: none) with the host's name for it, trimmed.
TaskRequest underRefnum(uintptr_t refnum, OtString name, bool autoCleanup, zuerr::Status& status)
{
    TaskRequest request;
    request.hostRefnum = refnum;
    request.name = frames::trimmedText(name, status);
    request.autoCleanup = autoCleanup;
    return request;
}

// Saved-task names, channel lists and remote targets are taken byte for byte.
std::string copiedText(OtString handle, zuerr::Status& status)
{
    return frames::trimmedText(handle, status, TextForm::copied);
}

} // namespace

KEX_EXPORT int32_t KexCreateDummyTask(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                      OtString taskToCopy, uint8_t autoCleanup, OtString channelList,
                                      OtString errorInfo)
{
    frames::ExportCall call(frames::Unlogged{});
    call.initialise();
    call.run([&](zuerr::Status& status) {
        TaskRequest request = underRefnum(taskRefnum, newTaskName, autoCleanup != 0, status);
        request.applicationInstance = applicationInstance;
        const std::string copy = copiedText(taskToCopy, status);
        const std::string channels = copiedText(channelList, status);
        nZUOTAI100::createTask(request, copy, channels, {}, TaskKind::kDummyTask, status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCreateRemoteDummyTask(uintptr_t taskRefnum, OtString newTaskName, OtString taskToCopy,
                                            uint8_t autoCleanup, OtString channelList, OtString remoteTarget,
                                            OtString errorInfo)
{
    frames::ExportCall call(frames::Unlogged{});
    call.initialise();
    call.run([&](zuerr::Status& status) {
        const TaskRequest request = underRefnum(taskRefnum, newTaskName, autoCleanup != 0, status);
        const std::string copy = copiedText(taskToCopy, status);
        const std::string channels = copiedText(channelList, status);
        const std::string target = copiedText(remoteTarget, status);
        nZUOTAI100::createTask(request, copy, channels, target, TaskKind::kDummyTask, status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCreateAssistantTask(uintptr_t taskRefnum, OtString newTaskName, OtString taskToCopy,
                                          uint8_t autoCleanup, OtString remoteTarget, OtString errorInfo)
{
    frames::ExportCall call("KexCreateTask", frames::Report::errorsAndWarnings);
    call.params([&](calllog::Records& in) {
        in.hostText("newTaskName", newTaskName);
        in.hostText("taskToCopy", taskToCopy);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        const TaskRequest request = underRefnum(taskRefnum, newTaskName, autoCleanup != 0, status);
        const std::string copy = copiedText(taskToCopy, status);
        const std::string target = copiedText(remoteTarget, status);
        // An assistant task starts without channels.
        nZUOTAI100::createTask(request, copy, {}, target, TaskKind::kAssistantTask, status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) { out.hostText("newTaskName", newTaskName); });
}

KEX_EXPORT int32_t KexCreateTaskFromString(uintptr_t taskRefnum, OtString newTaskName, uint32_t textFormat,
                                           OtString configurationText, uint8_t autoCleanup, OtString errorInfo)
{
    frames::ExportCall call("KexCreateTask", frames::Report::errorsAndWarnings);
    call.params([&](calllog::Records& in) { in.hostText("newTaskName", newTaskName); });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        const TaskRequest request = underRefnum(taskRefnum, newTaskName, autoCleanup != 0, status);
        const std::string text = frames::trimmedText(configurationText, status);
        nZUOTAI100::createTaskFromDescription(request, textFormat, text, status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCreateTaskFromINI(uintptr_t taskRefnum, OtString taskNameHint, OtString configurationText)
{
    frames::ExportCall call("KexCreateTask");
    call.params([&](calllog::Records& in) { in.hostText("taskNameHint", taskNameHint); });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        // The host destroys the task with its refnum.
        const TaskRequest request = underRefnum(taskRefnum, taskNameHint, true, status);
        const std::string text = frames::trimmedText(configurationText, status);
        nZUOTAI100::createTaskFromDescription(request, kIniTextFormat, text, status);
    });
    return call.finishWithoutErrorInfo();
}

KEX_EXPORT int32_t KexCreateSwitchScanlist(OtString taskName, OtString scanList, uint64_t* deviceTaskID,
                                           OtString errorInfo)
{
    frames::ExportCall call("KexCreateSwitchScanlist");
    call.params([&](calllog::Records& in) {
        in.hostText("taskName", taskName);
        in.hostText("otScanlist", scanList);
    });
    call.run([&](zuerr::Status& status) {
        TaskRequest request = underRefnum(0, taskName, false, status);
        request.taskValueOut = deviceTaskID;
        const std::string list = frames::trimmedText(scanList, status);
        // The pool keeps the task.
        nZUOTAI100::createSwitchScanListTask(request, list, status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) {
        out.hostText("taskName", taskName);
        out.valueAt("*deviceTaskID", deviceTaskID, calllog::kU32);
    });
}

KEX_EXPORT int32_t KexCreateSwitchScanlist110(uintptr_t taskRefnum, OtString taskName, OtString scanList,
                                              uint8_t autoCleanup, OtString errorInfo)
{
    frames::ExportCall call("KexCreateSwitchScanlist110");
    call.params([&](calllog::Records& in) {
        in.value("taskRefObjPtr", taskRefnum, calllog::kPointer);
        in.hostText("taskName", taskName);
        in.hostText("otScanlist", scanList);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
    });
    call.run([&](zuerr::Status& status) {
        const TaskRequest request = underRefnum(taskRefnum, taskName, autoCleanup != 0, status);
        const std::string list = frames::trimmedText(scanList, status);
        nZUOTAI100::createSwitchScanListTask(request, list, status);
    });
    return call.finish(errorInfo);
}
