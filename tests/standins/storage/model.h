#pragma once
// The stand-in's state: configurations per URL, open handles, recorded calls and failures. One
// lock guards all of it; every entry and control export holds it for its whole run.

#include "records.h"
#include "storageStandin.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace standin {

inline constexpr uint32_t kDeviceNamespace = 14798;
inline constexpr uint32_t kConfiguredDevicesClass = 14798;
inline constexpr uint32_t kTaskStorageClass = 14796;
inline constexpr uint32_t kChannelStorageClass = 14795;
inline constexpr uint32_t kDebugFlagProperty = 12704;
inline constexpr uint32_t kPluginNameAttribute = 12696;
inline constexpr uint32_t kTimingSourceKindAttribute = 10696;
inline constexpr int32_t kNoSuchObject = -201233;
inline constexpr int32_t kNoSuchProperty = -201266;

struct Device {
    std::string name;
    std::string className;
    int32_t debugFlag;
    Id id;
};

struct DeviceClass {
    std::string name;
    std::string plugin;
    int32_t timingSourceKind;
    Id id;
};

struct SavedTask {
    std::string name;
    std::vector<std::string> channels;
    Id id;
};

struct SavedChannel {
    std::string task;
    std::string name;
    std::string device;
    Id id;
};

struct Configuration {
    std::vector<Device> devices;
    std::vector<DeviceClass> classes;
    std::vector<SavedTask> tasks;
    std::vector<SavedChannel> channels;
    std::string secondaryUrl;
};

enum class HandleKind { session, read, specRead, channelSpec, taskSpec };

struct HandleRecord {
    HandleKind kind;
    uint64_t parent; // the session of a read, the specification read of a specification
    std::shared_ptr<Configuration> configuration;
    SavedChannel channel; // of a channel specification
    SavedTask task;       // of a task specification
};

class Model {
public:
    void reset();

    std::shared_ptr<Configuration> configuration(const std::string& url);
    Id newObjectId(const std::string& name);
    Id classId(const std::string& className);
    DeviceClass& deviceClass(Configuration& configuration, const std::string& className);
    // The name of the object or class, as the call log shows it.
    std::string idText(const Id* id) const;

    uint64_t open(HandleRecord record);
    HandleRecord* find(uint64_t handle, HandleKind kind);
    // 0, or the code that refuses it; handle 0 is a no-op.
    int32_t giveBack(uint64_t handle, HandleKind kind);
    int32_t openCount(HandleKind kind) const;
    // Handles given back that were not open as their kind: never handed out, or already back.
    int32_t badGiveBacks() const { return badGiveBacks_; }

    // Records the call; false when the entry must not work: the status held an error, or the
    // entry is told to fail (reported into the status).
    bool begin(const char* entry, StatusView* status, const std::vector<std::string>& arguments);
    void setFailure(const std::string& entry, int32_t code);
    const std::vector<std::string>& calls() const { return calls_; }

    std::set<std::string> taskAssistantBlobs;
    std::set<std::string> channelBlobs;
    int32_t appendForm = kStandinAppendEach;

private:
    std::map<std::string, std::shared_ptr<Configuration>> configurations_;
    std::map<std::string, Id> classIds_;
    std::map<uint64_t, std::string> idNames_;
    uint64_t nextSerial_ = 1;
    std::map<uint64_t, HandleRecord> handles_;
    uint64_t nextHandle_ = kFirstHandle;
    int32_t badGiveBacks_ = 0;
    std::vector<std::string> calls_;
    std::map<std::string, int32_t> failures_;

    static constexpr uint64_t kFirstHandle = 1001;
};

// The model under its lock, for one export's run.
class Locked {
public:
    Locked();
    Model* operator->() { return &model_; }
    Model& operator*() { return model_; }

private:
    std::lock_guard<std::mutex> guard_;
    Model& model_;
};

// An error into a status that holds none; its text becomes the empty object.
void failStatus(StatusView* status, int32_t code);
void writeText(StringSink* sink, const std::string& text, StatusView* status);

// Hands the items to the adder in one of the forms kStandinAppend*.
template <class Item>
void appendItems(int32_t form, const std::vector<Item>& items, Adder<Item>* adder, StatusView* status)
{
    if (form == kStandinAppendNullArray) {
        adder->table->addItems(adder, nullptr, items.size(), status);
    } else if (form == kStandinAppendArray) {
        adder->table->addItems(adder, items.data(), items.size(), status);
    } else {
        adder->table->reserveMore(adder, items.size(), status);
        for (Item item : items) adder->table->addItem(adder, item, status);
    }
}

std::string quoted(const char* text);
std::string number(uint64_t value);
std::vector<std::string> splitList(const std::string& text, char separator);

// Adds the saved tasks and channels of a configuration text; false on a line it does not know.
bool parseConfigText(const char* text, Configuration& into, Model& model);

} // namespace standin
