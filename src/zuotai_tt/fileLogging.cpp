// Logging a task's data to a file, which the driver plug-in writes.

#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>

namespace {

// The enumerations under which the call log names the logging mode and the file operation.
constexpr int32_t kLoggingModeEnumeration = 0x2EC5;      // 11973
constexpr int32_t kLoggingOperationEnumeration = 0x2EC7; // 11975

// The read attribute that asks for a new file; it applies to the whole task.
constexpr uint32_t kAttributeStartNewFile = 0x2FEA; // 12266
constexpr uint8_t kTrue = 1;

} // namespace

KEX_EXPORT int32_t KexConfigureLogging(uint64_t task, OtString filePath, int32_t loggingMode, OtString groupName,
                                       int32_t operation, OtString errorInfo)
{
    frames::TaskCall call("KexConfigureLogging", task);
    call.params([&](calllog::Records& in) {
        in.hostText("filePath", filePath);
        in.enumValue("loggingMode", kLoggingModeEnumeration, loggingMode);
        in.hostText("groupName", groupName);
        in.enumValue("operation", kLoggingOperationEnumeration, operation);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const std::string path = frames::trimmedText(filePath, status);
        // The group name reaches the plug-in in the host's code page.
        const std::string group = frames::trimmedText(groupName, status, frames::TextForm::copied);
        found.configureLogging(path, static_cast<uint32_t>(loggingMode), group, static_cast<uint32_t>(operation),
                               &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexStartNewFile1620(uint64_t task, OtString filePath, OtString errorInfo)
{
    frames::TaskCall call("KexStartNewFile", task);
    call.params([&](calllog::Records& in) { in.hostText("filePath", filePath); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        found.startNewFile(frames::trimmedText(filePath, status), &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexStartNewFile(uint64_t task, OtString errorInfo)
{
    frames::TaskCall call("KexStartNewFile", task);
    call.params();
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        found.setReadAttributeBool(&frames::kEmptyChannelList, kAttributeStartNewFile, kTrue, &status);
    });
    return call.finish(errorInfo);
}
