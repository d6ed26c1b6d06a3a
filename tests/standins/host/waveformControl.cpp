// The entries through which tests make, inspect and steer waveforms and arrays of waveforms: the
// objects they hold, the state of each, the calls and misuses counted, and the calls to refuse.

#include "waveformObjects.h"

#include <cstring>
#include <mutex>

using namespace standin::waveforms;

namespace {

// The values of the locked field in StandinWaveformState, where 0 stands for no lock.
constexpr int32_t kLockedAlone = 1;
constexpr int32_t kLockedWithArray = 2;

// A waveform as a test makes it: its samples allocated, and no allocation counted.
Waveform& made(int32_t kind, int32_t samples, int32_t lines)
{
    Waveform& waveform = newWaveform(kind);
    allocate(waveform, samples, lines);
    // allocate has just counted itself; set back, the count shows only what happens after the
    // waveform is handed out.
    waveform.allocations = 0;
    return waveform;
}

} // namespace

// The pointer stays valid for the rest of the process, because the waveform lives in a deque that
// only grows at its end. The caller does not free it.
OTRT_EXPORT void* StandinNewWaveform(int32_t kind, int32_t samples, int32_t lines)
{
    std::lock_guard hold(state().lock);
    return &made(kind, samples, lines);
}

OTRT_EXPORT void* StandinNewWaves(int32_t kind, int32_t count, int32_t samples, int32_t lines)
{
    std::lock_guard hold(state().lock);
    Waves& waves = state().arrays.emplace_back();
    waves.table = kWavesTable;
    waves.kind = kind;
    // Each place gets a waveform of its own; a count of 0 or less leaves the array empty.
    for (int32_t i = 0; i < count; ++i) waves.items.push_back(&made(kind, samples, lines));
    return &waves;
}

// Unlike the array's item slot, this takes no reference and counts no call, so a test can look
// without changing the totals. An index out of range gives null.
OTRT_EXPORT void* StandinWavesItem(void* waves, int32_t index)
{
    std::lock_guard hold(state().lock);
    auto& items = static_cast<Waves*>(waves)->items;
    return index < 0 || static_cast<size_t>(index) >= items.size() ? nullptr : items[static_cast<size_t>(index)];
}

OTRT_EXPORT void StandinSetWavesItem(void* waves, int32_t index, void* waveform)
{
    std::lock_guard hold(state().lock);
    auto& items = static_cast<Waves*>(waves)->items;
    if (index >= 0 && static_cast<size_t>(index) < items.size()) {
        // Only the pointer is exchanged. The waveform that stood here stays alive, and no
        // reference count changes.
        items[static_cast<size_t>(index)] = static_cast<Waveform*>(waveform);
    }
}

// The data pointer is reported along with the counts, so a test can compare it with the address
// the library used. No reference is taken.
OTRT_EXPORT void StandinGetWaveformState(void* waveform, StandinWaveformState* result)
{
    std::lock_guard hold(state().lock);
    const Waveform& w = *static_cast<Waveform*>(waveform);
    *result =
        StandinWaveformState{w.kind, w.samples, w.lines, 0, {}, w.dt, w.memory.data(), w.references, w.allocations};
    if (isLocked(w)) result->locked = w.lockedWithArray ? kLockedWithArray : kLockedAlone;
    std::memcpy(result->t0, w.t0.data(), sizeof(result->t0));
}

OTRT_EXPORT void StandinSetWaveformTiming(void* waveform, const uint32_t* t0, double dt)
{
    std::lock_guard hold(state().lock);
    Waveform& w = *static_cast<Waveform*>(waveform);
    // All four 32-bit words are copied, so t0 must point to at least 16 bytes.
    std::memcpy(w.t0.data(), t0, sizeof(uint32_t) * w.t0.size());
    w.dt = dt;
}

OTRT_EXPORT void StandinSetWaveformAttribute(void* waveform, const char* name, int32_t type, const void* value,
                                             int32_t size)
{
    std::lock_guard hold(state().lock);
    // The attribute is emptied and given its type first, so a type the switch does not know leaves
    // one without a value.
    Attribute& attribute = setAttribute(*static_cast<Waveform*>(waveform), name, type);
    switch (type) {
    case kStandinText:
        // Only a text uses the size; the other types copy the width of their own field.
        attribute.text.assign(static_cast<const char*>(value), static_cast<size_t>(size));
        break;
    case kStandinI32:
        std::memcpy(&attribute.i32, value, sizeof(attribute.i32));
        break;
    case kStandinF64:
        std::memcpy(&attribute.f64, value, sizeof(attribute.f64));
        break;
    case kStandinBool:
        std::memcpy(&attribute.boolean, value, sizeof(attribute.boolean));
        break;
    default:
        break;
    }
}

OTRT_EXPORT int32_t StandinGetWaveformAttribute(void* waveform, const char* name, int32_t type, void* value,
                                                int32_t capacity)
{
    std::lock_guard hold(state().lock);
    const Attribute* attribute = findAttribute(*static_cast<Waveform*>(waveform), name, type);
    if (attribute == nullptr) return -1;
    const auto copy = [&](const void* source, size_t size) {
        // The copy is cut to the capacity but the full size is returned: a text of 10 bytes with a
        // capacity of 4 copies 4 and answers 10. No terminator is added.
        std::memcpy(value, source, size < static_cast<size_t>(capacity) ? size : static_cast<size_t>(capacity));
        return static_cast<int32_t>(size);
    };
    switch (type) {
    case kStandinText:
        return copy(attribute->text.data(), attribute->text.size());
    case kStandinI32:
        return copy(&attribute->i32, sizeof(attribute->i32));
    case kStandinF64:
        return copy(&attribute->f64, sizeof(attribute->f64));
    case kStandinBool:
        return copy(&attribute->boolean, sizeof(attribute->boolean));
    // An unknown type answers -1, as does an attribute that is absent or held under another type.
    default:
        return -1;
    }
}

OTRT_EXPORT int32_t StandinLastStringAttributeSize(void)
{
    std::lock_guard hold(state().lock);
    return state().lastStringSize;
}

OTRT_EXPORT int32_t StandinLastAccessMode(void)
{
    std::lock_guard hold(state().lock);
    return state().lastAccessMode;
}

OTRT_EXPORT void StandinSamplesRequested(int32_t back, int32_t* samples, int32_t* lines)
{
    std::lock_guard hold(state().lock);
    const auto& requests = state().requests;
    // Counted back from the newest: with three requests, 0 reads the last, 2 the first, and 3
    // gives -1 for both outputs.
    const bool known = back >= 0 && static_cast<size_t>(back) < requests.size();
    *samples = known ? requests[requests.size() - 1 - static_cast<size_t>(back)][0] : -1;
    *lines = known ? requests[requests.size() - 1 - static_cast<size_t>(back)][1] : -1;
}

// All three values are -1 until the first allocation of an array is asked for.
OTRT_EXPORT void StandinLastWavesAllocation(int32_t* kind, int32_t* count, int32_t* reserved)
{
    std::lock_guard hold(state().lock);
    *kind = state().lastWavesAllocation[0];
    *count = state().lastWavesAllocation[1];
    *reserved = state().lastWavesAllocation[2];
}

OTRT_EXPORT void StandinFailWaveformCall(int32_t operation, int32_t nth, MgErr result)
{
    std::lock_guard hold(state().lock);
    if (operation < 0 || operation >= kStandinWaveformOperations) return;
    // The count starts at this call: 1 refuses the next call of the operation, 3 lets two pass and
    // refuses the third. It works once, and setting 0 cancels it.
    state().refusals[static_cast<size_t>(operation)] = Refusal{nth, result};
}

OTRT_EXPORT void StandinUnmarkedLocks(int32_t count)
{
    std::lock_guard hold(state().lock);
    // That many of the following single-waveform accesses hand out an access word of 0; locks
    // through an array do not use them up.
    state().unmarkedLocks = count;
}

OTRT_EXPORT int64_t StandinWaveformCalls(int32_t operation)
{
    std::lock_guard hold(state().lock);
    if (operation < 0 || operation >= kStandinWaveformOperations) return 0;
    return state().calls[static_cast<size_t>(operation)];
}

// References still out over all waveforms, so 0 once every loan has been given back.
OTRT_EXPORT int64_t StandinWaveformReferences(void)
{
    std::lock_guard hold(state().lock);
    return state().references;
}

OTRT_EXPORT int64_t StandinWaveformOverReleases(void)
{
    std::lock_guard hold(state().lock);
    return state().overReleases;
}

// The locks held at this moment, not the number ever taken.
OTRT_EXPORT int64_t StandinSampleLocks(void)
{
    std::lock_guard hold(state().lock);
    return state().locks;
}

OTRT_EXPORT int64_t StandinBadUnlocks(void)
{
    std::lock_guard hold(state().lock);
    return state().badUnlocks;
}

// Releases without a reference and wrong unlocks are not included, as they have counters of their
// own.
OTRT_EXPORT int64_t StandinWaveformMisuses(void)
{
    std::lock_guard hold(state().lock);
    return state().misuses;
}
