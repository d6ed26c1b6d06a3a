#pragma once
// How the exports find their task and name it in the call log. The pool comes from an accessor
// of the start-up: the once-guarded one (a shared pointer) for most exports, the published raw
// pointer for the reads, writes and attribute accessors. Exceptions become the status as everywhere in this layer;
// the log's name never fails.

#include "foundation/startup/sharedObjects.h"
#include "zuerr/errors.h"
#include "zuotai/ITaskPool.h"
#include "zuotai/exception.h"

#include <string>

namespace nZUOTAI100 {

inline constexpr const char* kInvalidTaskNameForLog = "_invalidTask";

// The live task of the value, or empty with the reason in the status: the start-up's failure,
// a failed creation's saved status, or -200088. After the teardown (no pool, no error) -200088,
// so that a caller never goes on with an empty task and a clean status.
template <class PoolAccessor>
TaskPtr lookupTaskThrough(PoolAccessor&& poolOf, uint64_t taskValue, zuerr::Status& status)
{
    if (status.isError()) return {};
    try {
        const auto pool = poolOf(status);
        if (status.isError()) return {};
        if (!pool) {
            status.fail(zuerr::kErrorInvalidTask);
            return {};
        }
        return pool->get(taskValue, status);
    } catch (...) {
        statusFromCurrentException(status);
        return {};
    }
}

// The name under which the call log records a task: "_invalidTask" for the value 0, the name of
// the live task of the value, else `name` as it came. Reports nothing.
template <class PoolAccessor>
void taskNameForLogThrough(PoolAccessor&& poolOf, uint64_t taskValue, std::string& name) noexcept
{
    try {
        if (taskValue == 0) {
            name = kInvalidTaskNameForLog;
            return;
        }
        zuerr::Status own;
        const auto pool = poolOf(own);
        if (!pool || own.isError()) return;
        const TaskPtr task = pool->find(taskValue, false);
        if (task) name = task->getName();
    } catch (...) {
        // The log's name is not worth failing a call for.
    }
}

// The exports' forms. lookupTask and taskNameForLog reach the pool through the once-guarded
// accessor, which runs the start-up on first need; findTaskInPool through the published pointer,
// for the reads, writes and attribute accessors.
TaskPtr lookupTask(uint64_t taskValue, zuerr::Status& status);
inline TaskPtr findTaskInPool(uint64_t taskValue, zuerr::Status& status)
{
    return lookupTaskThrough(foundation::startup::peekTaskPool, taskValue, status);
}
void taskNameForLog(uint64_t taskValue, std::string& name) noexcept;

} // namespace nZUOTAI100
