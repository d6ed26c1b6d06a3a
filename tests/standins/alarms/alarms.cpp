// Stand-in for the host's alarms library: records each registration and each timing source it is
// handed, and can be told what to answer. Its side of the timing-source interface is its own.
#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#define ALARMS_EXPORT extern "C" __declspec(dllexport)

// The host's side of the timing-source interface, as a peer built by another compiler sees it:
// the object's first word points to a table of its operations, each taking the object first.
// The destructor's entries follow the six and are never called from here.
struct TimingSourceTable {
    void (*release)(void* self);
    void (*attach)(void* self, void* schedulerAction);
    void (*commit)(void* self);
    void (*start)(void* self);
    void (*stop)(void* self);
    void (*sendAction7)(void* self);
};
using TimingSource = void;

const TimingSourceTable& tableOf(TimingSource* source)
{
    return **static_cast<const TimingSourceTable* const*>(source);
}

namespace {

struct Registration {
    std::string name; // the bytes as received
    uint32_t mode;
    uint32_t identifier;
};

struct Alarms {
    std::mutex lock;
    std::vector<Registration> registrations;
    std::vector<TimingSource*> sources;
    std::vector<uint32_t> sourceIdentifiers;
    uint32_t nextIdentifier = 1;
    uint32_t capabilities = 0;
    int32_t registerResult = 0;
    int32_t setInfoResult = 0;
    int32_t capabilityRequests = 0;
};

Alarms& alarms()
{
    static Alarms instance;
    return instance;
}

TimingSource* sourceAt(int32_t index)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return alarms().sources.at(static_cast<size_t>(index));
}

} // namespace

ALARMS_EXPORT void RegisterTSrcExternal__VANTORIX_otalarms(const char* name, uint32_t* identifier, uint32_t mode,
                                                           int32_t* status)
{
    Alarms& state = alarms();
    std::lock_guard<std::mutex> hold(state.lock);
    *identifier = state.nextIdentifier++;
    state.registrations.push_back({name != nullptr ? name : "", mode, *identifier});
    *status = state.registerResult;
}

#ifndef ALARMS_STANDIN_WITHOUT_SET_INFO
ALARMS_EXPORT void SetTSrcInfoExternal__VANTORIX_otalarms(uint32_t identifier, TimingSource* source, int32_t* status)
{
    Alarms& state = alarms();
    std::lock_guard<std::mutex> hold(state.lock);
    *status = state.setInfoResult;
    // A source refused with an error stays its sender's.
    if (*status < 0) return;
    state.sources.push_back(source);
    state.sourceIdentifiers.push_back(identifier);
}
#endif

#ifndef ALARMS_STANDIN_WITHOUT_CAPABILITIES
ALARMS_EXPORT uint32_t GetExtTSrcClientCapabilities_otalarms()
{
    Alarms& state = alarms();
    std::lock_guard<std::mutex> hold(state.lock);
    ++state.capabilityRequests;
    return state.capabilities;
}
#endif

// ---- Controls ----

ALARMS_EXPORT void StandinAlarms_reset()
{
    Alarms& state = alarms();
    std::lock_guard<std::mutex> hold(state.lock);
    state.registrations.clear();
    state.sources.clear();
    state.sourceIdentifiers.clear();
    state.nextIdentifier = 1;
    state.capabilities = 0;
    state.registerResult = 0;
    state.setInfoResult = 0;
    state.capabilityRequests = 0;
}

ALARMS_EXPORT void StandinAlarms_setCapabilities(uint32_t capabilities)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    alarms().capabilities = capabilities;
}

// The status that later registrations, or hand-overs, report.
ALARMS_EXPORT void StandinAlarms_setRegisterResult(int32_t code)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    alarms().registerResult = code;
}

ALARMS_EXPORT void StandinAlarms_setSetInfoResult(int32_t code)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    alarms().setInfoResult = code;
}

ALARMS_EXPORT int32_t StandinAlarms_registrationCount()
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return static_cast<int32_t>(alarms().registrations.size());
}

// The name's bytes, NUL-terminated, into the buffer; returns the length.
ALARMS_EXPORT int32_t StandinAlarms_registrationName(int32_t index, char* buffer, int32_t size)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    const std::string& name = alarms().registrations.at(static_cast<size_t>(index)).name;
    if (buffer != nullptr && size > 0) lstrcpynA(buffer, name.c_str(), size);
    return static_cast<int32_t>(name.size());
}

ALARMS_EXPORT uint32_t StandinAlarms_registrationMode(int32_t index)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return alarms().registrations.at(static_cast<size_t>(index)).mode;
}

ALARMS_EXPORT int32_t StandinAlarms_sourceCount()
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return static_cast<int32_t>(alarms().sources.size());
}

ALARMS_EXPORT uint32_t StandinAlarms_sourceIdentifier(int32_t index)
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return alarms().sourceIdentifiers.at(static_cast<size_t>(index));
}

// Ends a source's life as the host does: through its operation 0. The source is forgotten.
ALARMS_EXPORT void StandinAlarms_releaseSource(int32_t index)
{
    TimingSource* source = nullptr;
    {
        std::lock_guard<std::mutex> hold(alarms().lock);
        auto& sources = alarms().sources;
        source = sources.at(static_cast<size_t>(index));
        sources.erase(sources.begin() + index);
        alarms().sourceIdentifiers.erase(alarms().sourceIdentifiers.begin() + index);
    }
    tableOf(source).release(source);
}

// What a timed loop does with a source it holds: attach with the loop's value, then commit,
// start, stop, and the sixth operation.
ALARMS_EXPORT void StandinAlarms_attachSource(int32_t index, void* schedulerAction)
{
    TimingSource* source = sourceAt(index);
    tableOf(source).attach(source, schedulerAction);
}

ALARMS_EXPORT void StandinAlarms_commitSource(int32_t index)
{
    TimingSource* source = sourceAt(index);
    tableOf(source).commit(source);
}

ALARMS_EXPORT void StandinAlarms_startSource(int32_t index)
{
    TimingSource* source = sourceAt(index);
    tableOf(source).start(source);
}

ALARMS_EXPORT void StandinAlarms_stopSource(int32_t index)
{
    TimingSource* source = sourceAt(index);
    tableOf(source).stop(source);
}

ALARMS_EXPORT void StandinAlarms_sendAction7ToSource(int32_t index)
{
    TimingSource* source = sourceAt(index);
    tableOf(source).sendAction7(source);
}

ALARMS_EXPORT int32_t StandinAlarms_capabilityRequests()
{
    std::lock_guard<std::mutex> hold(alarms().lock);
    return alarms().capabilityRequests;
}
