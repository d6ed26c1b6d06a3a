#pragma once
// The controls of the peers built with the Microsoft C++ ABI, and the records in which they keep
// what they saw. Both sides include this file, the peers (built by clang for that ABI) and the
// tests (MinGW), so it holds plain records and prototypes only; a test reaches a control through
// GetProcAddress on the peer's module and the prototype's decltype.
//
// zumivraMsvc.dll, in the shared directory's rawn folder, is a driver plug-in and also the host's
// array of waveforms:
//   - its waveforms are C++ objects whose virtual tables the library calls slot by slot;
//   - its entries write and read those waveforms through the library's buffer and attribute
//     accessor, take the layout and the counter pairs by value, and ask the library for
//     something it refuses through a status of the peer's own.
// otalarms.dll, in a folder of its own, is the host's alarms library: it keeps the timing source
// it is handed and drives it through its virtual table.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <stddef.h>
#include <stdint.h>

#ifdef MSVC_PEER_BUILD
#define MSVC_PEER_EXPORT extern "C" __declspec(dllexport)
#else
#define MSVC_PEER_EXPORT extern "C"
#endif

// The host's array holds at most this many waveforms of at most this many samples.
inline constexpr int32_t kMsvcPeerMaxWaveforms = 4;
inline constexpr int32_t kMsvcPeerMaxSamples = 8;
inline constexpr int32_t kMsvcPeerTextSize = 16;

// The entries that keep a record.
enum MsvcPeerEntry : int32_t {
    kMsvcPeerReadWaveforms,  // readScaledVectorF64
    kMsvcPeerWriteWaveforms, // writeScaledVectorF64
    kMsvcPeerWriteFrequency, // writeScalarCounterDutyCycleAndFrequencyF64
    kMsvcPeerWriteTicks,     // writeScalarCounterHighAndLowTicksU32
    kMsvcPeerWriteTimes,     // writeScalarCounterHighAndLowTimesF64
    kMsvcPeerEntries
};

// A layout as the entry received it, padding included.
struct MsvcPeerLayout {
    uint32_t shape;
    uint32_t padding;
    uint64_t reserved;
};

// What the last call of an entry received.
struct MsvcPeerCall {
    int32_t calls;   // since the reset
    uint8_t ownTask; // 1 when the task handle was the one the peer made
    uint8_t autoStart;
    uint32_t channelKind;
    MsvcPeerLayout layout;
    int64_t samples; // a read's samples per channel
    double timeout;
    double pairF64[2];   // a counter pair of doubles, in memory order
    uint32_t pairU32[2]; // a counter pair of ticks
};

// What a waveform entry saw of one channel through the library's buffer and attribute accessor:
// the read, each attribute as read back after setting it; the write, its source's samples.
struct MsvcPeerChannel {
    OtAbsoluteTime t0; // getT0
    OtAbsoluteTime dt; // getDt
    uint8_t boolValue;
    int32_t i32Value;
    double f64Value;
    char text[kMsvcPeerTextSize];
    uint64_t samples;
    double first;
    double last;
};

// What the library wrote into a status of the peer's own, and the blocks of the peer's heap
// still held once the peer gave that status's buffer back.
struct MsvcPeerOwnStatus {
    int32_t code;
    char text[256];
    int32_t liveBlocks;
};

// Attribute types, each a slot of its own in a waveform.
enum MsvcPeerAttributeType : int32_t {
    kMsvcPeerText,
    kMsvcPeerI32,
    kMsvcPeerF64,
    kMsvcPeerBool,
    kMsvcPeerAttributeTypes
};

struct MsvcPeerAttribute {
    char name[kMsvcPeerTextSize]; // empty: never set
    char text[kMsvcPeerTextSize];
    int32_t i32;
    double f64;
    uint8_t boolean;
};

// A waveform of the host's array as the host holds it.
struct MsvcPeerWaveform {
    int32_t kind;
    int32_t samples;
    int32_t references; // taken through WDCItem and not given back
    int32_t locked;     // 1 while its samples are locked
    OtAbsoluteTime t0;
    double dt;
    double data[kMsvcPeerMaxSamples];
    MsvcPeerAttribute attributes[kMsvcPeerAttributeTypes];
};

// Forgets every record and empties the array of waveforms.
MSVC_PEER_EXPORT void MsvcPeer_reset(void);
MSVC_PEER_EXPORT const MsvcPeerCall* MsvcPeer_call(int32_t entry);
// Channel `index` as the last waveform entry saw it.
MSVC_PEER_EXPORT const MsvcPeerChannel* MsvcPeer_channel(int32_t index);
// The status of its own that the waveform read had the library fail (asking for a channel past
// the last one).
MSVC_PEER_EXPORT const MsvcPeerOwnStatus* MsvcPeer_ownStatus(void);
// The next counter write reports this code, with a text that names the driver's translator and
// holds "msvc_peer":"ppp..." of `textBytes` letters, written into the caller's status through its
// allocator.
MSVC_PEER_EXPORT void MsvcPeer_failNextWrite(int32_t code, uint32_t textBytes);

// The host's one array of waveforms, as a host program hands it to the library.
MSVC_PEER_EXPORT OtWaves* MsvcPeer_waves(void);
// Makes waveform `index` of the array an analog one of `samples` samples, sample k holding
// index * 100 + k + 1; the array grows to hold it.
MSVC_PEER_EXPORT void MsvcPeer_setWaveform(int32_t index, int32_t samples, OtAbsoluteTime t0, double dt);
MSVC_PEER_EXPORT int32_t MsvcPeer_waveformCount(void);
MSVC_PEER_EXPORT const MsvcPeerWaveform* MsvcPeer_waveform(int32_t index);
// Calls the host would refuse: a slot the library never uses, a lock of a locked waveform, a
// release of a lock or reference not held, an index out of range.
MSVC_PEER_EXPORT int32_t MsvcPeer_hostMisuses(void);

// The alarms peer: the timed loop's operations, in the host interface's slot order.
enum MsvcAlarmsOperation : int32_t {
    kMsvcAlarmsRelease,
    kMsvcAlarmsAttach,
    kMsvcAlarmsCommit,
    kMsvcAlarmsStart,
    kMsvcAlarmsStop,
    kMsvcAlarmsSendAction7
};
// The sources handed over and not yet released.
MSVC_PEER_EXPORT int32_t MsvcAlarms_sources(void);
// Calls the operation of the source handed over last; attach passes the scheduler action. A
// release forgets the source.
MSVC_PEER_EXPORT void MsvcAlarms_drive(int32_t operation, void* schedulerAction);
