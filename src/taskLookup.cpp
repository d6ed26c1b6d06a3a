#include "taskLookup.h"

#include "foundation/startup/sharedObjects.h"

namespace nZUOTAI100 {

TaskPtr lookupTask(uint64_t taskValue, zuerr::Status& status)
{
    return lookupTaskThrough(foundation::startup::getTaskPool, taskValue, status);
}

void taskNameForLog(uint64_t taskValue, std::string& name) noexcept
{
    taskNameForLogThrough(foundation::startup::getTaskPool, taskValue, name);
}

} // namespace nZUOTAI100
