#pragma once
// The plug-in selector over the storage library: saved tasks and channels give the devices, the
// configured devices' debug flag and class give the plug-in. Nothing is cached; every question
// is answered from the storage anew, so several tasks may ask at the same time.

#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/IPluginSelector.h"

namespace zumivraStorageCpp {
class CapabilitiesInterface;
class StorageInterface;
class StorageSpecInterface;
class ChannelSpecificationInterface;
class ChannelTaskSpecificationInterface;
} // namespace zumivraStorageCpp

namespace zumivraRedir {

class TaskPluginSelector final : public IPluginSelector, private zuhtl::NonCopyableT {
public:
    // Keeps the five facades, which the selections need present.
    TaskPluginSelector(zuhtl::SharedPtr<zumivraStorageCpp::CapabilitiesInterface> capabilities,
                       zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> storage,
                       zuhtl::SharedPtr<zumivraStorageCpp::StorageSpecInterface> storageSpec,
                       zuhtl::SharedPtr<zumivraStorageCpp::ChannelSpecificationInterface> channelSpecification,
                       zuhtl::SharedPtr<zumivraStorageCpp::ChannelTaskSpecificationInterface> channelTaskSpecification);

    void selectForDevices(const DeviceSet& deviceSet, const std::string& url, std::string& pluginName,
                          zuerr::Status& status) override;
    bool selectForTaskOrChannels(const std::string& text, const std::string& url, std::string& pluginName,
                                 DeviceSet& deviceSet, zuerr::Status& status) override;
    void selectForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                        const std::string& url, std::string& pluginName, DeviceSet& deviceSet,
                                        zuerr::Status& status) override;
    void selectForConfigString(uint32_t configLength, const std::string& configString, std::string& pluginName,
                               DeviceSet& deviceSet, zuerr::Status& status) override;

private:
    zuhtl::SharedPtr<zumivraStorageCpp::CapabilitiesInterface> capabilities_;
    zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> storage_;
    zuhtl::SharedPtr<zumivraStorageCpp::StorageSpecInterface> storageSpec_;
    zuhtl::SharedPtr<zumivraStorageCpp::ChannelSpecificationInterface> channelSpecification_;
    zuhtl::SharedPtr<zumivraStorageCpp::ChannelTaskSpecificationInterface> channelTaskSpecification_;
};

} // namespace zumivraRedir
