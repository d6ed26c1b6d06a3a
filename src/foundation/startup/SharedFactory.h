#pragma once
// The task factory: a redirected task over the library's one plug-in manager and selector, or a
// null task. Construction errors come back in the caller's status by the merge rule.

#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/IPluginManager.h"
#include "zumivraRedir/IPluginSelector.h"
#include "zumivraRedir/ITaskFactory.h"
#include "zumivraRedir/Task.h"

namespace nZUOTAI100 {

class SharedFactory final : public zumivraRedir::ITaskFactory, zuhtl::NonCopyableT {
public:
    // The manager and selector are read when a task is made: they are built after the factory.
    using PluginManagerSource = zuhtl::SharedPtr<zumivraRedir::IPluginManager> (*)();
    using PluginSelectorSource = zuhtl::SharedPtr<zumivraRedir::IPluginSelector> (*)();
    SharedFactory(PluginManagerSource pluginManager, PluginSelectorSource pluginSelector)
        : pluginManager_(pluginManager), pluginSelector_(pluginSelector)
    {}

    zumivraRedir::TaskPtr createTask(zuhtl::SharedPtr<zumivraRedir::IContext> context, const std::string& taskToCopy,
                                     const std::string& channelList, const std::string& name, uint32_t taskKind,
                                     zuerr::Status& status) override;
    zumivraRedir::TaskPtr createTaskFromString(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                               const std::string& name, uint32_t configLength,
                                               const std::string& configString, zuerr::Status& status) override;
    zumivraRedir::TaskPtr autoCreateTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                         const std::string& taskOrChannels, const std::string& name,
                                         zuerr::Status& status) override;
    zumivraRedir::TaskPtr createWatchdogTimerTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                  const std::string& device, const std::string& name,
                                                  zuerr::Status& status) override;
    zumivraRedir::TaskPtr createSwitchScanlist(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                               const std::string& name, const std::string& scanList,
                                               zuerr::Status& status) override;
    zumivraRedir::TaskPtr createNullTask(zuhtl::SharedPtr<zumivraRedir::IContext> context, const std::string& name,
                                         const zuerr::Status& savedStatus, zuerr::Status& status) override;

private:
    zumivraRedir::TaskPtr make(zuhtl::SharedPtr<zumivraRedir::IContext> context, const zumivraRedir::TaskRecipe& recipe,
                               zuerr::Status& status) const;

    PluginManagerSource pluginManager_;
    PluginSelectorSource pluginSelector_;
};

} // namespace nZUOTAI100
