#pragma once
// The host's waveform objects as this stand-in serves them: a waveform and an array of waveforms,
// each an object whose first word points to a table of functions, and the entries through which
// tests make, inspect and steer them. Declared here on the host's side only.

#include "hostRuntime.h"

#include <cstddef>
#include <cstdint>

// How the host describes the locked samples of a waveform.
struct StandinSampleBlock {
    uint32_t t0[4];
    double dt;
    uint32_t hostWord0;
    int32_t accessWord;
    int32_t sampleCount;
    int32_t lineCount;
    int32_t kind;
    uint32_t hostWord1;
    void* data;
    uint8_t hostBytes[24];
};
static_assert(sizeof(StandinSampleBlock) == 80 && offsetof(StandinSampleBlock, accessWord) == 28 &&
              offsetof(StandinSampleBlock, kind) == 40 && offsetof(StandinSampleBlock, data) == 48);

// The operations a test can count and refuse.
enum StandinWaveformOperation : int32_t {
    kStandinRelease,
    kStandinAllocateSamples,
    kStandinSetStringAttribute,
    kStandinGetStringAttribute,
    kStandinSetI32Attribute,
    kStandinGetI32Attribute,
    kStandinSetF64Attribute,
    kStandinGetF64Attribute,
    kStandinSetBoolAttribute,
    kStandinGetBoolAttribute,
    kStandinAllocateDigitalSamples,
    kStandinAccessSamples,
    kStandinUnaccessSamples,
    kStandinCount,
    kStandinItem,
    kStandinAllocateWaves,
    kStandinAccessWavesSamples,
    kStandinUnaccessWavesSamples,
    kStandinWaveformOperations
};

// The kinds of waveform, and the types of attribute.
inline constexpr int32_t kStandinAnalog = 6;
inline constexpr int32_t kStandinDigital = 10;
enum StandinAttributeType : int32_t { kStandinText, kStandinI32, kStandinF64, kStandinBool };

// A call the host turns down: a wrong argument, a count that does not match, a lock of a locked
// waveform, a release of a lock that is not held.
inline constexpr MgErr kStandinRefused = -1;
// An attribute of that name and type does not exist.
inline constexpr MgErr kStandinNoAttribute = kArgumentError;

struct StandinWaveformState {
    int32_t kind;
    int32_t sampleCount;
    int32_t lineCount;
    int32_t locked; // 1 on its own, 2 with its array
    uint32_t t0[4];
    double dt;
    void* data;
    int32_t references; // taken through WDCItem and not given back
    int32_t allocations;
};

// A waveform the test holds (WDCItem is what hands out references), and an array of `count`.
OTRT_EXPORT void* StandinNewWaveform(int32_t kind, int32_t samples, int32_t lines);
OTRT_EXPORT void* StandinNewWaves(int32_t kind, int32_t count, int32_t samples, int32_t lines);
// Waveform `index` of an array, without a reference; null when there is none.
OTRT_EXPORT void* StandinWavesItem(void* waves, int32_t index);
// Puts a waveform the test made at `index` of the array, in place of the one there; a host
// program's array may hold waveforms of any kind, length and dt.
OTRT_EXPORT void StandinSetWavesItem(void* waves, int32_t index, void* waveform);
OTRT_EXPORT void StandinGetWaveformState(void* waveform, StandinWaveformState* state);
OTRT_EXPORT void StandinSetWaveformTiming(void* waveform, const uint32_t* t0, double dt);
// Attributes as the host keeps them; a text has `size` bytes. The getter gives the size, or -1.
OTRT_EXPORT void StandinSetWaveformAttribute(void* waveform, const char* name, int32_t type, const void* value,
                                             int32_t size);
OTRT_EXPORT int32_t StandinGetWaveformAttribute(void* waveform, const char* name, int32_t type, void* value,
                                                int32_t capacity);
// The buffer size of the last getStringAttribute.
OTRT_EXPORT int32_t StandinLastStringAttributeSize(void);
// The access mode of the last WDAccessSamples_v2 asked for (0 before any).
OTRT_EXPORT int32_t StandinLastAccessMode(void);
// The counts of a sample allocation asked for, refused or not (lines 0 for analog): `back` 0 is
// the last, 1 the one before; -1 for one that was never asked for.
OTRT_EXPORT void StandinSamplesRequested(int32_t back, int32_t* samples, int32_t* lines);
// The arguments of the last WDCAllocate asked for, refused or not (all -1 before any). Its last
// argument is -1 when the array is sized and 0 when it is emptied; the host takes either.
OTRT_EXPORT void StandinLastWavesAllocation(int32_t* kind, int32_t* count, int32_t* reserved);

// The `nth` next call of the operation (1: the very next) gives `result`: a negative one refuses
// the call, which then does nothing (a refused release of a lock still ends the lock: it must not
// be tried again); a positive one is a warning on a call that did its work.
OTRT_EXPORT void StandinFailWaveformCall(int32_t operation, int32_t nth, MgErr result);
OTRT_EXPORT int64_t StandinWaveformCalls(int32_t operation);
// The next `count` locks of a single waveform leave its block's access word at 0; the lock is
// held all the same and its release carries the 0.
OTRT_EXPORT void StandinUnmarkedLocks(int32_t count);

// What was lent and not given back, and what was given back wrongly.
OTRT_EXPORT int64_t StandinWaveformReferences(void);
OTRT_EXPORT int64_t StandinWaveformOverReleases(void);
OTRT_EXPORT int64_t StandinSampleLocks(void);
OTRT_EXPORT int64_t StandinBadUnlocks(void);
// Allocations of a locked waveform or array, locks of a locked one, a lock of an array with the
// wrong count, and locks and allocations of a waveform that its array has dropped.
OTRT_EXPORT int64_t StandinWaveformMisuses(void);
