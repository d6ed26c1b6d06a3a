#pragma once
// Makes every task object of the library. A caller decides by its status, not by the pointer,
// whether a creation succeeded: a task whose construction reported an error comes back with it.

#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/IContext.h"
#include "zumivraRedir/ITask.h"

#include <cstdint>
#include <string>

namespace zumivraRedir {

using TaskPtr = zuhtl::SharedPtr<ITask>;

class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;
    virtual TaskPtr createTask(zuhtl::SharedPtr<IContext> context, const std::string& taskToCopy,
                               const std::string& channelList, const std::string& name, uint32_t taskKind,
                               zuerr::Status& status) = 0;
    virtual TaskPtr createTaskFromString(zuhtl::SharedPtr<IContext> context, const std::string& name,
                                         uint32_t configLength, const std::string& configString,
                                         zuerr::Status& status) = 0;
    virtual TaskPtr autoCreateTask(zuhtl::SharedPtr<IContext> context, const std::string& taskOrChannels,
                                   const std::string& name, zuerr::Status& status) = 0;
    virtual TaskPtr createWatchdogTimerTask(zuhtl::SharedPtr<IContext> context, const std::string& device,
                                            const std::string& name, zuerr::Status& status) = 0;
    virtual TaskPtr createSwitchScanlist(zuhtl::SharedPtr<IContext> context, const std::string& name,
                                         const std::string& scanList, zuerr::Status& status) = 0;
    // A stand-in that reports savedStatus from every operation.
    virtual TaskPtr createNullTask(zuhtl::SharedPtr<IContext> context, const std::string& name,
                                   const zuerr::Status& savedStatus, zuerr::Status& status) = 0;
};

} // namespace zumivraRedir
