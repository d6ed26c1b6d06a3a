#include "zumivraRedir/pluginHandles.h"

namespace zumivraRedir {
namespace {

template <class Deleter, class Handle>
zuhtl::SharedPtr<Handle> makeHandle(Handle* handle, const PluginPtr& plugin, zuerr::Status& status)
{
    return zuhtl::SharedPtr<Handle>(handle, status, Deleter{plugin});
}

} // namespace

PluginContextPtr makePluginContextHandle(PContext handle, const PluginPtr& plugin, zuerr::Status& status)
{
    return makeHandle<PluginContextDeleter>(handle, plugin, status);
}

PluginTaskPtr makePluginTaskHandle(PTask handle, const PluginPtr& plugin, zuerr::Status& status)
{
    return makeHandle<PluginTaskDeleter>(handle, plugin, status);
}

PluginTimingSourcePtr makePluginTimingSourceHolder(PTimingSource handle, const PluginPtr& plugin, zuerr::Status& status)
{
    return makeHandle<PluginTimingSourceDeleter>(handle, plugin, status);
}

} // namespace zumivraRedir
