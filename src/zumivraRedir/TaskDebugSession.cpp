// The commit of a task's debug-session configuration to the debug plug-in.

#include "zuerr/errors.h"
#include "zumivraRedir/PluginSnapshotGuard.h"
#include "zumivraRedir/Task.h"

namespace zumivraRedir {

// The debug plug-in gets the configuration on a task of its own, which the guard gives back
// afterwards: the task ends bound exactly as before.
void Task::commitDebugSessionConfiguration(zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    const PluginSnapshotGuard restore(*this);
    bindDebugPlugin(*status);
    // After a failed binding the task's pointers may still be those of another plug-in, which
    // must not receive the commit.
    if (status->isError()) return;
    debugSession_.fillAttributeList(plugin_, pluginTask_, *status);
    if (!plugin_ || !pluginTask_) {
        failUnbound(zuerr::kErrorFeatureUnsupported, *status);
        return;
    }
    // The entry also learns of a value the plug-in refused.
    if (plugin_->hasCommitDebugSessionConfiguration()) {
        plugin_->commitDebugSessionConfiguration(pluginTask_.get(), status);
    } else {
        failMissingEntry(*status);
    }
}

} // namespace zumivraRedir
