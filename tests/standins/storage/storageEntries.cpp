// The entries of the Storage table that the library calls: sessions, read operations and
// object queries.

#include "model.h"
#include "storageStandin.h"

#include <cstring>
#include <functional>

using namespace standin;

namespace {

const Device* findDevice(const Configuration& configuration, const Id* id)
{
    for (const auto& device : configuration.devices) {
        if (std::memcmp(device.id.bytes, id->bytes, sizeof(Id)) == 0) return &device;
    }
    return nullptr;
}

// The name of any object of the configuration, or null.
const std::string* objectName(const Configuration& configuration, const Id* id)
{
    if (const Device* device = findDevice(configuration, id)) return &device->name;
    for (const auto& task : configuration.tasks) {
        if (std::memcmp(task.id.bytes, id->bytes, sizeof(Id)) == 0) return &task.name;
    }
    for (const auto& channel : configuration.channels) {
        if (std::memcmp(channel.id.bytes, id->bytes, sizeof(Id)) == 0) return &channel.name;
    }
    return nullptr;
}

// The configuration behind a read operation, or null with the stand-in's handle error.
Configuration* readConfiguration(Model& model, uint64_t read, StatusView* status)
{
    HandleRecord* record = model.find(read, HandleKind::read);
    if (record == nullptr) failStatus(status, kStandinStorageBadHandle);
    return record != nullptr ? record->configuration.get() : nullptr;
}

uint64_t openSession(Model& model, std::shared_ptr<Configuration> configuration)
{
    return model.open({HandleKind::session, 0, std::move(configuration), {}, {}});
}

void giveBack(Model& model, uint64_t handle, HandleKind kind, StatusView* status)
{
    const int32_t refused = model.giveBack(handle, kind);
    if (refused != 0) failStatus(status, refused);
}

void appendIds(int32_t form, const std::vector<Id>& ids, IdAdder* adder, StatusView* status)
{
    std::vector<const Id*> addresses;
    for (const Id& id : ids) addresses.push_back(&id);
    appendItems(form, addresses, adder, status);
}

} // namespace

STANDIN_EXPORT uint8_t zumivraStorage_getSecondaryUrl(const char* url, StringSink* sink, StatusView* status)
{
    Locked model;
    if (!model->begin("getSecondaryUrl", status, {quoted(url)})) return 0;
    const std::string secondary = model->configuration(url)->secondaryUrl;
    if (secondary.empty()) return 0;
    writeText(sink, secondary, status);
    return 1;
}

STANDIN_EXPORT uint64_t zumivraStorage_getSession(const char* url, StatusView* status)
{
    Locked model;
    if (!model->begin("getSession", status, {quoted(url)})) return 0;
    return openSession(*model, model->configuration(url));
}

STANDIN_EXPORT uint64_t zumivraStorage_getSessionWithSecondaryUrl(const char* url, const char* secondary,
                                                                  StatusView* status)
{
    Locked model;
    if (!model->begin("getSessionWithSecondaryUrl", status, {quoted(url), quoted(secondary)})) return 0;
    return openSession(*model, model->configuration(url));
}

STANDIN_EXPORT uint64_t zumivraStorage_getSessionFromConfigString(const char* text, uint32_t configLength,
                                                                  StatusView* status)
{
    Locked model;
    if (!model->begin("getSessionFromConfigString", status, {quoted(text), number(configLength)})) return 0;
    auto configuration = std::make_shared<Configuration>();
    if (text == nullptr || !parseConfigText(text, *configuration, *model)) {
        failStatus(status, kStandinStorageBadConfigText);
        return 0;
    }
    return openSession(*model, std::move(configuration));
}

STANDIN_EXPORT void zumivraStorage_releaseSession(uint64_t session, StatusView* status)
{
    Locked model;
    if (model->begin("releaseSession", status, {number(session)}))
        giveBack(*model, session, HandleKind::session, status);
}

STANDIN_EXPORT uint64_t zumivraStorage_beginReadOperation(uint64_t session, StatusView* status)
{
    Locked model;
    if (!model->begin("beginReadOperation", status, {number(session)})) return 0;
    HandleRecord* record = model->find(session, HandleKind::session);
    if (record == nullptr) {
        failStatus(status, kStandinStorageBadHandle);
        return 0;
    }
    return model->open({HandleKind::read, session, record->configuration, {}, {}});
}

STANDIN_EXPORT void zumivraStorage_endReadOperation(uint64_t read, StatusView* status)
{
    Locked model;
    if (model->begin("endReadOperation", status, {number(read)})) giveBack(*model, read, HandleKind::read, status);
}

STANDIN_EXPORT void zumivraStorage_getObjectName(uint64_t read, const Id* object, StringSink* sink, StatusView* status)
{
    Locked model;
    if (!model->begin("getObjectName", status, {number(read), model->idText(object)})) return;
    const Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return;
    const std::string* name = objectName(*configuration, object);
    if (name == nullptr) {
        failStatus(status, kNoSuchObject);
        return;
    }
    writeText(sink, *name, status);
}

STANDIN_EXPORT void zumivraStorage_getObjectIDForNameInNamespace(uint64_t read, uint32_t nameSpace, const char* name,
                                                                 Id* object, StatusView* status)
{
    Locked model;
    if (!model->begin("getObjectIDForNameInNamespace", status, {number(read), number(nameSpace), quoted(name)})) {
        return;
    }
    const Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return;
    if (nameSpace != kDeviceNamespace || name == nullptr) {
        failStatus(status, kStandinStorageBadArgument);
        return;
    }
    for (const auto& device : configuration->devices) {
        if (device.name == name) {
            *object = device.id;
            return;
        }
    }
    failStatus(status, kNoSuchObject);
}

STANDIN_EXPORT uint8_t zumivraStorage_getObjectBoolProperty(uint64_t read, const Id* object, uint32_t property,
                                                            StatusView* status)
{
    Locked model;
    if (!model->begin("getObjectBoolProperty", status, {number(read), model->idText(object), number(property)})) {
        return 0;
    }
    const Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return 0;
    const Device* device = findDevice(*configuration, object);
    if (device == nullptr) {
        failStatus(status, kNoSuchObject);
        return 0;
    }
    if (property != kDebugFlagProperty || device->debugFlag == kStandinDebugFlagAbsent) {
        failStatus(status, kNoSuchProperty);
        return 0;
    }
    return device->debugFlag != 0 ? 1 : 0;
}

STANDIN_EXPORT void zumivraStorage_getClassIDForObject(uint64_t read, const Id* object, Id* classId, StatusView* status)
{
    Locked model;
    if (!model->begin("getClassIDForObject", status, {number(read), model->idText(object)})) return;
    Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return;
    const Device* device = findDevice(*configuration, object);
    if (device == nullptr) {
        failStatus(status, kNoSuchObject);
        return;
    }
    *classId = model->classId(device->className);
}

STANDIN_EXPORT void zumivraStorage_appendObjectsForStorageClass(uint64_t read, uint32_t storageClass, IdAdder* adder,
                                                                StatusView* status)
{
    Locked model;
    if (!model->begin("appendObjectsForStorageClass", status, {number(read), number(storageClass)})) return;
    const Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return;
    std::vector<Id> ids;
    if (storageClass == kTaskStorageClass) {
        for (const auto& task : configuration->tasks) ids.push_back(task.id);
    } else if (storageClass == kChannelStorageClass) {
        for (const auto& channel : configuration->channels) ids.push_back(channel.id);
    }
    appendIds(model->appendForm, ids, adder, status);
}

STANDIN_EXPORT uint8_t zumivraStorage_persistedTaskAssistantBlobPresent(const char* name, StatusView* status)
{
    Locked model;
    if (!model->begin("persistedTaskAssistantBlobPresent", status, {quoted(name)}) || name == nullptr) return 0;
    return model->taskAssistantBlobs.count(name) != 0 ? 1 : 0;
}

STANDIN_EXPORT uint8_t zumivraStorage_persistedChannelBlobPresent(const char* name, StatusView* status)
{
    Locked model;
    if (!model->begin("persistedChannelBlobPresent", status, {quoted(name)}) || name == nullptr) return 0;
    return model->channelBlobs.count(name) != 0 ? 1 : 0;
}

STANDIN_EXPORT void zumivraStorage_getConfiguredDevices(uint64_t read, uint32_t deviceClass, IdAdder* adder,
                                                        StatusView* status)
{
    Locked model;
    if (!model->begin("getConfiguredDevices", status, {number(read), number(deviceClass)})) return;
    const Configuration* configuration = readConfiguration(*model, read, status);
    if (configuration == nullptr) return;
    std::vector<Id> ids;
    if (deviceClass == kConfiguredDevicesClass) {
        for (const auto& device : configuration->devices) ids.push_back(device.id);
    }
    appendIds(model->appendForm, ids, adder, status);
}
