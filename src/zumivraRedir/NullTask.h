#pragma once
// The stand-in for a task whose creation failed: the host can name, abort and destroy it, and
// every other operation reports the creation's error. It has no plug-in and no state to guard.

#include "zuapal/quarks/synchronization.h"
#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/ITask.h"

namespace zumivraRedir {

class NullTask final : public ITask, zuhtl::NonCopyableT {
public:
    // Keeps a copy of savedStatus (code and extended information).
    NullTask(zuhtl::SharedPtr<IContext> context, const std::string& name, const zuerr::StatusFields& savedStatus,
             zuerr::Status& status)
        : NullTask(std::move(context), name, savedStatus, zuerr::PlatformStatusAdapter(status))
    {}

    void lock() override { lock_.enter(); }
    void unlock() override { lock_.leave(); }
    const std::string& getName() const override { return name_; }
    zuhtl::SharedPtr<IContext> getContext() override { return context_; }
    zuhtl::SharedPtr<const IContext> getContext() const override { return context_; }
    std::vector<uint64_t> getRegisteredEvents(int32_t, zuerr::Status*) const override { return {}; }

    ZUMIVRA_TASK_SLOTS(ZUMIVRA_TASK_SLOT_OVERRIDE, override)

private:
    NullTask(zuhtl::SharedPtr<IContext> context, const std::string& name, const zuerr::StatusFields& savedStatus,
             zuerr::PlatformStatusAdapter&& record);

    // Every forwarded operation: the saved error, by the merge rule, and a zero result.
    void report(zuerr::Status* status) const { status->mergeFrom(savedStatus_); }

    zuhtl::SharedPtr<IContext> context_;
    std::string name_;
    zuerr::Status savedStatus_;
    zuapal::tCriticalSection lock_;
};

} // namespace zumivraRedir
