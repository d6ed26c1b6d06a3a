#include "recorder.h"

#include "buffers.h"
#include "format.h"
#include "standinPlugin.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <vector>

namespace standin_plugin {
namespace {

constexpr const char* kNames[] = {
#define STANDIN_PLUGIN_NAME(name, ...) #name,
    STANDIN_PLUGIN_ENTRIES(STANDIN_PLUGIN_NAME)
#undef STANDIN_PLUGIN_NAME
};
static_assert(std::size(kNames) == static_cast<size_t>(kEntryCount));

struct EntryState {
    Settings settings;
    bool blocked = false;
};

// A call that waits in a block.
struct Waiter {
    const TaskHandle* task;
    bool released = false;
};

enum class Kind { context, task, timingSource };
constexpr const char* kKindLabels[] = {"ctx", "task", "ts"};

// An event object that a registration keeps, with the registration's task and entry.
struct KeptEvent {
    EventObject* object;
    Entry registration;
    const TaskHandle* task;
};

// The fires of the host's event objects, by the kind of their registration.
using EveryNSamplesFire = void (*)(EventObject* object, uint64_t events, uint32_t sampleCount, Status* status);
using DoneFire = void (*)(EventObject* object, const Status* doneStatus, Status* status);
using SignalFire = void (*)(EventObject* object, uint64_t events, Status* status);
constexpr uint32_t kFiredSampleCount = 10;

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> calls; // a deque keeps each text in place while it grows
    std::array<EntryState, kEntryCount> entries;
    std::vector<std::string> devices;
    std::list<Waiter*> waiters;
    std::map<const void*, Kind> live;
    std::array<int32_t, 3> serials{};
    std::multimap<uint64_t, KeptEvent> events;
    uint64_t eventHandles = 0;
    int32_t badReleases = 0;
    bool eventsGoWithTask = false;
    std::array<uint64_t, 2> lineCounts{}; // common, channel 0's
    // Atomic, as handle labels record addresses under the lock.
    std::atomic<bool> addressesHidden{false};
};

State& state()
{
    static State instance;
    return instance;
}

// Forgets the record and the settings; the caller holds the lock.
void clear(State& s)
{
    s.calls.clear();
    s.entries = {};
    s.devices.clear();
    s.serials = {};
    s.lineCounts = {};
    s.addressesHidden = false;
    s.eventsGoWithTask = false;
    for (Waiter* waiter : s.waiters) waiter->released = true;
    s.changed.notify_all();
}

EntryState* find(State& s, const char* name)
{
    if (name == nullptr) return nullptr;
    for (int32_t i = 0; i < kEntryCount; ++i) {
        if (std::strcmp(kNames[i], name) == 0) return &s.entries[i];
    }
    return nullptr;
}

template <class Change> void change(const char* entry, Change&& body)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (EntryState* found = find(s, entry)) body(*found);
}

template <class Handle> Handle* create(Kind kind)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto* handle = new Handle{++s.serials[static_cast<size_t>(kind)]};
    s.live.emplace(handle, kind);
    return handle;
}

// Whether the handle is live as the kind; a non-null one that is not counts as a bad release.
// The caller holds the lock.
bool isLiveForRelease(State& s, const void* handle, Kind kind)
{
    const auto found = s.live.find(handle);
    if (found != s.live.end() && found->second == kind) return true;
    if (handle != nullptr) ++s.badReleases;
    return false;
}

template <class Handle> void release(Handle* handle, Kind kind)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!isLiveForRelease(s, handle, kind)) return;
    s.live.erase(handle);
    delete handle;
}

// One fire of the object as its registration's kind; false when the fire reported an error.
bool fire(const KeptEvent& kept)
{
    OwnStatus own;
    const auto fireEntry = kept.object->table->fire;
    if (kept.registration == Entry::registerDoneEvent) {
        const Status done{0, 0, nullptr, nullptr};
        reinterpret_cast<DoneFire>(fireEntry)(kept.object, &done, own.get());
    } else if (kept.registration == Entry::registerSignalEvent) {
        reinterpret_cast<SignalFire>(fireEntry)(kept.object, 1, own.get());
    } else {
        reinterpret_cast<EveryNSamplesFire>(fireEntry)(kept.object, 1, kFiredSampleCount, own.get());
    }
    return own.get()->code >= 0;
}

template <class Handle> void label(std::string& line, const Handle* handle, Kind kind)
{
    if (handle == nullptr) {
        line += "null";
        return;
    }
    line += kKindLabels[static_cast<size_t>(kind)];
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto found = s.live.find(handle);
    if (found != s.live.end() && found->second == kind) {
        put(line, handle->serial);
    } else {
        line += '!';
        putAddress(line, handle);
    }
}

int32_t liveOf(Kind kind)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    int32_t count = 0;
    for (const auto& [handle, handleKind] : s.live) count += handleKind == kind ? 1 : 0;
    return count;
}

} // namespace

const char* entryName(Entry entry)
{
    return kNames[static_cast<int32_t>(entry)];
}

Settings enter(Entry entry, std::string line, const TaskHandle* task)
{
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.calls.push_back(std::move(line));
    const EntryState& entryState = s.entries[static_cast<int32_t>(entry)];
    if (entryState.blocked) {
        Waiter waiter{task};
        s.waiters.push_back(&waiter);
        s.changed.notify_all();
        s.changed.wait(lock, [&] { return waiter.released; });
        s.waiters.remove(&waiter);
    }
    return entryState.settings;
}

void report(Status* status, int32_t code, Entry entry)
{
    if (status == nullptr || code == 0) return;
    if (code < 0 ? status->code < 0 : status->code != 0) return;
    status->code = code;
    const std::string text = std::string("{\"standin_entry\":\"") + entryName(entry) + "\"}";
    const auto needed = static_cast<uint32_t>(text.size() + 1);
    if (status->capacity < needed && (status->allocator == nullptr || status->allocator(status, needed) == 0)) return;
    if (status->info == nullptr || status->capacity < needed) return;
    std::memcpy(status->info, text.c_str(), needed);
}

void putHandle(std::string& line, const Context* handle)
{
    label(line, handle, Kind::context);
}

void putHandle(std::string& line, const TaskHandle* handle)
{
    label(line, handle, Kind::task);
}

void putHandle(std::string& line, const TimingSource* handle)
{
    label(line, handle, Kind::timingSource);
}

Context* newContext()
{
    return create<Context>(Kind::context);
}

TaskHandle* newTask()
{
    return create<TaskHandle>(Kind::task);
}

TimingSource* newTimingSource()
{
    return create<TimingSource>(Kind::timingSource);
}

void destroy(Context* handle)
{
    release(handle, Kind::context);
}

// Told so, the plug-in gives back the registrations of a task that goes.
void destroy(TaskHandle* handle)
{
    std::vector<EventObject*> registered;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        if (!isLiveForRelease(s, handle, Kind::task)) return;
        for (auto kept = s.events.begin(); s.eventsGoWithTask && kept != s.events.end();) {
            if (kept->second.task != handle) {
                ++kept;
                continue;
            }
            registered.push_back(kept->second.object);
            kept = s.events.erase(kept);
        }
        s.live.erase(handle);
        delete handle;
    }
    for (EventObject* object : registered) object->table->release(object);
}

void destroy(TimingSource* handle)
{
    release(handle, Kind::timingSource);
}

void keepLineCounts(uint64_t common, uint64_t channel0)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.lineCounts = {common, channel0};
}

bool addressesHidden()
{
    return state().addressesHidden;
}

void endBlocks(const TaskHandle* task)
{
    if (task == nullptr) return;
    State& s = state();
    std::lock_guard lock(s.mutex);
    for (Waiter* waiter : s.waiters) waiter->released = waiter->released || waiter->task == task;
    s.changed.notify_all();
}

void addDevices(StringAdder* adder, Status* status)
{
    if (adder == nullptr || adder->table == nullptr) return;
    std::vector<std::string> devices;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        devices = s.devices;
    }
    for (const std::string& device : devices) adder->table->addItem(adder, device.c_str(), status);
}

uint64_t nextEventHandle()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return ++s.eventHandles;
}

void keepEvent(uint64_t handle, EventObject* object, Entry registration, const TaskHandle* task)
{
    if (object == nullptr || object->table == nullptr) return;
    object->table->addRef(object);
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.events.emplace(handle, KeptEvent{object, registration, task});
}

void releaseEvent(uint64_t handle)
{
    EventObject* object = nullptr;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        auto [first, last] = s.events.equal_range(handle);
        if (first == last) {
            ++s.badReleases;
            return;
        }
        --last;
        object = last->second.object;
        s.events.erase(last);
    }
    object->table->release(object);
}

} // namespace standin_plugin

using namespace standin_plugin;

void StandinPlugin_reset(void)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    clear(s);
}

int32_t StandinPlugin_callCount(void)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<int32_t>(s.calls.size());
}

const char* StandinPlugin_call(int32_t index)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (index < 0 || static_cast<size_t>(index) >= s.calls.size()) return nullptr;
    return s.calls[static_cast<size_t>(index)].c_str();
}

void StandinPlugin_fail(const char* entry, int32_t code)
{
    change(entry, [&](EntryState& e) { e.settings.failCode = code; });
}

void StandinPlugin_setResult(const char* entry, int64_t value)
{
    change(entry, [&](EntryState& e) {
        e.settings.result = value;
        e.settings.hasResult = true;
    });
}

void StandinPlugin_setResultF64(const char* entry, double value)
{
    change(entry, [&](EntryState& e) { e.settings.resultF64 = value; });
}

void StandinPlugin_setOutput(const char* entry, const void* bytes, uint32_t size)
{
    change(entry, [&](EntryState& e) {
        e.settings.outputSize = bytes == nullptr ? 0 : std::min<uint32_t>(size, sizeof e.settings.output);
        if (e.settings.outputSize != 0) std::memcpy(e.settings.output.data(), bytes, e.settings.outputSize);
    });
}

void StandinPlugin_setText(const char* entry, const char* text)
{
    change(entry, [&](EntryState& e) {
        e.settings.hasText = text != nullptr;
        e.settings.text = text != nullptr ? text : "";
    });
}

void StandinPlugin_setItems(const char* entry, const char* const* items, uint32_t count)
{
    change(entry, [&](EntryState& e) {
        e.settings.items.clear();
        for (uint32_t i = 0; items != nullptr && i < count; ++i) e.settings.items.emplace_back(items[i]);
    });
}

void StandinPlugin_setNumbers(const char* entry, const double* values, uint32_t count)
{
    change(entry,
           [&](EntryState& e) { e.settings.numbers.assign(values, values == nullptr ? values : values + count); });
}

void StandinPlugin_hideAddresses(int32_t on)
{
    state().addressesHidden = on != 0;
}

void StandinPlugin_fillOnRead(const char* entry, uint32_t channels, uint64_t samplesPerChannel,
                              uint32_t linesPerChannel)
{
    change(entry, [&](EntryState& e) { e.settings.fill = {true, channels, samplesPerChannel, linesPerChannel}; });
}

void StandinPlugin_askLineCounts(const char* entry)
{
    change(entry, [](EntryState& e) { e.settings.askLineCounts = true; });
}

void StandinPlugin_lastLineCounts(uint64_t* common, uint64_t* channel0)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (common != nullptr) *common = s.lineCounts[0];
    if (channel0 != nullptr) *channel0 = s.lineCounts[1];
}

void StandinPlugin_nullHandle(const char* entry, int32_t on)
{
    change(entry, [&](EntryState& e) { e.settings.nullHandle = on != 0; });
}

void StandinPlugin_setDevices(const char* commaSeparated)
{
    std::vector<std::string> devices;
    for (const char* rest = commaSeparated; rest != nullptr && *rest != '\0';) {
        const char* comma = std::strchr(rest, ',');
        devices.emplace_back(rest, comma == nullptr ? std::strlen(rest) : static_cast<size_t>(comma - rest));
        rest = comma == nullptr ? nullptr : comma + 1;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.devices = std::move(devices);
}

void StandinPlugin_block(const char* entry)
{
    change(entry, [](EntryState& e) { e.blocked = true; });
}

int32_t StandinPlugin_waitUntilBlocked(uint32_t timeoutMs)
{
    State& s = state();
    std::unique_lock lock(s.mutex);
    const auto waiting = [&] {
        for (const Waiter* waiter : s.waiters) {
            if (!waiter->released) return true;
        }
        return false;
    };
    return s.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), waiting) ? 1 : 0;
}

void StandinPlugin_unblock(void)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    for (EntryState& e : s.entries) e.blocked = false;
    for (Waiter* waiter : s.waiters) waiter->released = true;
    s.changed.notify_all();
}

int32_t StandinPlugin_liveContexts(void)
{
    return liveOf(Kind::context);
}

int32_t StandinPlugin_liveTasks(void)
{
    return liveOf(Kind::task);
}

int32_t StandinPlugin_liveTimingSources(void)
{
    return liveOf(Kind::timingSource);
}

int32_t StandinPlugin_liveEvents(void)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<int32_t>(s.events.size());
}

int32_t StandinPlugin_badReleases(void)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.badReleases;
}

void StandinPlugin_releaseEventsWithTask(int32_t on)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.eventsGoWithTask = on != 0;
}

int32_t StandinPlugin_fireEvents(int32_t* failures)
{
    std::vector<KeptEvent> kept;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        for (const auto& [handle, event] : s.events) {
            event.object->table->addRef(event.object);
            kept.push_back(event);
        }
    }
    int32_t failed = 0;
    for (const KeptEvent& event : kept) {
        if (!fire(event)) ++failed;
        event.object->table->release(event.object);
    }
    if (failures != nullptr) *failures = failed;
    return static_cast<int32_t>(kept.size());
}
