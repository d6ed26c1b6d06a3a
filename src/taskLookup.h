#pragma once
// How the exports find their task and name it in the call log. The pool comes from an accessor
// of the start-up: the once-guarded one (a shared pointer) for most exports, the published raw
// pointer for the hot ones (the reads, writes, attribute accessors and the wait for the next
// sample clock). Exceptions become the status as everywhere in this layer; the log's name never
// fails.

#include "TaskPool.h"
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
// for the hot exports.
TaskPtr lookupTask(uint64_t taskValue, zuerr::Status& status);
// The published pool is always the start-up's TaskPool, a final class: its get is called directly
// and compiles into the caller.
inline TaskPtr findTaskInPool(uint64_t taskValue, zuerr::Status& status)
{
    const auto published = [](zuerr::Status& peekStatus) {
        return static_cast<const TaskPool*>(foundation::startup::peekTaskPool(peekStatus));
    };
    return lookupTaskThrough(published, taskValue, status);
}
void taskNameForLog(uint64_t taskValue, std::string& name) noexcept;

} // namespace nZUOTAI100
