#pragma once
// The object a host timed loop drives: it attaches the loop to a task's signal through the
// plug-in's timing source, starts and stops the task, and ends its own life when the host
// releases it. Errors never reach the host: each operation reports them to the plug-in's source.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITask.h"
#include "zumivraRedir/ITimingSource.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace nZUOTTL100 {

// The host's interface, called by code another compiler built: the destructor is declared last,
// so that the six operations keep their slots 0 to 5 in both layouts.
class iTimingSource {
public:
    // Ends the object's life (the object deletes itself).
    virtual void release() = 0;
    virtual void attach(void* schedulerAction) = 0;
    virtual void commit() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Control action 7 of the task.
    virtual void sendAction7() = 0;
    virtual ~iTimingSource() = default;
};

} // namespace nZUOTTL100

namespace nZUOTAI100 {

// Unregisters the task's host session and removes the task from the pool (the creation core's
// unregisterTask); a release with auto-cleanup calls it.
using UnregisterTaskFn = bool (*)(uintptr_t hostRefnum, uint64_t taskValue, zuerr::Status& status);

class OTTimingSource final : public nZUOTTL100::iTimingSource, zuhtl::NonCopyableT {
public:
    // A null task or plug-in timing source gives -50004; the caller then destroys the object.
    OTTimingSource(uint64_t taskRefnum, zuhtl::SharedPtr<zumivraRedir::ITask> task,
                   zuhtl::SharedPtr<zumivraRedir::ITimingSource> pluginTimingSource, bool autoCleanup,
                   UnregisterTaskFn unregisterTask, zuerr::Status& status);
    ~OTTimingSource() override;

    void release() noexcept override;
    void attach(void* schedulerAction) noexcept override;
    void commit() noexcept override;
    void start() noexcept override;
    void stop() noexcept override;
    void sendAction7() noexcept override;

    // 0 while the loop is not attached.
    uint32_t observer() const { return observer_; }

private:
    void attachSignal(uint32_t signal, zuerr::Status& status);
    void detach(zuerr::Status& status);
    void detachInto(zuerr::Status& status);
    void control(uint32_t action, zuerr::Status& status);
    void reportError(const zuerr::Status& status) noexcept;

    uint64_t taskRefnum_;
    zuhtl::SharedPtr<zumivraRedir::ITask> task_;
    zuhtl::SharedPtr<zumivraRedir::ITimingSource> pluginTimingSource_;
    bool autoCleanup_;
    UnregisterTaskFn unregisterTask_;
    uint32_t observer_ = 0;
    OtString errorText_ = nullptr;
};

} // namespace nZUOTAI100
