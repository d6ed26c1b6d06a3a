#pragma once
// Ends the hold of an object (a task) that its holder has locked: a reference keeps the object
// alive, and the scope's end unlocks it, then lets the reference go, also when an exception
// unwinds. The scope takes over a lock; it never takes one itself, except through `lock`.

#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITask.h"

#include <utility>

namespace zumivraRedir {

class TaskLockScope : zuhtl::NonCopyableT {
public:
    // `locked` is an object that the caller has just locked; an empty pointer holds nothing.
    explicit TaskLockScope(zuhtl::SharedPtr<ILockable> locked) noexcept : object_(std::move(locked)) {}
    ~TaskLockScope()
    {
        if (object_) object_->unlock();
    }

    // Locks the object and hands the lock to a scope of the caller's.
    static TaskLockScope lock(zuhtl::SharedPtr<ILockable> object)
    {
        if (object) object->lock();
        return TaskLockScope(std::move(object));
    }

private:
    zuhtl::SharedPtr<ILockable> object_;
};

} // namespace zumivraRedir
