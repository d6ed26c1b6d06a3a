#pragma once
// Every way of creating a task ends here: the task gets its name and context, is built by the
// task factory, enters the task pool (a task whose construction failed is kept there with its
// failure) and, under a host refnum, is registered as a host session; a step that fails undoes
// the ones before it.

#include "zuerr/Status.h"
#include "zuotai/ITaskPool.h"

#include <cstdint>
#include <string>

namespace nZUOTAI100 {

// The kinds of task that the plug-ins make; the task hands its kind to the plug-in unchanged.
enum TaskKind : uint32_t {
    kOrdinaryTask = 0,
    kDummyTask = 1,
    kAssistantTask = 2,
};

// What the caller asks of a new task besides its construction.
struct TaskRequest {
    const uint32_t* applicationInstance = nullptr; // whose storage location names the context; null for 0
    uintptr_t hostRefnum = 0;                      // 0: no host session
    uint64_t* taskValueOut = nullptr;              // set to 0 first, the task value on success
    std::string name;                              // empty: a generated name
    bool autoCleanup = false;                      // session kind 2, else 3
};

// A task from a saved task and a channel list, in the context of remoteTarget (empty: the storage
// location). Any failure leaves nothing behind.
void createTask(const TaskRequest& request, const std::string& taskToCopy, const std::string& channelList,
                const std::string& remoteTarget, TaskKind taskKind, zuerr::Status& status);

// A task from configuration text. Text that cannot become a task still makes one, which reports
// the failure at its first use; the caller's status sees only the steps around it.
void createTaskFromDescription(const TaskRequest& request, uint32_t textFormat, const std::string& configurationText,
                               zuerr::Status& status);

// A task with a generated name over a channel list or saved task. A failure of the construction,
// or one already in creationStatus, is kept with the task as in createTaskFromDescription.
void autoCreateAndRegisterTask(const TaskRequest& request, const std::string& channelList,
                               zuerr::Status& creationStatus, zuerr::Status& status);

// A watchdog timer task for one device, and a switch scan-list task. Empty on failure.
TaskPtr createWatchdogTimerTask(const TaskRequest& request, const std::string& device, zuerr::Status& status);
TaskPtr createSwitchScanListTask(const TaskRequest& request, const std::string& scanList, zuerr::Status& status);

// The common tail: into the pool (live, or kept as failed when creationStatus holds an error),
// then the host session. The task value, or 0 after undoing what was done.
uint64_t registerCreatedTask(uintptr_t hostRefnum, const std::string& name, TaskPtr task, bool autoCleanup,
                             const zuerr::StatusFields& creationStatus, zuerr::Status& status);

// The reverse: ends the host session of the refnum and removes the task of the value (also a
// failed one). True when the pool held the task.
bool unregisterTask(uintptr_t hostRefnum, uint64_t taskValue, zuerr::Status& status);

} // namespace nZUOTAI100
