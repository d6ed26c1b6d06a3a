#pragma once
// The waveform objects as the stand-in's parts share them: a waveform's samples, attributes and
// locks, an array of waveforms, and the state in which every call, reference, lock and misuse is
// counted. Objects are never freed during the process, so that a late or repeated call on one is
// still seen.

#include "waveforms.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standin::waveforms {

// Fresh samples are not zero, so that code relying on zeroed samples shows itself.
inline constexpr uint8_t kFreshByte = 0x5A;
inline constexpr int32_t kAccessRead = 1;
inline constexpr int32_t kAccessReadWrite = 3;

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

State& state();
// Counts the call; the result the test asked for, or 0.
MgErr called(StandinWaveformOperation operation);
MgErr misuse();

inline bool isLocked(const Waveform& waveform)
{
    return waveform.lockToken != 0;
}

// New samples in new memory, so that a pointer kept across the allocation shows itself.
MgErr allocate(Waveform& waveform, int32_t samples, int32_t lines);
void describe(const Waveform& waveform, int32_t token, StandinSampleBlock& block);
// t0 and dt come back with the release.
void takeTiming(Waveform& waveform, const StandinSampleBlock& block);

Attribute* findAttribute(Waveform& waveform, const char* name, int32_t type);
// Setting an attribute gives it the type of the value.
Attribute& setAttribute(Waveform& waveform, const char* name, int32_t type);

template <typename Function> Slot slot(Function function)
{
    return reinterpret_cast<Slot>(function);
}

// A waveform of that kind without samples, its table the waveform's slots.
Waveform& newWaveform(int32_t kind);
// The table of an array's slots.
extern const Slot kWavesTable[];

} // namespace standin::waveforms
