#pragma once
// Holds a locked object (a task) for one scope: a reference keeps it alive, and the scope's end
// unlocks it, also when an exception unwinds.

#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITask.h"

#include <utility>

namespace zumivraRedir {

class TaskLockScope : zuhtl::NonCopyableT {
public:
    // Locks the object; an empty pointer makes a scope that holds nothing.
    explicit TaskLockScope(zuhtl::SharedPtr<ILockable> object) : object_(std::move(object))
    {
        if (object_) object_->lock();
    }
    ~TaskLockScope()
    {
        if (object_) object_->unlock();
    }

private:
    zuhtl::SharedPtr<ILockable> object_;
};

} // namespace zumivraRedir
