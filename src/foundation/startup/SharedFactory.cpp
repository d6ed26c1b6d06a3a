#include "foundation/startup/SharedFactory.h"

#include "zuerr/Exception.h"
#include "zumivraRedir/NullTask.h"
#include "zuotai/exception.h"

#include <exception>

namespace nZUOTAI100 {
namespace {

// The one routine of every operation: the object is built with a construction status and owned
// with a second one; an error in either comes back as the thrown status, a warning is dropped.
template <class Build> zumivraRedir::TaskPtr build(Build construct, zuerr::Status& status)
{
    zumivraRedir::TaskPtr result;
    if (status.isError()) return result;
    try {
        zuerr::ThrowingStatus construction;
        zumivraRedir::ITask* object = construct(construction);
        zuerr::ThrowingStatus owning;
        result = zumivraRedir::TaskPtr(object, owning);
    } catch (const std::exception&) {
        statusFromCurrentException(status);
    }
    return result;
}

} // namespace

zumivraRedir::TaskPtr SharedFactory::make(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                          const zumivraRedir::TaskRecipe& recipe, zuerr::Status& status) const
{
    return build(
        [&](zuerr::Status& construction) {
            return new zumivraRedir::Task(context, pluginManager_(), recipe, pluginSelector_(), construction);
        },
        status);
}

zumivraRedir::TaskPtr SharedFactory::createTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                const std::string& taskToCopy, const std::string& channelList,
                                                const std::string& name, uint32_t taskKind, zuerr::Status& status)
{
    return make(std::move(context), zumivraRedir::recipe::CopyAndChannels{taskToCopy, channelList, name, taskKind},
                status);
}

zumivraRedir::TaskPtr SharedFactory::createTaskFromString(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                          const std::string& name, uint32_t configLength,
                                                          const std::string& configString, zuerr::Status& status)
{
    return make(std::move(context), zumivraRedir::recipe::FromString{name, configLength, configString}, status);
}

zumivraRedir::TaskPtr SharedFactory::autoCreateTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                    const std::string& taskOrChannels, const std::string& name,
                                                    zuerr::Status& status)
{
    return make(std::move(context), zumivraRedir::recipe::AutoCreate{taskOrChannels, name}, status);
}

zumivraRedir::TaskPtr SharedFactory::createWatchdogTimerTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                             const std::string& device, const std::string& name,
                                                             zuerr::Status& status)
{
    return make(std::move(context), zumivraRedir::recipe::WatchdogTimer{device, name}, status);
}

zumivraRedir::TaskPtr SharedFactory::createSwitchScanlist(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                          const std::string& name, const std::string& scanList,
                                                          zuerr::Status& status)
{
    return make(std::move(context), zumivraRedir::recipe::SwitchScanlist{name, scanList}, status);
}

zumivraRedir::TaskPtr SharedFactory::createNullTask(zuhtl::SharedPtr<zumivraRedir::IContext> context,
                                                    const std::string& name, const zuerr::Status& savedStatus,
                                                    zuerr::Status& status)
{
    return build(
        [&](zuerr::Status& construction) {
            return new zumivraRedir::NullTask(context, name, savedStatus, construction);
        },
        status);
}

} // namespace nZUOTAI100
