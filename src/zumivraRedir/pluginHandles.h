#pragma once
// The plug-in's context, task and timing-source handles in shared pointers whose deleters give
// each handle back to the plug-in that made it. The deleter keeps that plug-in loaded until then.

#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/IPluginManager.h"
#include "zumivraRedir/pluginTypes.h"

namespace zumivraRedir {

using PluginContextPtr = zuhtl::SharedPtr<zumivraPlugin_Context_undefined>;
using PluginTaskPtr = zuhtl::SharedPtr<zumivraPlugin_Task_undefined>;
using PluginTimingSourcePtr = zuhtl::SharedPtr<zumivraPlugin_TimingSource_undefined>;

// Gives a handle back through the plug-in's destroy entry, with a scratch status whose outcome
// is dropped. A plug-in without that entry only loses the handle. The plug-in pointer goes with
// the control block, after the handle.
template <class Handle, bool (PluginInterface::*Has)() const, void (PluginInterface::*Destroy)(Handle*, PStatus) const>
struct PluginHandleDeleter {
    PluginPtr plugin;

    void operator()(Handle* handle) const noexcept
    {
        if (!plugin || !(plugin.get()->*Has)()) return;
        zuerr::StatusRecord scratch;
        (plugin.get()->*Destroy)(handle, &scratch.status);
    }
};
using PluginContextDeleter = PluginHandleDeleter<zumivraPlugin_Context_undefined, &PluginInterface::hasDestroyContext,
                                                 &PluginInterface::destroyContext>;
using PluginTaskDeleter =
    PluginHandleDeleter<zumivraPlugin_Task_undefined, &PluginInterface::hasDestroyTask, &PluginInterface::destroyTask>;
using PluginTimingSourceDeleter =
    PluginHandleDeleter<zumivraPlugin_TimingSource_undefined, &PluginInterface::hasDestroyTimingSource,
                        &PluginInterface::destroyTimingSource>;

// A null handle gives an empty pointer. A handle that comes with an error (the plug-in's, or a
// failed allocation: -52000) is given back at once, and the pointer is empty.
PluginContextPtr makePluginContextHandle(PContext handle, const PluginPtr& plugin, zuerr::Status& status);
PluginTaskPtr makePluginTaskHandle(PTask handle, const PluginPtr& plugin, zuerr::Status& status);
PluginTimingSourcePtr makePluginTimingSourceHolder(PTimingSource handle, const PluginPtr& plugin,
                                                   zuerr::Status& status);

} // namespace zumivraRedir
