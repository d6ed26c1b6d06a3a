#pragma once
// The registry of the tasks that the library holds for the host. The host names a task by its
// task value, the address of the task object; names are unique without regard to case.

#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITask.h"

#include <cstdint>

namespace nZUOTAI100 {

using TaskPtr = zuhtl::SharedPtr<zumivraRedir::ITask>;

inline uint64_t taskValueOf(const zumivraRedir::ITask* task)
{
    return reinterpret_cast<uintptr_t>(task);
}

// add, remove, invalidate and forgetInvalidated do nothing when the status holds an error;
// find and get run whatever it holds. A task handed in is released before the call returns.
class ITaskPool {
public:
    virtual ~ITaskPool() = default;
    // Under its value and its name; -200088 for an empty pointer, -200089 when either is taken.
    virtual void add(TaskPtr task, zuerr::Status& status) = 0;
    // Every entry of the task; -200088 when it had none.
    virtual void remove(TaskPtr task, zuerr::Status& status) = 0;
    // Keeps a task whose creation failed with a copy of that status; the first status kept stays.
    virtual void invalidate(TaskPtr task, const zuerr::StatusFields& creationStatus, zuerr::Status& status) = 0;
    // -200088 when the value is not kept as failed.
    virtual void forgetInvalidated(uint64_t taskValue, zuerr::Status& status) = 0;
    // The live task, or with alsoInvalidated a failed one; empty otherwise. Reports nothing.
    virtual TaskPtr find(uint64_t taskValue, bool alsoInvalidated) const = 0;
    // The live task. A failed one gives nothing and merges its saved status; an unknown value -200088.
    virtual TaskPtr get(uint64_t taskValue, zuerr::Status& status) const = 0;
};

} // namespace nZUOTAI100
