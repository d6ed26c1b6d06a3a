#pragma once
// The one task pool of the process: live tasks by value and by name, and the tasks whose
// creation failed, kept with that failure so that every later use reports it. One slim
// reader-writer lock guards the three tables; no other lock is taken under it, and no task is
// destroyed under it (a task's destructor calls into its plug-in).

#include "foundation/base/caseFolding.h"
#include "zuapal/quarks/synchronization.h"
#include "zuhtl/NonCopyableT.h"
#include "zuotai/ITaskPool.h"

#include <boost/unordered_map.hpp>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nZUOTAI100 {

// Without regard to case: names that compare equal by compareNoCase hash equal.
uint64_t hashTaskName(std::string_view name);

// Its construction cannot fail: it takes a status only as the start-up makes every shared object.
class TaskPool final : public ITaskPool, zuhtl::NonCopyableT {
public:
    explicit TaskPool(zuerr::Status& status);
    ~TaskPool() override;

    void add(TaskPtr task, zuerr::Status& status) override;
    void remove(TaskPtr task, zuerr::Status& status) override;
    void invalidate(TaskPtr task, const zuerr::StatusFields& creationStatus, zuerr::Status& status) override;
    void forgetInvalidated(uint64_t taskValue, zuerr::Status& status) override;
    TaskPtr find(uint64_t taskValue, bool alsoInvalidated) const override;
    // Inline; the hot exports' lookup (findTaskInPool) calls it directly, the class being final,
    // and compiles it in. The answer for a value that is not live is raised out of line.
    TaskPtr get(uint64_t taskValue, zuerr::Status& status) const override
    {
        const zuapal::tSrwSharedLock held(lock_);
        const auto live = live_.find(taskValue);
        if (live != live_.end()) return live->second;
        reportNotLive(taskValue, status);
        return {};
    }

private:
    struct NameHash {
        size_t operator()(const std::string& name) const { return hashTaskName(name); }
    };
    struct NameEqual {
        bool operator()(const std::string& left, const std::string& right) const
        {
            return foundation::compareNoCase(left, right) == 0;
        }
    };
    struct FailedTask {
        FailedTask(const TaskPtr& failed, const zuerr::StatusFields& saved) : task(failed), creationStatus(saved) {}
        TaskPtr task;
        zuerr::Status creationStatus;
    };
    using LiveTable = boost::unordered_map<uint64_t, TaskPtr>;
    using NameTable = boost::unordered_map<std::string, TaskPtr, NameHash, NameEqual>;
    using InvalidatedTable = boost::unordered_map<uint64_t, FailedTask>;

    // get's answer for a value that is not live, under the shared lock.
    void reportNotLive(uint64_t taskValue, zuerr::Status& status) const;
    // The bodies of add and remove, under the exclusive lock.
    void insert(const TaskPtr& task, zuerr::Status& status);
    void erase(const TaskPtr& task, zuerr::Status& status);

    mutable SRWLOCK lock_ = SRWLOCK_INIT;
    // In place, so that a lookup follows one pointer fewer.
    LiveTable live_;
    NameTable names_;
    InvalidatedTable invalidated_;
};

} // namespace nZUOTAI100
