// The task-class attribute operations. Over the common frame they answer the task's name and its
// debug-session record themselves, and a task without plug-in task answers a few ids as a task
// without channels does.

#include "zuerr/errors.h"
#include "zuferry/cpp/StringProxy.h"
#include "zumivraRedir/Task.h"
#include "zumivraRedir/taskAttributeIds.h"

#include <span>

namespace zumivraRedir {
namespace {

template <class Value> struct UnboundAnswer {
    uint32_t attributeId;
    Value value;
};

constexpr UnboundAnswer<uint8_t> kUnboundFlags[] = {{kAttributeTaskDone, 1}};
constexpr UnboundAnswer<int32_t> kUnboundI32[] = {
    {kAttributeAttributeState, 1}, {kAttributeTaskState, 0}, {kAttributeRuntimeState, 0}};
constexpr UnboundAnswer<uint32_t> kUnboundU32[] = {{kAttributeChannelCount, 0}, {kAttributeDeviceCount, 0}};
// The lists of a task without channels are empty: nothing is added.
constexpr UnboundAnswer<NoValue> kUnboundLists[] = {{kAttributeTaskChannels, {}}, {kAttributeTaskDevices, {}}};

using UnboundReport = void (*)(const zuerr::ErrorCode& error, zuerr::Status& status);

// The `unbound` hook of a task-class operation: the fixed answer of the id, else -200452.
template <class Value = NoValue>
auto answerUnbound(uint32_t attributeId, zuerr::Status& status, UnboundReport report,
                   std::span<const UnboundAnswer<Value>> answers = {})
{
    return [=, &status] {
        for (const UnboundAnswer<Value>& answer : answers) {
            if (answer.attributeId == attributeId) return answer.value;
        }
        report(zuerr::kErrorAttributeNotSupportedInTaskContext, status);
        return Value{};
    };
}

// The `own` step over the record's value, text or list that the id may name: `use` runs on it
// when it does, and the operation ends there.
template <class Member, class Use> bool onKept(Member* kept, Use use)
{
    if (kept == nullptr) return false;
    use(*kept);
    return true;
}

// What a reset leaves: 0, the empty text or the empty list.
constexpr auto kClear = [](auto& kept) { kept = {}; };

} // namespace

// ---- Gets ----

uint8_t Task::getTaskAttributeBool(uint32_t attributeID, zuerr::Status* status)
{
    return run<uint8_t>(
        status, &PluginInterface::hasGetTaskAttributeBool,
        [&](uint8_t& result) {
            if (attributeID != kAttributeDebugSessionEnabled) return false;
            result = debugSession_.enabled ? 1 : 0;
            return true;
        },
        answerUnbound<uint8_t>(attributeID, *status, &failUnbound, kUnboundFlags),
        [&](PluginInterface& plugin, PTask task) { return plugin.getTaskAttributeBool(task, attributeID, status); });
}

int32_t Task::getTaskAttributeI32(uint32_t attributeID, zuerr::Status* status)
{
    return run<int32_t>(
        status, &PluginInterface::hasGetTaskAttributeI32,
        [&](int32_t& result) { return onKept(debugSession_.value(attributeID), [&](int32_t v) { result = v; }); },
        answerUnbound<int32_t>(attributeID, *status, &failUnbound, kUnboundI32),
        [&](PluginInterface& plugin, PTask task) { return plugin.getTaskAttributeI32(task, attributeID, status); });
}

uint32_t Task::getTaskAttributeU32(uint32_t attributeID, zuerr::Status* status)
{
    return run<uint32_t>(
        status, &PluginInterface::hasGetTaskAttributeU32, [](uint32_t&) { return false; },
        answerUnbound<uint32_t>(attributeID, *status, &failUnbound, kUnboundU32),
        [&](PluginInterface& plugin, PTask task) { return plugin.getTaskAttributeU32(task, attributeID, status); });
}

// The name comes before the debug-session texts; the plug-in is never asked for it.
void Task::getTaskAttributeString(uint32_t attributeID, TextSink paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasGetTaskAttributeString,
        [&](NoValue&) {
            if (attributeID != kAttributeTaskName) return debugSession_.getString(attributeID, paramValue, *status);
            const zuferry::StringProxy name(paramValue, *status);
            name.assign(name_, *status);
            return true;
        },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) {
            plugin.getTaskAttributeString(task, attributeID, paramValue, status);
        });
}

void Task::getTaskAttributeStringVtr(uint32_t attributeID, AdderText paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasGetTaskAttributeStringVtr,
        [&](NoValue&) { return debugSession_.getStringVector(attributeID, paramValue, *status); },
        answerUnbound<NoValue>(attributeID, *status, &failUnbound, kUnboundLists),
        [&](PluginInterface& plugin, PTask task) {
            plugin.getTaskAttributeStringVtr(task, attributeID, paramValue, status);
        });
}

// ---- Resets ----

void Task::resetTaskAttributeBool(uint32_t attributeID, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasResetTaskAttributeBool,
        [&](NoValue&) {
            if (attributeID != kAttributeDebugSessionEnabled) return false;
            debugSession_.enabled = false;
            return true;
        },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) { plugin.resetTaskAttributeBool(task, attributeID, status); });
}

void Task::resetTaskAttributeI32(uint32_t attributeID, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasResetTaskAttributeI32,
        [&](NoValue&) { return onKept(debugSession_.value(attributeID), kClear); },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) { plugin.resetTaskAttributeI32(task, attributeID, status); });
}

void Task::resetTaskAttributeString(uint32_t attributeID, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasResetTaskAttributeString,
        [&](NoValue&) { return onKept(debugSession_.text(attributeID), kClear); },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) { plugin.resetTaskAttributeString(task, attributeID, status); });
}

void Task::resetTaskAttributeStringVtr(uint32_t attributeID, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasResetTaskAttributeStringVtr,
        [&](NoValue&) { return onKept(debugSession_.list(attributeID), kClear); },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) { plugin.resetTaskAttributeStringVtr(task, attributeID, status); });
}

// ---- Sets ----

void Task::setTaskAttributeBool(uint32_t attributeID, Flag paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasSetTaskAttributeBool,
        [&](NoValue&) {
            if (attributeID != kAttributeDebugSessionEnabled) return false;
            debugSession_.enabled = paramValue != 0;
            return true;
        },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) {
            plugin.setTaskAttributeBool(task, attributeID, paramValue, status);
        });
}

void Task::setTaskAttributeI32(uint32_t attributeID, int32_t paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasSetTaskAttributeI32,
        [&](NoValue&) { return onKept(debugSession_.value(attributeID), [&](int32_t& kept) { kept = paramValue; }); },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) {
            plugin.setTaskAttributeI32(task, attributeID, paramValue, status);
        });
}

void Task::setTaskAttributeString(uint32_t attributeID, const std::string& paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasSetTaskAttributeString,
        [&](NoValue&) {
            return onKept(debugSession_.text(attributeID), [&](std::string& kept) { kept = paramValue; });
        },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) {
            plugin.setTaskAttributeString(task, attributeID, paramValue.c_str(), status);
        });
}

void Task::setTaskAttributeStringVtr(uint32_t attributeID, Names paramValue, zuerr::Status* status)
{
    run<void>(
        status, &PluginInterface::hasSetTaskAttributeStringVtr,
        [&](NoValue&) {
            return onKept(debugSession_.list(attributeID),
                          [&](std::vector<std::string>& kept) { toStringVector(paramValue, kept, *status); });
        },
        answerUnbound(attributeID, *status, &failUnbound),
        [&](PluginInterface& plugin, PTask task) {
            plugin.setTaskAttributeStringVtr(task, attributeID, paramValue, status);
        });
}

} // namespace zumivraRedir
