// The operations that only forward to their entry, made from the entry list: the common frame
// for the Plain and Attribute families, the channel-creation frame for the creators.

#include "zuerr/errors.h"
#include "zumivraRedir/PluginSnapshotGuard.h"
#include "zumivraRedir/Task.h"

namespace zumivraRedir {

template <class Call>
void Task::create(const std::string& physicalChannels, zuerr::Status* status, bool (PluginInterface::*has)() const,
                  Call call)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    PluginSnapshotGuard guard(*this);
    if (!debugSession_.enabled) {
        bindPluginTaskForChannels(physicalChannels, &guard, *status);
        if (status->isError()) return;
    }
    checkDebugConfiguration(*status);
    if (status->isError()) return;
    if (!plugin_ || !pluginTask_) {
        failUnbound(zuerr::kErrorFeatureUnsupported, *status);
        return;
    }
    if (!((*plugin_).*has)()) {
        failMissingEntry(*status);
        return;
    }
    call(*plugin_, pluginTask_.get());
    if (!status->isError()) guard.dismiss();
}

#define ZT_CALL_ENTRY(name, Params)                                                                                    \
    [&](PluginInterface& plugin, PTask pluginTask) {                                                                   \
        return plugin.name(pluginTask, ZUMIVRA_TASK_ARGUMENTS Params status);                                          \
    }

// The forwarded operations call a bound plug-in's entry by its address. Params is a parameter
// list in its own parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZT_CALL_BOUND_ENTRY(Name, name, Result, Params)                                                                \
    [&](PluginInterface& plugin, PTask pluginTask) {                                                                   \
        if (void* const* bound = plugin.boundEntries()) {                                                              \
            return zudynlib::entryAs<Result Params>(bound[Plugin::k##Name])(pluginTask,                                \
                                                                            ZUMIVRA_TASK_ARGUMENTS Params status);     \
        }                                                                                                              \
        return plugin.name(pluginTask, ZUMIVRA_TASK_ARGUMENTS Params status);                                          \
    }
// NOLINTEND(bugprone-macro-parentheses)

#define ZT_FORWARD_WITH(error, Name, name, Result, Params)                                                             \
    Result Task::name(ZUMIVRA_TASK_PARAMETERS Params zuerr::Status* status)                                            \
    {                                                                                                                  \
        return forward<Result>(error, status, EntrySlot{Plugin::k##Name, &PluginInterface::has##Name},                 \
                               ZT_CALL_BOUND_ENTRY(Name, name, Result, Params));                                       \
    }

#define ZT_FORWARD_Plain(Name, name, Result, Params)                                                                   \
    ZT_FORWARD_WITH(zuerr::kErrorFeatureUnsupported, Name, name, Result, Params)
#define ZT_FORWARD_Attribute(Name, name, Result, Params)                                                               \
    ZT_FORWARD_WITH(zuerr::kErrorCanNotPerformOpWhenNoChansInTask, Name, name, Result, Params)
#define ZT_FORWARD_Creator(Name, name, Result, Params)                                                                 \
    void Task::name(ZUMIVRA_TASK_PARAMETERS Params zuerr::Status* status)                                              \
    {                                                                                                                  \
        create(zuArg, status, &PluginInterface::has##Name, ZT_CALL_ENTRY(name, Params));                               \
    }
#define ZT_FORWARD_Lifecycle(...)
#define ZT_FORWARD_TimingSourceOp(...)
#define ZT_FORWARD_Commit(...)
#define ZT_FORWARD_Abort(...)
#define ZT_FORWARD_Own(...)

#define ZT_FORWARD(Name, name, Result, Params, Family) ZT_FORWARD_##Family(Name, name, Result, Params)

ZUMIVRA_PLUGIN_ENTRIES(ZT_FORWARD)

} // namespace zumivraRedir
