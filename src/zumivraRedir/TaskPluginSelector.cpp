#include "zumivraRedir/TaskPluginSelector.h"

#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zumivraStorageCpp/AutoSpecification.h"
#include "zumivraStorageCpp/AutoStorageSession.h"
#include "zumivraStorageCpp/AutoStorageSessionReaderWithLock.h"
#include "zumivraStorageCpp/AutoStorageSessionSpecReaderWithLock.h"
#include "zumivraStorageCpp/facades.h"
#include "zustrand/nParseUtilities.h"

#include <utility>
#include <vector>

namespace zumivraRedir {
namespace {

namespace storage = zumivraStorageCpp;
using storage::ObjectId;

constexpr uint32_t kDeviceNamespace = 14798;
constexpr uint32_t kTaskStorageClass = 14796;
constexpr uint32_t kChannelStorageClass = 14795;
constexpr uint32_t kDebugSessionProperty = 12704;
constexpr uint32_t kPluginNameAttribute = 12696;

constexpr const char* kDebugSessionPlugin = "zumivraDebug";
constexpr const char* kLocalConfiguration = "127.0.0.1";
constexpr const char* kPluginConflictComment = "Channel expansion across plugins not supported yet";

// ---- Queries ----

using CapabilitiesPtr = zuhtl::SharedPtr<storage::CapabilitiesInterface>;
using StoragePtr = zuhtl::SharedPtr<storage::StorageInterface>;
using StorageSpecPtr = zuhtl::SharedPtr<storage::StorageSpecInterface>;
using ChannelSpecificationPtr = zuhtl::SharedPtr<storage::ChannelSpecificationInterface>;
using ChannelTaskSpecificationPtr = zuhtl::SharedPtr<storage::ChannelTaskSpecificationInterface>;

// The steps that the selections share, over the selector's facades. Each does nothing when the
// status holds an error.
class Queries {
public:
    Queries(const CapabilitiesPtr& capabilities, const StoragePtr& storage, const StorageSpecPtr& storageSpec,
            const ChannelSpecificationPtr& channelSpecification,
            const ChannelTaskSpecificationPtr& channelTaskSpecification)
        : capabilities_(capabilities), storage_(storage), storageSpec_(storageSpec),
          channelSpecification_(channelSpecification), channelTaskSpecification_(channelTaskSpecification)
    {}

    const StoragePtr& storage() const { return storage_; }
    const StorageSpecPtr& storageSpec() const { return storageSpec_; }

    // The session of a storage location, through its secondary URL when it has one.
    storage::AutoStorageSession openSession(const std::string& url, zuerr::Status& status) const;
    // The saved task's specification, or 0 when no saved task has that name.
    uint64_t findTask(uint64_t specRead, const std::string& taskName, zuerr::Status& status) const;
    void readTaskChannels(uint64_t taskSpecification, std::vector<std::string>& channelNames,
                          zuerr::Status& status) const;
    // Adds the device of each channel, stopping at the first error.
    void collectDevices(uint64_t specRead, const std::string& taskName, const std::vector<std::string>& channelNames,
                        DeviceSet& deviceSet, zuerr::Status& status) const;
    void appendObjects(uint64_t read, uint32_t storageClass, std::vector<ObjectId>& ids, zuerr::Status& status) const;
    std::string objectName(uint64_t read, const ObjectId& id, zuerr::Status& status) const;
    // The one plug-in of all the devices; devices without a plug-in name agree with any.
    void choosePlugin(uint64_t read, const DeviceSet& deviceSet, const std::string& url, std::string& pluginName,
                      zuerr::Status& status) const;

private:
    // A channel of the named task, else a global channel (only when a task is named); 0 and
    // -200428 when neither exists.
    uint64_t findChannelSpecification(uint64_t specRead, const std::string& taskName, const std::string& channelName,
                                      zuerr::Status& status) const;
    ObjectId getDeviceObjectId(uint64_t read, const std::string& deviceName, zuerr::Status& status) const;
    void reportUnknownDevice(uint64_t read, const std::string& deviceName, zuerr::Status& status) const;
    std::vector<std::string> configuredDeviceNames(uint64_t read) const;
    bool isServedByDebugSession(uint64_t read, const ObjectId& device, zuerr::Status& status) const;
    std::string devicePlugin(uint64_t read, const std::string& deviceName, const std::string& url,
                             zuerr::Status& status) const;

    const CapabilitiesPtr& capabilities_;
    const StoragePtr& storage_;
    const StorageSpecPtr& storageSpec_;
    const ChannelSpecificationPtr& channelSpecification_;
    const ChannelTaskSpecificationPtr& channelTaskSpecification_;
};

storage::AutoStorageSession Queries::openSession(const std::string& url, zuerr::Status& status) const
{
    std::string secondary;
    zuferry::StringAdapter sink;
    if (storage_ && !status.isError() &&
        storage_->getSecondaryUrl(url.c_str(), zuferry::makeStringAdapter(sink, &secondary), &status) != 0) {
        const uint64_t session = storage_->getSessionWithSecondaryUrl(url.c_str(), secondary.c_str(), &status);
        return storage::AutoStorageSession(storage_, session, status);
    }
    return storage::AutoStorageSession(storage_, url.c_str(), status);
}

uint64_t Queries::findTask(uint64_t specRead, const std::string& taskName, zuerr::Status& status) const
{
    if (status.isError()) return 0;
    return storageSpec_->getTaskSpecification(specRead, taskName.c_str(), &status);
}

void Queries::readTaskChannels(uint64_t taskSpecification, std::vector<std::string>& channelNames,
                               zuerr::Status& status) const
{
    if (status.isError()) return;
    zuferry::ItemAdderAdapter names(&channelNames);
    storage::IgnoredValues values;
    channelTaskSpecification_->ChannelTaskSpecification_getChannelDataList(taskSpecification, names.adder(),
                                                                           values.adder(), &status);
}

uint64_t Queries::findChannelSpecification(uint64_t specRead, const std::string& taskName,
                                           const std::string& channelName, zuerr::Status& status) const
{
    uint64_t specification =
        storageSpec_->getChannelSpecificationByTaskAndChan(specRead, taskName.c_str(), channelName.c_str(), &status);
    if (specification == 0 && !status.isError() && !taskName.empty()) {
        specification = storageSpec_->getChannelSpecificationByName(specRead, channelName.c_str(), &status);
    }
    if (specification == 0) status.fail(zuerr::kErrorInvalidTaskOrChannels);
    return specification;
}

void Queries::collectDevices(uint64_t specRead, const std::string& taskName,
                             const std::vector<std::string>& channelNames, DeviceSet& deviceSet,
                             zuerr::Status& status) const
{
    for (const std::string& channelName : channelNames) {
        if (status.isError()) return;
        const uint64_t found = findChannelSpecification(specRead, taskName, channelName, status);
        if (found == 0) return;
        const storage::AutoSpecification specification(storageSpec_, found, storage::SpecificationForm::channel,
                                                       status);
        std::string device;
        zuferry::StringAdapter sink;
        channelSpecification_->ChannelSpecification_getEndpointDeviceIdentifier(
            specification.handle(), zuferry::makeStringAdapter(sink, &device), &status);
        if (!status.isError()) deviceSet.insert(std::move(device));
    }
}

void Queries::appendObjects(uint64_t read, uint32_t storageClass, std::vector<ObjectId>& ids,
                            zuerr::Status& status) const
{
    if (status.isError()) return;
    storage::ObjectIdList list(&ids);
    storage_->appendObjectsForStorageClass(read, storageClass, list.adder(), &status);
}

std::string Queries::objectName(uint64_t read, const ObjectId& id, zuerr::Status& status) const
{
    std::string name;
    if (status.isError()) return name;
    zuferry::StringAdapter sink;
    storage_->getObjectName(read, &id, zuferry::makeStringAdapter(sink, &name), &status);
    return name;
}

ObjectId Queries::getDeviceObjectId(uint64_t read, const std::string& deviceName, zuerr::Status& status) const
{
    ObjectId id{};
    zuerr::Status lookup(status);
    storage_->getObjectIDForNameInNamespace(read, kDeviceNamespace, deviceName.c_str(), &id, &lookup);
    if (lookup.code == zuerr::kStorageNoSuchObject || lookup.code == zuerr::kErrorInvalidDeviceId.code) {
        reportUnknownDevice(read, deviceName, status);
    } else {
        status.mergeFrom(lookup);
    }
    return id;
}

void Queries::reportUnknownDevice(uint64_t read, const std::string& deviceName, zuerr::Status& status) const
{
    const std::vector<std::string> suggestions = configuredDeviceNames(read);
    if (!status.fail(zuerr::kErrorInvalidDeviceId)) return;
    zuerr::JsonCursor items =
        zuerr::addStringUsageItem(zuerr::openStatusDebugData(status), {"kUsageTypeDeviceSpecified", deviceName});
    if (!suggestions.empty()) zuerr::addStringListUsageItem(items, "kUsageTypeSuggestedDevices", suggestions);
}

// The names of all configured devices, in the storage's order, as far as the storage gives them;
// its errors stay in a status of their own.
std::vector<std::string> Queries::configuredDeviceNames(uint64_t read) const
{
    zuerr::StatusRecord scratch;
    std::vector<ObjectId> ids;
    storage::ObjectIdList list(&ids);
    storage_->getConfiguredDevices(read, kDeviceNamespace, list.adder(), &scratch.status);
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (const ObjectId& id : ids) {
        std::string name = objectName(read, id, scratch.status);
        if (scratch.status.isError()) break;
        names.push_back(std::move(name));
    }
    return names;
}

// A device without the property is not served by the debug-session plug-in.
bool Queries::isServedByDebugSession(uint64_t read, const ObjectId& device, zuerr::Status& status) const
{
    const bool flag = storage_->getObjectBoolProperty(read, &device, kDebugSessionProperty, &status) != 0;
    if (status.code == zuerr::kStorageNoSuchProperty) {
        status.clear();
        return false;
    }
    return flag;
}

std::string Queries::devicePlugin(uint64_t read, const std::string& deviceName, const std::string& url,
                                  zuerr::Status& status) const
{
    std::string plugin;
    const ObjectId device = getDeviceObjectId(read, deviceName, status);
    if (status.isError()) return plugin;
    const bool debugSession = isServedByDebugSession(read, device, status);
    if (status.isError()) return plugin;
    if (debugSession) return kDebugSessionPlugin;
    ObjectId deviceClass{};
    storage_->getClassIDForObject(read, &device, &deviceClass, &status);
    if (status.isError()) return plugin;
    zuferry::StringAdapter sink;
    capabilities_->getSDCClassAttributeString(url.c_str(), &deviceClass, kPluginNameAttribute,
                                              zuferry::makeStringAdapter(sink, &plugin), &status);
    return plugin;
}

void Queries::choosePlugin(uint64_t read, const DeviceSet& deviceSet, const std::string& url, std::string& pluginName,
                           zuerr::Status& status) const
{
    if (status.isError()) return;
    if (deviceSet.empty()) {
        status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return;
    }
    pluginName.clear();
    for (const std::string& deviceName : deviceSet) {
        const std::string plugin = devicePlugin(read, deviceName, url, status);
        if (status.isError()) return;
        if (pluginName.empty()) {
            pluginName = plugin;
        } else if (!plugin.empty() && plugin != pluginName) {
            if (status.fail(zuerr::kErrorFeatureUnsupported)) {
                zuerr::addCommentItem(zuerr::openStatusDebugData(status), kPluginConflictComment);
            }
            return;
        }
    }
}

} // namespace

TaskPluginSelector::TaskPluginSelector(
    zuhtl::SharedPtr<storage::CapabilitiesInterface> capabilities, zuhtl::SharedPtr<storage::StorageInterface> storage,
    zuhtl::SharedPtr<storage::StorageSpecInterface> storageSpec,
    zuhtl::SharedPtr<storage::ChannelSpecificationInterface> channelSpecification,
    zuhtl::SharedPtr<storage::ChannelTaskSpecificationInterface> channelTaskSpecification)
    : capabilities_(std::move(capabilities)), storage_(std::move(storage)), storageSpec_(std::move(storageSpec)),
      channelSpecification_(std::move(channelSpecification)),
      channelTaskSpecification_(std::move(channelTaskSpecification))
{}

void TaskPluginSelector::selectForDevices(const DeviceSet& deviceSet, const std::string& url, std::string& pluginName,
                                          zuerr::Status& status)
{
    if (status.isError()) return;
    if (deviceSet.empty()) {
        status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return;
    }
    const Queries queries(capabilities_, storage_, storageSpec_, channelSpecification_, channelTaskSpecification_);
    const storage::AutoStorageSession session = queries.openSession(url, status);
    const storage::AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status);
    queries.choosePlugin(reader.handle(), deviceSet, url, pluginName, status);
}

bool TaskPluginSelector::selectForTaskOrChannels(const std::string& text, const std::string& url,
                                                 std::string& pluginName, DeviceSet& deviceSet, zuerr::Status& status)
{
    if (status.isError()) return false;
    if (text.empty()) {
        status.fail(zuerr::kErrorEmptyTaskOrChannels);
        return false;
    }
    const Queries queries(capabilities_, storage_, storageSpec_, channelSpecification_, channelTaskSpecification_);
    const storage::AutoStorageSession session = queries.openSession(url, status);
    const storage::AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session.handle(), status);
    std::vector<std::string> channelNames;
    std::string taskName;
    const uint64_t task = queries.findTask(specReader.handle(), text, status);
    const bool isSavedTask = task != 0;
    if (isSavedTask) {
        const storage::AutoSpecification specification(storageSpec_, task, storage::SpecificationForm::task, status);
        queries.readTaskChannels(specification.handle(), channelNames, status);
        taskName = text;
    } else {
        zustrand::parseCommaList(text, channelNames, status);
    }
    queries.collectDevices(specReader.handle(), taskName, channelNames, deviceSet, status);
    if (status.isError()) return isSavedTask;
    if (deviceSet.empty()) {
        status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return false;
    }
    const storage::AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status);
    queries.choosePlugin(reader.handle(), deviceSet, url, pluginName, status);
    return isSavedTask;
}

void TaskPluginSelector::selectForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                                        const std::string& url, std::string& pluginName,
                                                        DeviceSet& deviceSet, zuerr::Status& status)
{
    if (status.isError()) return;
    if (taskToCopy.empty() && channelList.empty()) {
        status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return;
    }
    const Queries queries(capabilities_, storage_, storageSpec_, channelSpecification_, channelTaskSpecification_);
    const storage::AutoStorageSession session = queries.openSession(url, status);
    const storage::AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session.handle(), status);
    std::vector<std::string> channelNames;
    zustrand::parseList(channelList, ",", channelNames, status);
    queries.collectDevices(specReader.handle(), std::string(), channelNames, deviceSet, status);
    if (!taskToCopy.empty()) {
        const uint64_t task = queries.findTask(specReader.handle(), taskToCopy, status);
        if (task == 0) {
            if (status.fail(zuerr::kErrorInvalidTask)) {
                zuerr::addStringUsageItem(zuerr::openStatusDebugData(status),
                                          {"kUsageTypeInvalidTaskName", taskToCopy});
            }
            return;
        }
        const storage::AutoSpecification specification(storageSpec_, task, storage::SpecificationForm::task, status);
        std::vector<std::string> taskChannels;
        queries.readTaskChannels(specification.handle(), taskChannels, status);
        queries.collectDevices(specReader.handle(), taskToCopy, taskChannels, deviceSet, status);
    }
    if (status.isError()) return;
    if (deviceSet.empty()) {
        status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return;
    }
    const storage::AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status);
    queries.choosePlugin(reader.handle(), deviceSet, url, pluginName, status);
}

void TaskPluginSelector::selectForConfigString(uint32_t configLength, const std::string& configString,
                                               std::string& pluginName, DeviceSet& deviceSet, zuerr::Status& status)
{
    if (status.isError()) return;
    const Queries queries(capabilities_, storage_, storageSpec_, channelSpecification_, channelTaskSpecification_);
    const uint64_t textSession = storage_->getSessionFromConfigString(configString.c_str(), configLength, &status);
    const storage::AutoStorageSession session(storage_, textSession, status);
    const storage::AutoStorageSessionReaderWithLock reader(storage_, session.handle(), status);
    std::vector<ObjectId> tasks;
    queries.appendObjects(reader.handle(), kTaskStorageClass, tasks, status);
    if (status.isError()) return;
    if (tasks.size() != 1) {
        status.fail(zuerr::kErrorIllegalNumberOfTasksInConfiguration);
        return;
    }
    const std::string taskName = queries.objectName(reader.handle(), tasks.front(), status);
    std::vector<ObjectId> channels;
    queries.appendObjects(reader.handle(), kChannelStorageClass, channels, status);
    std::vector<std::string> channelNames;
    for (const ObjectId& channel : channels) {
        std::string name = queries.objectName(reader.handle(), channel, status);
        if (status.isError()) return;
        channelNames.push_back(std::move(name));
    }
    if (status.isError()) return;
    const storage::AutoStorageSessionSpecReaderWithLock specReader(storageSpec_, session.handle(), status);
    queries.collectDevices(specReader.handle(), taskName, channelNames, deviceSet, status);
    if (status.isError()) return;
    // The devices come from the text, their plug-ins from the local configuration.
    const storage::AutoStorageSession local(storage_, kLocalConfiguration, status);
    const storage::AutoStorageSessionReaderWithLock localReader(storage_, local.handle(), status);
    queries.choosePlugin(localReader.handle(), deviceSet, kLocalConfiguration, pluginName, status);
}

} // namespace zumivraRedir
