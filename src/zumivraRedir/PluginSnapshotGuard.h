#pragma once
// The scope of one channel creation or commit: it remembers the task's plug-in pointers and the
// devices the operation adds, and puts the task back as it was unless it is dismissed.

#include "zumivraRedir/Task.h"

namespace zumivraRedir {

class PluginSnapshotGuard : zuhtl::NonCopyableT {
public:
    explicit PluginSnapshotGuard(Task& task);
    ~PluginSnapshotGuard();

    void dismiss() { dismissed_ = true; }
    void recordAddedDevice(const std::string& device) { addedDevices_.insert(device); }

private:
    Task& task_;
    bool dismissed_ = false;
    DeviceSet addedDevices_;
    PluginPtr plugin_;
    PluginContextPtr pluginContext_;
    PluginTaskPtr pluginTask_;
};

} // namespace zumivraRedir
