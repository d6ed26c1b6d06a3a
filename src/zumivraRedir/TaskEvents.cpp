// The event operations: a registration stands in the plug-in and in the task's event cache, or
// in neither.

#include "zuerr/StatusHolder.h"
#include "zuerr/errors.h"
#include "zumivraRedir/Task.h"

namespace zumivraRedir {
namespace {

constexpr int32_t kEventTypeSignal = 12575;
constexpr int32_t kEventTypeDone = 12576;

// What the cache keeps of an event object: the object's own answer for itself.
zuferry_IEvent* recordOf(Event eventObject)
{
    return eventObject != nullptr ? eventObject->table->self(eventObject) : nullptr;
}

// The plug-in forgets a registration that the cache refused. Its report joins the caller's by
// the merge rule, behind the cache's error. A plug-in without the entry keeps the registration.
void giveBack(const PluginInterface& plugin, PTask pluginTask, uint64_t handle, zuerr::Status& status)
{
    if (!plugin.hasUnregisterEvent()) return;
    zuerr::StatusHolder holder(&status);
    plugin.unregisterEvent(pluginTask, handle, &holder.status());
}

// The handle the plug-in just returned, once the cache holds it; 0 otherwise.
uint64_t keepRegistration(EventCache& cache, const PluginInterface& plugin, PTask pluginTask, int32_t eventType,
                          uint64_t handle, Event eventObject, zuerr::Status& status)
{
    if (status.isError()) return 0;
    if (cache.registerEvent(eventType, handle, recordOf(eventObject), status)) return handle;
    giveBack(plugin, pluginTask, handle, status);
    return 0;
}

} // namespace

uint64_t Task::registerEveryNSamplesEvent(uint32_t eventType, uint32_t nSamples, Flag options, Event eventObject,
                                          zuerr::Status* status)
{
    return forward<uint64_t>(zuerr::kErrorFeatureUnsupported, status, &PluginInterface::hasRegisterEveryNSamplesEvent,
                             [&](PluginInterface& plugin, PTask pluginTask) {
                                 const uint64_t handle = plugin.registerEveryNSamplesEvent(
                                     pluginTask, eventType, nSamples, options, eventObject, status);
                                 return keepRegistration(eventCache_, plugin, pluginTask,
                                                         static_cast<int32_t>(eventType), handle, eventObject, *status);
                             });
}

uint64_t Task::registerDoneEvent(Flag options, Event eventObject, zuerr::Status* status)
{
    return forward<uint64_t>(
        zuerr::kErrorFeatureUnsupported, status, &PluginInterface::hasRegisterDoneEvent,
        [&](PluginInterface& plugin, PTask pluginTask) {
            const uint64_t handle = plugin.registerDoneEvent(pluginTask, options, eventObject, status);
            return keepRegistration(eventCache_, plugin, pluginTask, kEventTypeDone, handle, eventObject, *status);
        });
}

uint64_t Task::registerSignalEvent(uint32_t signalID, Flag options, Event eventObject, zuerr::Status* status)
{
    return forward<uint64_t>(
        zuerr::kErrorFeatureUnsupported, status, &PluginInterface::hasRegisterSignalEvent,
        [&](PluginInterface& plugin, PTask pluginTask) {
            const uint64_t handle = plugin.registerSignalEvent(pluginTask, signalID, options, eventObject, status);
            return keepRegistration(eventCache_, plugin, pluginTask, kEventTypeSignal, handle, eventObject, *status);
        });
}

// The cache's record goes even when the plug-in reports an error.
void Task::unregisterEvent(uint64_t handle, zuerr::Status* status)
{
    forward<void>(zuerr::kErrorFeatureUnsupported, status, &PluginInterface::hasUnregisterEvent,
                  [&](PluginInterface& plugin, PTask pluginTask) {
                      plugin.unregisterEvent(pluginTask, handle, status);
                      eventCache_.unregisterEvent(handle, *status);
                  });
}

} // namespace zumivraRedir
