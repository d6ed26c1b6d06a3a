// The driver plug-in zumivraMsvc: the lifecycle entries, the scaled waveform read and write and
// the scalar counter writes, each keeping what it received and saw (msvcPeer.h). The library
// reports the entries left out as unsupported; the tests reach none of them.

#define MSVC_PEER_BUILD
#include "hostWaveforms.h"
#include "msvcPeer.h"
#include "pluginInterfaces.h"
#include "runtime.h"

namespace {

using namespace msvc_peer;

constexpr uint32_t kReadChannels = 2;
// A caller's failure text, which names the driver's translator as the driver's own statuses do:
// {"translator":"mvlator_zumivra","msvc_peer":"ppp..."}.
constexpr char kFailurePrefix[] = "{\"translator\":\"mvlator_zumivra\",\"msvc_peer\":\"";
constexpr char kFailureSuffix[] = "\"}";
constexpr char kFailureLetter = 'p';
constexpr uint32_t kLongestFailureText = 4096;
constexpr char kEmptyRoot[] = "{}";
constexpr char kSentinel = 'J';

Context g_context{};
Task g_task{};
MsvcPeerCall g_calls[kMsvcPeerEntries];
MsvcPeerChannel g_channels[kMsvcPeerMaxWaveforms];
MsvcPeerOwnStatus g_ownStatus;
int32_t g_failureCode = 0;
uint32_t g_failureBytes = 0;

bool failed(const Status* status)
{
    return status == nullptr || status->code < 0;
}

// The entry's record, started afresh for this call.
MsvcPeerCall& enter(MsvcPeerEntry entry, const Task* task)
{
    MsvcPeerCall& call = g_calls[entry];
    const int32_t calls = call.calls + 1;
    call = MsvcPeerCall{};
    call.calls = calls;
    call.ownTask = task == &g_task ? 1 : 0;
    return call;
}

MsvcPeerLayout recorded(BufferLayout layout)
{
    return {layout.shape, layout.padding, layout.reserved};
}

// --- What the waveform read writes and reads back -------------------------------------------------

OtAbsoluteTime readT0(uint32_t channel)
{
    return {0x1000 + channel, 0x80000000, 0x5000 + channel, 7};
}
// (channel + 1) / 8 seconds.
OtAbsoluteTime readDt(uint32_t channel)
{
    return {0, 0x20000000 * (channel + 1), 0, 0};
}
constexpr const char* kBoolName = "peerBool";
constexpr const char* kI32Name = "peerI32";
constexpr const char* kF64Name = "peerF64";
constexpr const char* kTextName = "peerText";
constexpr int32_t kI32Base = -7;
constexpr double kF64Base = 2.5;
constexpr const char* kTexts[kReadChannels] = {"ch0", "ch1"};

double readSample(uint32_t channel, int64_t index)
{
    return static_cast<double>(channel * 100 + static_cast<uint32_t>(index) + 1);
}

// The target of a text attribute: the library only assigns it; the other slots answer as a
// plain text would.
char* textOf(String* string)
{
    return static_cast<char*>(string->self);
}
const StringTable kTextTarget{
    [](String* string, Status*) -> uint64_t { return length(textOf(string)); },
    [](String* string, char* buffer, uint64_t size, Status*) { copyText(buffer, size, textOf(string)); },
    [](String* string, Status*) { textOf(string)[0] = '\0'; },
    [](String* string, const char* bytes, uint64_t size, Status*) {
        const uint64_t kept = size < kMsvcPeerTextSize ? size : kMsvcPeerTextSize - 1;
        copyBytes(textOf(string), bytes, kept);
        textOf(string)[kept] = '\0';
    },
    [](String* string, Status*) -> const char* { return textOf(string); },
    [](String* string, Status*) -> char* { return textOf(string); },
    [](String* string, uint64_t size, Status*) {
        if (size < kMsvcPeerTextSize) textOf(string)[size] = '\0';
    },
};

// Sets the channel's times and one attribute of each type, then reads them all back.
void timeAndLabel(AttributeAccessor* accessor, uint32_t channel, Status* status)
{
    const AttributeAccessorTable& table = *accessor->table;
    table.setT0(accessor, channel, readT0(channel), status);
    table.setDt(accessor, channel, readDt(channel), status);
    table.setAttributeBool(accessor, channel, kBoolName, channel == 1 ? 1 : 0, status);
    table.setAttributeI32(accessor, channel, kI32Name, kI32Base - static_cast<int32_t>(channel), status);
    table.setAttributeF64(accessor, channel, kF64Name, kF64Base + channel, status);
    table.setAttributeString(accessor, channel, kTextName, kTexts[channel], status);

    MsvcPeerChannel& seen = g_channels[channel];
    seen.t0 = table.getT0(accessor, channel, status);
    seen.dt = table.getDt(accessor, channel, status);
    seen.boolValue = table.getAttributeBool(accessor, channel, kBoolName, status);
    seen.i32Value = table.getAttributeI32(accessor, channel, kI32Name, status);
    seen.f64Value = table.getAttributeF64(accessor, channel, kF64Name, status);
    String target{&kTextTarget, seen.text};
    table.getAttributeString(accessor, channel, kTextName, &target, status);
}

// --- A status of the peer's own ---------------------------------------------------------------------

// Grows the buffer on the peer's heap in the callers' layout: the text kept, zero bytes after it
// and the sentinel as the last byte; the first buffer starts as the empty object.
uint8_t growOwn(Status* status, uint32_t capacity)
{
    if (capacity == 0) {
        release(status->info);
        status->info = nullptr;
        status->capacity = 0;
        return 1;
    }
    if (capacity <= status->capacity) return 1;
    if (capacity < sizeof kEmptyRoot + 1) return 0;
    const bool first = status->info == nullptr;
    auto* text = static_cast<char*>(reallocate(status->info, capacity));
    if (text == nullptr) return 0;
    if (first) {
        copyText(text, capacity, kEmptyRoot);
    } else {
        text[status->capacity - 1] = '\0';
    }
    text[capacity - 1] = kSentinel;
    status->info = text;
    status->capacity = capacity;
    return 1;
}

// Asks for the channel after the last, which the library refuses into the peer's status; the
// peer then gives the text's buffer back through the same allocator.
void askPastTheLastChannel(BufferF64* buffer)
{
    Status own{0, 0, &growOwn, nullptr};
    buffer->table->getData(buffer, kReadChannels, &own);
    g_ownStatus.code = own.code;
    copyText(g_ownStatus.text, sizeof g_ownStatus.text, own.info);
    own.allocator(&own, 0);
    g_ownStatus.liveBlocks = liveBlocks();
}

// --- The caller's status ------------------------------------------------------------------------------

// The failure that failNextWrite asked for, its text laid out in the buffer that the caller's
// allocator gives: the text, zero bytes, the sentinel.
void reportFailure(Status* status)
{
    const int32_t code = g_failureCode;
    g_failureCode = 0;
    if (code == 0 || failed(status)) return;
    status->code = code;
    const uint32_t prefix = sizeof kFailurePrefix - 1;
    const uint32_t suffix = sizeof kFailureSuffix - 1;
    const uint32_t textLength = prefix + g_failureBytes + suffix;
    const uint32_t needed = textLength + 2;
    if (status->capacity < needed && (status->allocator == nullptr || status->allocator(status, needed) == 0)) return;
    if (status->info == nullptr || status->capacity < needed) return;
    char* text = status->info;
    copyBytes(text, kFailurePrefix, prefix);
    for (uint32_t i = 0; i < g_failureBytes; ++i) text[prefix + i] = kFailureLetter;
    copyBytes(text + prefix + g_failureBytes, kFailureSuffix, suffix);
    for (uint32_t i = textLength; i + 1 < status->capacity; ++i) text[i] = '\0';
    text[status->capacity - 1] = kSentinel;
}

int64_t writePair(MsvcPeerCall& call, uint32_t channelKind, uint8_t autoStart, double timeout, Status* status)
{
    call.channelKind = channelKind;
    call.autoStart = autoStart;
    call.timeout = timeout;
    reportFailure(status);
    return failed(status) ? 0 : 1;
}

} // namespace

// --- Lifecycle ----------------------------------------------------------------------------------------

MSVC_PEER_EXPORT Context* zumivraMsvc_createContext(const char*, Status*)
{
    return &g_context;
}

MSVC_PEER_EXPORT void zumivraMsvc_destroyContext(Context*, Status*) {}

MSVC_PEER_EXPORT Task* zumivraMsvc_createTask(Context*, const char*, const char*, const char*, uint32_t, Status*)
{
    return &g_task;
}

MSVC_PEER_EXPORT void zumivraMsvc_destroyTask(Task*, Status*) {}

// --- Waveforms ------------------------------------------------------------------------------------------

// Sizes the caller's waveforms to two channels of `samples`, writes their samples, times and
// attributes, and reads the times and attributes back.
MSVC_PEER_EXPORT int64_t zumivraMsvc_readScaledVectorF64(Task* task, uint32_t channelKind, BufferF64* buffer,
                                                         BufferLayout layout, int64_t samples, double timeout,
                                                         Status* status)
{
    MsvcPeerCall& call = enter(kMsvcPeerReadWaveforms, task);
    call.channelKind = channelKind;
    call.layout = recorded(layout);
    call.samples = samples;
    call.timeout = timeout;
    if (failed(status) || samples < 0 || samples > kMsvcPeerMaxSamples) return 0;
    buffer->table->resize(buffer, kReadChannels, static_cast<uint64_t>(samples), status);
    for (uint32_t channel = 0; channel < kReadChannels; ++channel) {
        double* data = buffer->table->getData(buffer, channel, status);
        if (failed(status) || data == nullptr) return 0;
        for (int64_t k = 0; k < samples; ++k) data[k] = readSample(channel, k);
    }
    AttributeAccessor* accessor = buffer->table->getAttributeAccessor(buffer);
    for (uint32_t channel = 0; channel < kReadChannels; ++channel) timeAndLabel(accessor, channel, status);
    askPastTheLastChannel(buffer);
    return failed(status) ? 0 : samples;
}

// Reads each channel's samples and times from the caller's waveforms; returns the last channel's
// number of samples.
MSVC_PEER_EXPORT int64_t zumivraMsvc_writeScaledVectorF64(Task* task, uint32_t channelKind, const BufferF64* source,
                                                          BufferLayout layout, uint8_t autoStart, double timeout,
                                                          Status* status)
{
    MsvcPeerCall& call = enter(kMsvcPeerWriteWaveforms, task);
    call.channelKind = channelKind;
    call.layout = recorded(layout);
    call.autoStart = autoStart;
    call.timeout = timeout;
    if (failed(status)) return 0;
    const uint32_t channels = source->table->getNumChannels(source, status);
    const AttributeAccessor* accessor = source->table->getConstAttributeAccessor(source);
    uint64_t samples = 0;
    for (uint32_t channel = 0; channel < channels && channel < kMsvcPeerMaxWaveforms; ++channel) {
        MsvcPeerChannel& seen = g_channels[channel];
        seen.samples = source->table->getNumSamples(source, channel, status);
        const double* data = source->table->getConstData(source, channel, status);
        if (failed(status) || data == nullptr) return 0;
        if (seen.samples > 0) {
            seen.first = data[0];
            seen.last = data[seen.samples - 1];
        }
        seen.t0 = accessor->table->getT0(accessor, channel, status);
        seen.dt = accessor->table->getDt(accessor, channel, status);
        samples = seen.samples;
    }
    return failed(status) ? 0 : static_cast<int64_t>(samples);
}

// --- Counter pairs, by value --------------------------------------------------------------------------

MSVC_PEER_EXPORT int64_t zumivraMsvc_writeScalarCounterDutyCycleAndFrequencyF64(Task* task, uint32_t channelKind,
                                                                                uint8_t autoStart, double timeout,
                                                                                PairF64 pair, Status* status)
{
    MsvcPeerCall& call = enter(kMsvcPeerWriteFrequency, task);
    call.pairF64[0] = pair.first;
    call.pairF64[1] = pair.second;
    return writePair(call, channelKind, autoStart, timeout, status);
}

MSVC_PEER_EXPORT int64_t zumivraMsvc_writeScalarCounterHighAndLowTicksU32(Task* task, uint32_t channelKind,
                                                                          uint8_t autoStart, double timeout,
                                                                          PairU32 pair, Status* status)
{
    MsvcPeerCall& call = enter(kMsvcPeerWriteTicks, task);
    call.pairU32[0] = pair.first;
    call.pairU32[1] = pair.second;
    return writePair(call, channelKind, autoStart, timeout, status);
}

MSVC_PEER_EXPORT int64_t zumivraMsvc_writeScalarCounterHighAndLowTimesF64(Task* task, uint32_t channelKind,
                                                                          uint8_t autoStart, double timeout,
                                                                          PairF64 pair, Status* status)
{
    MsvcPeerCall& call = enter(kMsvcPeerWriteTimes, task);
    call.pairF64[0] = pair.first;
    call.pairF64[1] = pair.second;
    return writePair(call, channelKind, autoStart, timeout, status);
}

// --- Controls -----------------------------------------------------------------------------------------

MSVC_PEER_EXPORT void MsvcPeer_reset()
{
    for (MsvcPeerCall& call : g_calls) call = MsvcPeerCall{};
    for (MsvcPeerChannel& channel : g_channels) channel = MsvcPeerChannel{};
    g_ownStatus = MsvcPeerOwnStatus{};
    g_failureCode = 0;
    g_failureBytes = 0;
    resetHostWaveforms();
}

MSVC_PEER_EXPORT const MsvcPeerCall* MsvcPeer_call(int32_t entry)
{
    return entry >= 0 && entry < kMsvcPeerEntries ? &g_calls[entry] : nullptr;
}

MSVC_PEER_EXPORT const MsvcPeerChannel* MsvcPeer_channel(int32_t index)
{
    return index >= 0 && index < kMsvcPeerMaxWaveforms ? &g_channels[index] : nullptr;
}

MSVC_PEER_EXPORT const MsvcPeerOwnStatus* MsvcPeer_ownStatus()
{
    return &g_ownStatus;
}

MSVC_PEER_EXPORT void MsvcPeer_failNextWrite(int32_t code, uint32_t textBytes)
{
    g_failureCode = code;
    g_failureBytes = textBytes < kLongestFailureText ? textBytes : kLongestFailureText;
}
