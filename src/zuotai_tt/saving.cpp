// Saving a task or one of its channels into the persisted configuration or into a text, and
// asking the storage about persisted items.

#include "foundation/startup/sharedObjects.h"
#include "zuadeutils/nOTConvert.h"
#include "zuerr/PlatformStatus.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zumivraStorageCpp/facades.h"
#include "zuotai/otutility.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>

namespace {

using zumivraRedir::Flag;
using zumivraRedir::ITask;
using zumivraStorageCpp::StorageInterface;

// The options of a save into the storage, as the host gives them (32-bit booleans).
struct SaveOptions {
    OtString author; // converted, not trimmed; null for the empty author
    int32_t overwriteMode;
    int32_t allowInteractiveEditing;
    int32_t allowInteractiveDeletion;
    int32_t isSavedFromAPI;
};

// What the short signatures fix: no author, interactive editing and deletion allowed, not saved
// from the programming interface.
SaveOptions configOptions(int32_t overwriteMode)
{
    constexpr int32_t kAllowed = 1;
    constexpr int32_t kNotFromApi = 0;
    return {nullptr, overwriteMode, kAllowed, kAllowed, kNotFromApi};
}

Flag flag(int32_t value)
{
    return value != 0 ? 1 : 0;
}

void recordFullOptions(calllog::Records& in, const SaveOptions& options)
{
    in.hostText("author", options.author);
    in.value("overwriteMode", options.overwriteMode, calllog::kBool);
    in.value("allowInteractiveEditing", options.allowInteractiveEditing, calllog::kBool);
    in.value("allowInteractiveDeletion", options.allowInteractiveDeletion, calllog::kBool);
    in.value("isSavedFromAPI", options.isSavedFromAPI, calllog::kBool);
}

// The short signatures record a flag that has no other effect, then the overwrite mode.
void recordConfigOptions(calllog::Records& in, const char* recordedOnlyName, int32_t recordedOnly,
                         int32_t overwriteMode)
{
    in.value(recordedOnlyName, recordedOnly, calllog::kBool);
    in.value("overwriteMode", overwriteMode, calllog::kBool);
}

enum class Saved : uint8_t { task, channel };

// The save itself. Texts are converted in parameter order (channel, saveAs, author), each
// skipped once one has failed; the task then does nothing.
int32_t saveIntoStorage(frames::TaskCall& call, Saved saved, OtString channel, OtString saveAs,
                        const SaveOptions& options, OtString errorInfo)
{
    call.lookUp();
    call.onTask([&](ITask& task, zuerr::Status& status) {
        const std::string channelName = saved == Saved::channel ? frames::trimmedText(channel, status) : std::string();
        const std::string name = frames::trimmedText(saveAs, status);
        const std::string author = frames::hostText(options.author, status);
        const Flag overwrite = flag(options.overwriteMode);
        const Flag editing = flag(options.allowInteractiveEditing);
        const Flag deletion = flag(options.allowInteractiveDeletion);
        const Flag fromApi = flag(options.isSavedFromAPI);
        if (saved == Saved::channel) {
            task.saveChannel(channelName, name, author, overwrite, editing, deletion, fromApi, &status);
        } else {
            task.saveTask(name, author, overwrite, editing, deletion, fromApi, &status);
        }
    });
    return call.finish(errorInfo);
}

// The task's configuration text, written by the plug-in, into the host's string. A failed save
// leaves the host's string as it was; a null handle receives nothing.
int32_t saveIntoText(const uint32_t* applicationInstance, uint64_t taskValue, OtString argument, uint32_t textFormat,
                     OtString configuration, OtString errorInfo)
{
    frames::TaskCall call(frames::Unlogged{}, taskValue);
    call.lookUp();
    call.onTask([&](ITask& task, zuerr::Status& status) {
        // A null address stands for the application reference 0.
        const std::string location =
            nZUOTAI100::getStorageLocationUtf8(applicationInstance == nullptr ? 0 : *applicationInstance, status);
        const std::string text = frames::trimmedText(argument, status);
        std::string saved;
        zuferry::StringAdapter adapter;
        task.saveTaskToString(location, text, textFormat, zuferry::makeStringAdapter(adapter, &saved), &status);
        if (configuration == nullptr) return;
        zuerr::PlatformStatusAdapter record(status);
        zuadeutils::copyUtf8ToOtString(saved.data(), saved.size(), &configuration, record);
    });
    return call.finish(errorInfo);
}

using BlobQuery = uint8_t (StorageInterface::*)(const char*, zuerr::StatusFields*) const;

// The storage's answer for a persisted item, 1 or 0. The storage is asked even after a failed
// conversion; without a storage (a failed start-up) the answer is 0.
int32_t askStorage(BlobQuery query, OtString name, uint32_t* present, OtString errorInfo)
{
    frames::ExportCall call(frames::Unlogged{});
    call.run([&](zuerr::Status& status) {
        const std::string itemName = frames::trimmedText(name, status);
        const auto storage = foundation::startup::getStorage(status);
        const uint8_t answer = storage ? (storage.get()->*query)(itemName.c_str(), &status) : 0;
        if (present != nullptr) *present = answer != 0 ? 1 : 0;
    });
    return call.finish(errorInfo);
}

} // namespace

KEX_EXPORT int32_t KexSaveTaskConfig(uint64_t task, OtString saveAs, int32_t saveGlobalChannels, int32_t overwriteMode,
                                     OtString errorInfo)
{
    frames::TaskCall call("KexSaveTaskConfig", task);
    call.params([&](calllog::Records& in) {
        in.hostText("saveAs", saveAs);
        recordConfigOptions(in, "saveGlobalChannels", saveGlobalChannels, overwriteMode);
    });
    return saveIntoStorage(call, Saved::task, nullptr, saveAs, configOptions(overwriteMode), errorInfo);
}

KEX_EXPORT int32_t KexSaveChannelConfig(uint64_t task, OtString channel, OtString saveAs, int32_t saveAsLocalChannel,
                                        int32_t overwriteMode, OtString errorInfo)
{
    frames::TaskCall call("KexSaveChannelConfig", task);
    call.params([&](calllog::Records& in) {
        in.hostText("channel", channel);
        in.hostText("saveAs", saveAs);
        recordConfigOptions(in, "saveAsLocalChannel", saveAsLocalChannel, overwriteMode);
    });
    return saveIntoStorage(call, Saved::channel, channel, saveAs, configOptions(overwriteMode), errorInfo);
}

KEX_EXPORT int32_t KexSaveTask(uint64_t task, OtString saveAs, OtString author, int32_t overwriteMode,
                               int32_t allowInteractiveEditing, int32_t allowInteractiveDeletion,
                               int32_t isSavedFromAPI, OtString errorInfo)
{
    const SaveOptions options{author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion, isSavedFromAPI};
    frames::TaskCall call("KexSaveTask", task);
    call.params([&](calllog::Records& in) {
        in.hostText("saveAs", saveAs);
        recordFullOptions(in, options);
    });
    return saveIntoStorage(call, Saved::task, nullptr, saveAs, options, errorInfo);
}

KEX_EXPORT int32_t KexSaveChannel(uint64_t task, OtString channel, OtString saveAs, OtString author,
                                  int32_t overwriteMode, int32_t allowInteractiveEditing,
                                  int32_t allowInteractiveDeletion, int32_t isSavedFromAPI, OtString errorInfo)
{
    const SaveOptions options{author, overwriteMode, allowInteractiveEditing, allowInteractiveDeletion, isSavedFromAPI};
    frames::TaskCall call("KexSaveChannel", task);
    call.params([&](calllog::Records& in) {
        in.hostText("channel", channel);
        in.hostText("saveAs", saveAs);
        recordFullOptions(in, options);
    });
    return saveIntoStorage(call, Saved::channel, channel, saveAs, options, errorInfo);
}

KEX_EXPORT int32_t KexSaveTaskToString(const uint32_t* applicationInstance, uint64_t task, OtString text,
                                       uint32_t textFormat, OtString configuration, OtString errorInfo)
{
    return saveIntoText(applicationInstance, task, text, textFormat, configuration, errorInfo);
}

KEX_EXPORT int32_t KexSaveTaskToIniString(const uint32_t* applicationInstance, uint64_t task, OtString text,
                                          OtString configuration, OtString errorInfo)
{
    constexpr uint32_t kIniFormat = 0;
    return saveIntoText(applicationInstance, task, text, kIniFormat, configuration, errorInfo);
}

KEX_EXPORT int32_t KexPersistedChannelBLObPresent(OtString channelName, uint32_t* present, OtString errorInfo)
{
    return askStorage(&StorageInterface::persistedChannelBlobPresent, channelName, present, errorInfo);
}

KEX_EXPORT int32_t KexPersistedTaskAssistantBLObPresent(OtString taskName, uint32_t* present, OtString errorInfo)
{
    return askStorage(&StorageInterface::persistedTaskAssistantBlobPresent, taskName, present, errorInfo);
}
