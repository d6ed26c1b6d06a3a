#pragma once
// The plug-in timing source of one task. Its handle and the plug-in that made it stay fixed for
// the object's life, even when the task later binds another plug-in: the handle is only ever
// given back to its own plug-in, which stays loaded until then.

#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITimingSource.h"
#include "zumivraRedir/pluginHandles.h"

namespace zumivraRedir {

class ITask;

class TimingSource final : public ITimingSource, zuhtl::NonCopyableT {
public:
    // Asks the task for a plug-in timing source; after a failure (or a null handle) every
    // operation reports -52002.
    TimingSource(zuhtl::SharedPtr<ITask> task, PluginPtr plugin, zuerr::Status& status);

    void setSchedulerAction(void* action, zuerr::Status* status) override;
    uint32_t addSignalEventObserver(uint32_t observer, zuerr::Status* status) override;
    void removeSignalEventObserver(uint32_t cookie, zuerr::Status* status) override;
    void reportError(int32_t code, const std::string& message, int32_t value, zuerr::Status* status) override;

private:
    // A creation that failed, or gave a null handle, leaves nothing to call.
    bool hasHandle() const { return plugin_ && timingSource_; }

    // Released in reverse order: the handle first, while its plug-in is still held.
    zuhtl::SharedPtr<ITask> task_;
    PluginPtr plugin_;
    PluginTimingSourcePtr timingSource_;
};

} // namespace zumivraRedir
