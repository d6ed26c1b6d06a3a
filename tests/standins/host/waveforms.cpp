// Waveforms and arrays of waveforms. Every reference, lock and misuse is counted, so that a test
// can fail on a loan not given back, or given back twice. Objects are never freed during the
// process, so that a late or repeated call on one is still seen.

#include "waveforms.h"

#include "state.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Fresh samples are not zero, so that code relying on zeroed samples shows itself.
constexpr uint8_t kFreshByte = 0x5A;
constexpr int32_t kAccessRead = 1;
constexpr int32_t kAccessReadWrite = 3;
// The last argument of WDCAllocate: -1 when an array is sized, 0 when it is emptied.
constexpr int32_t kAllocateReserved = -1;
constexpr int32_t kEmptyReserved = 0;
constexpr int32_t kLockedAlone = 1;
constexpr int32_t kLockedWithArray = 2;
constexpr uint32_t kHostWordPattern = 0xC0DEC0DE;
// Larger sample memory is refused, so that a count the library should have stopped cannot take
// the machine's memory.
constexpr size_t kLargestSampleBytes = size_t{1} << 28;

using Slot = void*;

// Sample memory that ends at a page which cannot be touched; it moves on every allocation.
class Samples {
public:
    Samples() = default;
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples() { unmap(); }

    bool map(size_t size)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        const size_t page = info.dwPageSize;
        const size_t usable = (size + page - 1) / page * page;
        auto* region =
            static_cast<uint8_t*>(VirtualAlloc(nullptr, usable + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (region == nullptr) return false;
        DWORD previous = 0;
        if (!VirtualProtect(region + usable, page, PAGE_NOACCESS, &previous)) {
            VirtualFree(region, 0, MEM_RELEASE);
            return false;
        }
        unmap();
        region_ = region;
        data_ = region + usable - size;
        std::memset(data_, kFreshByte, size);
        return true;
    }
    uint8_t* data() const { return data_; }

private:
    void unmap()
    {
        if (region_ != nullptr) VirtualFree(region_, 0, MEM_RELEASE);
        region_ = nullptr;
        data_ = nullptr;
    }

    void* region_ = nullptr;
    uint8_t* data_ = nullptr;
};

struct Attribute {
    int32_t type;
    std::string text;
    int32_t i32;
    double f64;
    uint8_t boolean;
};

struct Waveform {
    const Slot* table;
    int32_t kind;
    int32_t samples = 0;
    int32_t lines = 0;
    Samples memory;
    std::array<uint32_t, 4> t0{};
    double dt = 1.0;
    // The lock on its own (token, block) or through its array.
    int32_t lockToken = 0;
    const StandinSampleBlock* lockedBlock = nullptr;
    bool lockedWithArray = false;
    // Locked with an access word of 0, which the release then carries.
    bool unmarked = false;
    int32_t references = 0;
    int32_t allocations = 0;
    bool dropped = false;
    std::map<std::string, Attribute> attributes;
};

struct Waves {
    const Slot* table;
    int32_t kind;
    std::vector<Waveform*> items;
    int32_t lockToken = 0;
    const StandinSampleBlock* lockedBlocks = nullptr;
};

struct Refusal {
    int32_t countdown = 0;
    MgErr result = 0;
};

struct State {
    std::recursive_mutex lock;
    std::deque<Waveform> waveforms;
    std::deque<Waves> arrays;
    std::array<int64_t, kStandinWaveformOperations> calls{};
    std::array<Refusal, kStandinWaveformOperations> refusals{};
    int32_t nextToken = 0x100;
    int32_t unmarkedLocks = 0;
    int64_t references = 0;
    int64_t overReleases = 0;
    int64_t locks = 0;
    int64_t badUnlocks = 0;
    int64_t misuses = 0;
    int32_t lastStringSize = 0;
    // The mode of the last single-waveform sample access asked for.
    int32_t lastAccessMode = 0;
    // {samples, lines} of every sample allocation asked for.
    std::vector<std::array<int32_t, 2>> requests;
    // {kind, count, reserved} of the last WDCAllocate asked for, refused or not.
    std::array<int32_t, 3> lastWavesAllocation{-1, -1, -1};
};

State& state()
{
    static State instance;
    return instance;
}

// Counts the call; the result the test asked for, or 0.
MgErr called(StandinWaveformOperation operation)
{
    State& s = state();
    standin::countCall();
    ++s.calls[operation];
    Refusal& refusal = s.refusals[operation];
    if (refusal.countdown == 0 || --refusal.countdown != 0) return 0;
    return refusal.result;
}

MgErr misuse()
{
    ++state().misuses;
    return kStandinRefused;
}

bool isLocked(const Waveform& waveform)
{
    return waveform.lockToken != 0;
}

// New samples in new memory, so that a pointer kept across the allocation shows itself.
MgErr allocate(Waveform& waveform, int32_t samples, int32_t lines)
{
    if (waveform.dropped || isLocked(waveform)) return misuse();
    if (samples < 0 || lines < 0) return kStandinRefused;
    const size_t width = waveform.kind == kStandinAnalog ? sizeof(double) : static_cast<size_t>(lines);
    const size_t bytes = static_cast<size_t>(samples) * width;
    if (bytes > kLargestSampleBytes || !waveform.memory.map(bytes)) return kStandinRefused;
    waveform.samples = samples;
    waveform.lines = waveform.kind == kStandinAnalog ? 0 : lines;
    ++waveform.allocations;
    return kNoError;
}

void describe(const Waveform& waveform, int32_t token, StandinSampleBlock& block)
{
    std::memcpy(block.t0, waveform.t0.data(), sizeof(block.t0));
    block.dt = waveform.dt;
    block.hostWord0 = kHostWordPattern;
    block.accessWord = token;
    block.sampleCount = waveform.samples;
    block.lineCount = waveform.lines;
    block.kind = waveform.kind;
    block.hostWord1 = kHostWordPattern;
    block.data = waveform.memory.data();
    std::memset(block.hostBytes, static_cast<int>(kHostWordPattern & 0xFF), sizeof(block.hostBytes));
}

// t0 and dt come back with the release.
void takeTiming(Waveform& waveform, const StandinSampleBlock& block)
{
    std::memcpy(waveform.t0.data(), block.t0, sizeof(block.t0));
    waveform.dt = block.dt;
}

// The waveform's slots. The host's own slots that the library never calls stay empty.
void release(Waveform* self)
{
    std::lock_guard hold(state().lock);
    called(kStandinRelease);
    if (self->references == 0) {
        ++state().overReleases;
        return;
    }
    --self->references;
    --state().references;
}

MgErr allocateSamples(Waveform* self, int32_t samples)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAllocateSamples);
    state().requests.push_back({samples, 0});
    if (result < 0) return result;
    if (self->kind != kStandinAnalog) return kStandinRefused;
    const MgErr allocated = allocate(*self, samples, 0);
    return allocated != kNoError ? allocated : result;
}

MgErr allocateDigitalSamples(Waveform* self, int32_t samples, int32_t lines, int32_t reserved)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAllocateDigitalSamples);
    state().requests.push_back({samples, lines});
    if (result < 0) return result;
    if (self->kind != kStandinDigital || reserved != 0) return kStandinRefused;
    const MgErr allocated = allocate(*self, samples, lines);
    return allocated != kNoError ? allocated : result;
}

MgErr accessSamples(Waveform* self, int32_t mode, StandinSampleBlock* block)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinAccessSamples);
    state().lastAccessMode = mode;
    if (result < 0) return result;
    if (self->dropped || isLocked(*self)) return misuse();
    if ((mode != kAccessRead && mode != kAccessReadWrite) || block == nullptr) return kStandinRefused;
    self->lockToken = state().nextToken++;
    self->lockedBlock = block;
    self->lockedWithArray = false;
    ++state().locks;
    self->unmarked = state().unmarkedLocks > 0;
    if (self->unmarked) --state().unmarkedLocks;
    describe(*self, self->unmarked ? 0 : self->lockToken, *block);
    return result;
}

MgErr unaccessSamples(Waveform* self, StandinSampleBlock* block)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinUnaccessSamples);
    const int32_t word = self->unmarked ? 0 : self->lockToken;
    if (block == nullptr || self->lockedWithArray || self->lockToken == 0 || word != block->accessWord ||
        self->lockedBlock != block) {
        ++state().badUnlocks;
        return kStandinRefused;
    }
    takeTiming(*self, *block);
    self->lockToken = 0;
    self->lockedBlock = nullptr;
    self->unmarked = false;
    --state().locks;
    return result;
}

Attribute* findAttribute(Waveform& waveform, const char* name, int32_t type)
{
    if (name == nullptr) return nullptr;
    const auto found = waveform.attributes.find(name);
    return found == waveform.attributes.end() || found->second.type != type ? nullptr : &found->second;
}

// Setting an attribute gives it the type of the value.
Attribute& setAttribute(Waveform& waveform, const char* name, int32_t type)
{
    Attribute& attribute = waveform.attributes[name];
    attribute = Attribute{type, {}, 0, 0.0, 0};
    return attribute;
}

MgErr setStringAttribute(Waveform* self, const char* name, const char* value)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinSetStringAttribute);
    if (result < 0) return result;
    if (name == nullptr || value == nullptr) return kStandinRefused;
    setAttribute(*self, name, kStandinText).text = value;
    return result;
}

// A value that does not fit leaves the buffer untouched.
MgErr getStringAttribute(Waveform* self, const char* name, int32_t size, char* buffer)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinGetStringAttribute);
    state().lastStringSize = size;
    if (result < 0) return result;
    if (size < 0 || buffer == nullptr) return kStandinRefused;
    const Attribute* attribute = findAttribute(*self, name, kStandinText);
    if (attribute == nullptr) return kStandinNoAttribute;
    if (attribute->text.size() + 1 > static_cast<size_t>(size)) return result;
    std::memcpy(buffer, attribute->text.c_str(), attribute->text.size() + 1);
    return result;
}

template <typename Value>
MgErr setValue(Waveform* self, StandinWaveformOperation operation, const char* name, int32_t type,
               Value Attribute::*field, Value value)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(operation);
    if (result < 0) return result;
    if (name == nullptr) return kStandinRefused;
    setAttribute(*self, name, type).*field = value;
    return result;
}

template <typename Value, typename Out>
MgErr getValue(Waveform* self, StandinWaveformOperation operation, const char* name, int32_t type,
               Value Attribute::*field, Out* out)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(operation);
    if (result < 0) return result;
    if (out == nullptr) return kStandinRefused;
    const Attribute* attribute = findAttribute(*self, name, type);
    if (attribute == nullptr) return kStandinNoAttribute;
    *out = static_cast<Out>(attribute->*field);
    return result;
}

MgErr setI32Attribute(Waveform* self, const char* name, int32_t value)
{
    return setValue(self, kStandinSetI32Attribute, name, kStandinI32, &Attribute::i32, value);
}

MgErr getI32Attribute(Waveform* self, const char* name, int32_t* value)
{
    return getValue(self, kStandinGetI32Attribute, name, kStandinI32, &Attribute::i32, value);
}

MgErr setF64Attribute(Waveform* self, const char* name, double value)
{
    return setValue(self, kStandinSetF64Attribute, name, kStandinF64, &Attribute::f64, value);
}

MgErr getF64Attribute(Waveform* self, const char* name, double* value)
{
    return getValue(self, kStandinGetF64Attribute, name, kStandinF64, &Attribute::f64, value);
}

MgErr setBoolAttribute(Waveform* self, const char* name, uint8_t value)
{
    return setValue(self, kStandinSetBoolAttribute, name, kStandinBool, &Attribute::boolean, value);
}

// The host answers a boolean in a 32-bit word.
MgErr getBoolAttribute(Waveform* self, const char* name, int32_t* value)
{
    return getValue(self, kStandinGetBoolAttribute, name, kStandinBool, &Attribute::boolean, value);
}

template <typename Function> Slot slot(Function function)
{
    return reinterpret_cast<Slot>(function);
}

const Slot kWaveformTable[] = {
    nullptr,
    nullptr,
    slot(&release),
    slot(&allocateSamples),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    slot(&setStringAttribute),
    slot(&getStringAttribute),
    slot(&setI32Attribute),
    slot(&getI32Attribute),
    slot(&setF64Attribute),
    slot(&getF64Attribute),
    slot(&setBoolAttribute),
    slot(&getBoolAttribute),
    slot(&allocateDigitalSamples),
    slot(&accessSamples),
    slot(&unaccessSamples),
};

Waveform& newWaveform(int32_t kind)
{
    Waveform& made = state().waveforms.emplace_back();
    made.table = kWaveformTable;
    made.kind = kind;
    return made;
}

bool anyLocked(const Waves& waves)
{
    if (waves.lockToken != 0) return true;
    for (const Waveform* item : waves.items) {
        if (isLocked(*item)) return true;
    }
    return false;
}

// The array's slots.
MgErr count(Waves* self, int32_t* result)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinCount);
    if (refused < 0) return refused;
    if (result == nullptr) return kStandinRefused;
    *result = static_cast<int32_t>(self->items.size());
    return refused;
}

MgErr item(Waves* self, int32_t index, Waveform** result)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinItem);
    if (refused < 0) return refused;
    if (result == nullptr || index < 0 || static_cast<size_t>(index) >= self->items.size()) return kStandinRefused;
    Waveform* const found = self->items[static_cast<size_t>(index)];
    ++found->references;
    ++state().references;
    *result = found;
    return refused;
}

// The array is made anew: waveforms the library still refers to stay alive but are dropped.
MgErr allocateWaves(Waves* self, int32_t kind, int32_t numWaveforms, int32_t reserved)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinAllocateWaves);
    state().lastWavesAllocation = {kind, numWaveforms, reserved};
    if (refused < 0) return refused;
    if (anyLocked(*self)) return misuse();
    if ((kind != kStandinAnalog && kind != kStandinDigital) || numWaveforms < 0 ||
        (reserved != kAllocateReserved && reserved != kEmptyReserved)) {
        return kStandinRefused;
    }
    for (Waveform* old : self->items) old->dropped = true;
    self->items.clear();
    self->kind = kind;
    for (int32_t i = 0; i < numWaveforms; ++i) self->items.push_back(&newWaveform(kind));
    return refused;
}

MgErr accessWavesSamples(Waves* self, int32_t mode, int32_t numBlocks, StandinSampleBlock* blocks)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinAccessWavesSamples);
    if (refused < 0) return refused;
    if (anyLocked(*self)) return misuse();
    if (numBlocks != static_cast<int32_t>(self->items.size())) return misuse();
    if ((mode != kAccessRead && mode != kAccessReadWrite) || blocks == nullptr) return kStandinRefused;
    self->lockToken = state().nextToken++;
    self->lockedBlocks = blocks;
    for (int32_t i = 0; i < numBlocks; ++i) {
        Waveform& waveform = *self->items[static_cast<size_t>(i)];
        waveform.lockToken = self->lockToken;
        waveform.lockedBlock = &blocks[i];
        waveform.lockedWithArray = true;
        describe(waveform, self->lockToken, blocks[i]);
    }
    ++state().locks;
    return refused;
}

MgErr unaccessWavesSamples(Waves* self, int32_t numBlocks, StandinSampleBlock* blocks)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinUnaccessWavesSamples);
    if (self->lockToken == 0 || blocks != self->lockedBlocks || numBlocks != static_cast<int32_t>(self->items.size()) ||
        blocks[0].accessWord != self->lockToken) {
        ++state().badUnlocks;
        return kStandinRefused;
    }
    for (int32_t i = 0; i < numBlocks; ++i) {
        Waveform& waveform = *self->items[static_cast<size_t>(i)];
        takeTiming(waveform, blocks[i]);
        waveform.lockToken = 0;
        waveform.lockedBlock = nullptr;
        waveform.lockedWithArray = false;
    }
    self->lockToken = 0;
    self->lockedBlocks = nullptr;
    --state().locks;
    return result;
}

const Slot kWavesTable[] = {
    nullptr,
    nullptr,
    nullptr,
    slot(&count),
    slot(&item),
    nullptr,
    slot(&allocateWaves),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    slot(&accessWavesSamples),
    slot(&unaccessWavesSamples),
};

Waveform& made(int32_t kind, int32_t samples, int32_t lines)
{
    Waveform& waveform = newWaveform(kind);
    allocate(waveform, samples, lines);
    waveform.allocations = 0;
    return waveform;
}

} // namespace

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
    for (int32_t i = 0; i < count; ++i) waves.items.push_back(&made(kind, samples, lines));
    return &waves;
}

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
        items[static_cast<size_t>(index)] = static_cast<Waveform*>(waveform);
    }
}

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
    std::memcpy(w.t0.data(), t0, sizeof(uint32_t) * w.t0.size());
    w.dt = dt;
}

OTRT_EXPORT void StandinSetWaveformAttribute(void* waveform, const char* name, int32_t type, const void* value,
                                             int32_t size)
{
    std::lock_guard hold(state().lock);
    Attribute& attribute = setAttribute(*static_cast<Waveform*>(waveform), name, type);
    switch (type) {
    case kStandinText:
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
    const bool known = back >= 0 && static_cast<size_t>(back) < requests.size();
    *samples = known ? requests[requests.size() - 1 - static_cast<size_t>(back)][0] : -1;
    *lines = known ? requests[requests.size() - 1 - static_cast<size_t>(back)][1] : -1;
}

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
    state().refusals[static_cast<size_t>(operation)] = Refusal{nth, result};
}

OTRT_EXPORT void StandinUnmarkedLocks(int32_t count)
{
    std::lock_guard hold(state().lock);
    state().unmarkedLocks = count;
}

OTRT_EXPORT int64_t StandinWaveformCalls(int32_t operation)
{
    std::lock_guard hold(state().lock);
    if (operation < 0 || operation >= kStandinWaveformOperations) return 0;
    return state().calls[static_cast<size_t>(operation)];
}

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

OTRT_EXPORT int64_t StandinWaveformMisuses(void)
{
    std::lock_guard hold(state().lock);
    return state().misuses;
}
