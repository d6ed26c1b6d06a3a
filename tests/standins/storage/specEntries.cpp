// The called entries of the StorageSpec, ChannelSpecification, ChannelTaskSpecification and
// Capabilities tables: specification reads, saved tasks and channels, class attributes.

#include "model.h"
#include "storageStandin.h"

#include <cstring>

using namespace standin;

namespace {

// The configuration behind a specification read, or null with the stand-in's handle error.
HandleRecord* specRead(Model& model, uint64_t handle, StatusView* status)
{
    HandleRecord* record = model.find(handle, HandleKind::specRead);
    if (record == nullptr) failStatus(status, kStandinStorageBadHandle);
    return record;
}

// A specification of the wanted channel, or 0 when the configuration saves none.
uint64_t channelSpecification(Model& model, uint64_t read, const char* task, const char* channel, StatusView* status)
{
    HandleRecord* record = specRead(model, read, status);
    if (record == nullptr || channel == nullptr) return 0;
    for (const auto& saved : record->configuration->channels) {
        if (saved.task == task && saved.name == channel) {
            return model.open({HandleKind::channelSpec, read, record->configuration, saved, {}});
        }
    }
    return 0;
}

void giveBack(Model& model, uint64_t handle, HandleKind kind, StatusView* status)
{
    const int32_t refused = model.giveBack(handle, kind);
    if (refused != 0) failStatus(status, refused);
}

// The class of that identifier in the URL's configuration, or null with -201233.
const DeviceClass* findClass(Model& model, const char* url, const Id* classId, StatusView* status)
{
    if (url == nullptr || classId == nullptr) {
        failStatus(status, kStandinStorageBadArgument);
        return nullptr;
    }
    for (const auto& known : model.configuration(url)->classes) {
        if (std::memcmp(known.id.bytes, classId->bytes, sizeof(Id)) == 0) return &known;
    }
    failStatus(status, kNoSuchObject);
    return nullptr;
}

} // namespace

STANDIN_EXPORT uint64_t zumivraStorage_beginStorageSpecReadOperation(uint64_t session, StatusView* status)
{
    Locked model;
    if (!model->begin("beginStorageSpecReadOperation", status, {number(session)})) return 0;
    HandleRecord* record = model->find(session, HandleKind::session);
    if (record == nullptr) {
        failStatus(status, kStandinStorageBadHandle);
        return 0;
    }
    return model->open({HandleKind::specRead, session, record->configuration, {}, {}});
}

STANDIN_EXPORT void zumivraStorage_endStorageSpecReadOperation(uint64_t read, StatusView* status)
{
    Locked model;
    if (model->begin("endStorageSpecReadOperation", status, {number(read)})) {
        giveBack(*model, read, HandleKind::specRead, status);
    }
}

STANDIN_EXPORT uint64_t zumivraStorage_getChannelSpecificationByName(uint64_t read, const char* channel,
                                                                     StatusView* status)
{
    Locked model;
    if (!model->begin("getChannelSpecificationByName", status, {number(read), quoted(channel)})) return 0;
    return channelSpecification(*model, read, "", channel, status);
}

STANDIN_EXPORT uint64_t zumivraStorage_getChannelSpecificationByTaskAndChan(uint64_t read, const char* task,
                                                                            const char* channel, StatusView* status)
{
    Locked model;
    if (!model->begin("getChannelSpecificationByTaskAndChan", status, {number(read), quoted(task), quoted(channel)})) {
        return 0;
    }
    return task != nullptr ? channelSpecification(*model, read, task, channel, status) : 0;
}

STANDIN_EXPORT uint64_t zumivraStorage_getTaskSpecification(uint64_t read, const char* task, StatusView* status)
{
    Locked model;
    if (!model->begin("getTaskSpecification", status, {number(read), quoted(task)})) return 0;
    HandleRecord* record = specRead(*model, read, status);
    if (record == nullptr || task == nullptr) return 0;
    for (const auto& saved : record->configuration->tasks) {
        if (saved.name == task) return model->open({HandleKind::taskSpec, read, record->configuration, {}, saved});
    }
    return 0;
}

STANDIN_EXPORT void zumivraStorage_destroyChannelSpecification(uint64_t specification, StatusView* status)
{
    Locked model;
    if (model->begin("destroyChannelSpecification", status, {number(specification)})) {
        giveBack(*model, specification, HandleKind::channelSpec, status);
    }
}

STANDIN_EXPORT void zumivraStorage_destroyTaskSpecification(uint64_t specification, StatusView* status)
{
    Locked model;
    if (model->begin("destroyTaskSpecification", status, {number(specification)})) {
        giveBack(*model, specification, HandleKind::taskSpec, status);
    }
}

STANDIN_EXPORT void zumivraStorage_ChannelSpecification_getEndpointDeviceIdentifier(uint64_t specification,
                                                                                    StringSink* sink,
                                                                                    StatusView* status)
{
    Locked model;
    if (!model->begin("ChannelSpecification_getEndpointDeviceIdentifier", status, {number(specification)})) return;
    const HandleRecord* record = model->find(specification, HandleKind::channelSpec);
    if (record == nullptr) {
        failStatus(status, kStandinStorageBadHandle);
        return;
    }
    writeText(sink, record->channel.device, status);
}

// The values that come with the names have no fixed width: the second adder gets none of them.
STANDIN_EXPORT void zumivraStorage_ChannelTaskSpecification_getChannelDataList(uint64_t specification, TextAdder* names,
                                                                               OpaqueAdder* values, StatusView* status)
{
    Locked model;
    if (!model->begin("ChannelTaskSpecification_getChannelDataList", status, {number(specification)})) return;
    const HandleRecord* record = model->find(specification, HandleKind::taskSpec);
    if (record == nullptr) {
        failStatus(status, kStandinStorageBadHandle);
        return;
    }
    std::vector<const char*> texts;
    for (const auto& channel : record->task.channels) texts.push_back(channel.c_str());
    const bool nullValues = model->appendForm == kStandinAppendNullValues;
    appendItems(nullValues ? kStandinAppendEach : model->appendForm, texts, names, status);
    if (nullValues) values->table->addItems(values, nullptr, texts.size(), status);
}

STANDIN_EXPORT int32_t zumivraStorage_getSDCClassAttributeI32(const char* url, const Id* classId, uint32_t attribute,
                                                              StatusView* status)
{
    Locked model;
    if (!model->begin("getSDCClassAttributeI32", status, {quoted(url), model->idText(classId), number(attribute)})) {
        return 0;
    }
    const DeviceClass* found = findClass(*model, url, classId, status);
    if (found == nullptr) return 0;
    if (attribute != kTimingSourceKindAttribute) {
        failStatus(status, kNoSuchProperty);
        return 0;
    }
    return found->timingSourceKind;
}

STANDIN_EXPORT void zumivraStorage_getSDCClassAttributeString(const char* url, const Id* classId, uint32_t attribute,
                                                              StringSink* sink, StatusView* status)
{
    Locked model;
    if (!model->begin("getSDCClassAttributeString", status, {quoted(url), model->idText(classId), number(attribute)})) {
        return;
    }
    const DeviceClass* found = findClass(*model, url, classId, status);
    if (found == nullptr) return;
    if (attribute != kPluginNameAttribute) {
        failStatus(status, kNoSuchProperty);
        return;
    }
    writeText(sink, found->plugin, status);
}
