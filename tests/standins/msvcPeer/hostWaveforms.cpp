// The host's waveforms as objects of the host's compiler: each virtual function below is a slot
// of the host's virtual table, in declaration order (no name is overloaded, so that compiler keeps
// that order). The slots the library never calls count a misuse when called.

#define MSVC_PEER_BUILD
#include "hostWaveforms.h"
#include "msvcPeer.h"
#include "runtime.h"

namespace {

using msvc_peer::copyText;
using msvc_peer::equal;
using msvc_peer::length;

// Serves one array object over a fixed pool of waveforms, both called through their virtual
// tables, while exported controls set up and inspect the same state. The array is no more than a
// count: its waveforms are the first ones of the pool. A lock fills a block that points straight
// at a waveform's samples, and the matching unlock takes the times back from it. References taken
// through WDCItem and locks must be given back before WDCAllocate accepts a change. Calls turned
// down add to one misuse counter, which a reset clears.
constexpr int32_t kAnalog = 6;
constexpr int32_t kAccessReadWrite = 3;
constexpr int32_t kSized = -1;  // WDCAllocate's last argument when an array is sized
constexpr int32_t kEmptied = 0; // and when it is emptied
constexpr double kFreshDt = 1.0;
constexpr int32_t kHostOk = 0;
// What the host answers a call it turns down, and a name it does not hold.
constexpr int32_t kHostRefused = -1;
// Positive, unlike a refusal, and not counted as a misuse: asking for an attribute that was never
// set is a normal question.
constexpr int32_t kNoAttribute = 1;

int32_t g_misuses = 0;

// Counts and gives the refusal in one step, so a slot can end with a single return.
int32_t misuse()
{
    ++g_misuses;
    return kHostRefused;
}

// How the host describes one waveform's locked samples.
struct SampleBlock {
    OtAbsoluteTime t0;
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
// The offsets follow from the fields: 16 bytes of t0, 8 of dt and 4 of hostWord0 put accessWord at
// 28, and data at 48 plus 8 and 24 bytes ends at 80. A field added or resized would shift what the
// library reads.
static_assert(sizeof(SampleBlock) == 80 && offsetof(SampleBlock, accessWord) == 28 &&
              offsetof(SampleBlock, kind) == 40 && offsetof(SampleBlock, data) == 48);

// The number in a hostSlot name is its index in the table: release is slot 2 and WDAllocateSamples
// slot 3, so hostSlot4 comes next. A virtual function added, removed or moved shifts the ones
// after it, and so would a virtual destructor placed among them. Helpers therefore stay
// non-virtual.
class Waveform {
public:
    virtual int32_t hostSlot0() { return misuse(); }
    virtual int32_t hostSlot1() { return misuse(); }
    // Gives back one reference from WDCItem. The waveform lives on in the pool, and the count
    // never drops below 0.
    virtual void release()
    {
        if (state_.references <= 0) {
            misuse();
            return;
        }
        --state_.references;
    }
    virtual int32_t WDAllocateSamples(int32_t numSamples)
    {
        if (state_.locked != 0 || numSamples < 0 || numSamples > kMsvcPeerMaxSamples) return misuse();
        // Storage is fixed at 8 samples, so just the count changes and old values remain; a
        // request for 9 is refused.
        state_.samples = numSamples;
        return kHostOk;
    }
    virtual int32_t hostSlot4() { return misuse(); }
    virtual int32_t hostSlot5() { return misuse(); }
    virtual int32_t hostSlot6() { return misuse(); }
    virtual int32_t hostSlot7() { return misuse(); }
    virtual int32_t hostSlot8() { return misuse(); }
    virtual int32_t setStringAttribute(const char* name, const char* value)
    {
        copyText(named(kMsvcPeerText, name).text, kMsvcPeerTextSize, value);
        return kHostOk;
    }
    // A value that does not fit leaves the buffer as it was.
    virtual int32_t getStringAttribute(const char* name, int32_t bufferSize, char* buffer)
    {
        const MsvcPeerAttribute* found = find(kMsvcPeerText, name);
        if (found == nullptr) return kNoAttribute;
        // Strictly less leaves a byte for the terminator: a text of 5 letters needs a buffer of 6.
        // With 5 the answer is still kHostOk.
        if (bufferSize > 0 && length(found->text) < static_cast<size_t>(bufferSize)) {
            copyText(buffer, static_cast<size_t>(bufferSize), found->text);
        }
        return kHostOk;
    }
    virtual int32_t setI32Attribute(const char* name, int32_t value)
    {
        named(kMsvcPeerI32, name).i32 = value;
        return kHostOk;
    }
    virtual int32_t getI32Attribute(const char* name, int32_t* value)
    {
        const MsvcPeerAttribute* found = find(kMsvcPeerI32, name);
        if (found == nullptr) return kNoAttribute;
        *value = found->i32;
        return kHostOk;
    }
    virtual int32_t setF64Attribute(const char* name, double value)
    {
        named(kMsvcPeerF64, name).f64 = value;
        return kHostOk;
    }
    virtual int32_t getF64Attribute(const char* name, double* value)
    {
        const MsvcPeerAttribute* found = find(kMsvcPeerF64, name);
        if (found == nullptr) return kNoAttribute;
        *value = found->f64;
        return kHostOk;
    }
    virtual int32_t setBoolAttribute(const char* name, uint8_t value)
    {
        named(kMsvcPeerBool, name).boolean = value;
        return kHostOk;
    }
    // The value is set as one byte but read back as a full 32-bit integer.
    virtual int32_t getBoolAttribute(const char* name, int32_t* value)
    {
        const MsvcPeerAttribute* found = find(kMsvcPeerBool, name);
        if (found == nullptr) return kNoAttribute;
        *value = found->boolean;
        return kHostOk;
    }
    // These waveforms are analog ones.
    virtual int32_t WDAllocateDigitalSamples(int32_t, int32_t, int32_t) { return misuse(); }
    virtual int32_t WDAccessSamples_v2(int32_t accessMode, SampleBlock* block)
    {
        if (accessMode != kAccessReadWrite) return misuse();
        return lock(*block);
    }
    virtual int32_t WDUnaccessSamples_v2(SampleBlock* block) { return unlock(*block); }

    MsvcPeerWaveform& state() { return state_; }

    // Shared by the single lock and the array's lock. The caller gets a pointer to the waveform's
    // own samples, not a copy, so its writes take effect at once.
    int32_t lock(SampleBlock& block)
    {
        if (state_.locked != 0) return misuse();
        // Clears the fields not set below, among them lineCount, which stays 0.
        block = SampleBlock{};
        block.t0 = state_.t0;
        block.dt = state_.dt;
        block.accessWord = 1;
        block.sampleCount = state_.samples;
        block.kind = state_.kind;
        block.data = state_.data;
        state_.locked = 1;
        return kHostOk;
    }
    // The times the caller left in the block are the waveform's from now on.
    int32_t unlock(const SampleBlock& block)
    {
        // The data pointer ties a block to its waveform, so a block from another waveform is
        // refused and the lock stays held. Changes to the block's other fields, such as
        // sampleCount, are not taken over.
        if (state_.locked == 0 || block.data != state_.data) return misuse();
        state_.t0 = block.t0;
        state_.dt = block.dt;
        state_.locked = 0;
        return kHostOk;
    }

private:
    const MsvcPeerAttribute* find(MsvcPeerAttributeType type, const char* name) const
    {
        const MsvcPeerAttribute& slot = state_.attributes[type];
        // The test for an empty name comes first, so a slot that was never set cannot match.
        return slot.name[0] != '\0' && equal(slot.name, name) ? &slot : nullptr;
    }
    // The type's one slot, now under this name.
    MsvcPeerAttribute& named(MsvcPeerAttributeType type, const char* name)
    {
        // One slot per type means a new name replaces the old: after setting "a" and then "b" as
        // I32, asking for "a" gives kNoAttribute. The old value stays until the caller writes its
        // own, which the setters do at once.
        MsvcPeerAttribute& slot = state_.attributes[type];
        copyText(slot.name, kMsvcPeerTextSize, name);
        return slot;
    }

    MsvcPeerWaveform state_{};
};

// Initialized at compile time, so the objects and their table pointers are ready before any code
// of the module runs.
constinit Waveform g_waveforms[kMsvcPeerMaxWaveforms];

MsvcPeerWaveform freshWaveform()
{
    MsvcPeerWaveform fresh{};
    fresh.kind = kAnalog;
    fresh.dt = kFreshDt;
    return fresh;
}

class Waves {
public:
    virtual int32_t hostSlot0() { return misuse(); }
    virtual int32_t hostSlot1() { return misuse(); }
    virtual int32_t hostSlot2() { return misuse(); }
    virtual int32_t WDCCount(int32_t* count)
    {
        *count = count_;
        return kHostOk;
    }
    // A successful call adds a reference, which the caller must give back through the waveform's
    // release.
    virtual int32_t WDCItem(int32_t index, Waveform** item)
    {
        if (index < 0 || index >= count_) return misuse();
        ++g_waveforms[index].state().references;
        *item = &g_waveforms[index];
        return kHostOk;
    }
    virtual int32_t hostSlot5() { return misuse(); }
    // Waveforms the array gains start fresh; none may be locked or lent while it changes.
    virtual int32_t WDCAllocate(int32_t wdType, int32_t numWaveforms, int32_t reserved)
    {
        if (wdType != kAnalog || numWaveforms < 0 || numWaveforms > kMsvcPeerMaxWaveforms) return misuse();
        if (reserved != kSized && reserved != kEmptied) return misuse();
        // Looks at the whole pool, not just the first count_ waveforms, and does so even when the
        // count stays the same.
        for (Waveform& waveform : g_waveforms) {
            if (waveform.state().locked != 0 || waveform.state().references != 0) return misuse();
        }
        // Growing from 1 to 3 resets waveforms 1 and 2 and keeps 0. Shrinking resets nothing at
        // once; a dropped waveform is made fresh when the array grows over it again.
        for (int32_t i = count_; i < numWaveforms; ++i) g_waveforms[i].state() = freshWaveform();
        count_ = numWaveforms;
        return kHostOk;
    }
    virtual int32_t hostSlot7() { return misuse(); }
    virtual int32_t hostSlot8() { return misuse(); }
    virtual int32_t hostSlot9() { return misuse(); }
    virtual int32_t hostSlot10() { return misuse(); }
    virtual int32_t WDCAccessSamples_v2(int32_t accessMode, int32_t count, SampleBlock* blocks)
    {
        // The count must match exactly, as blocks holds one entry per waveform, in index order.
        if (accessMode != kAccessReadWrite || count != count_) return misuse();
        for (int32_t i = 0; i < count; ++i) {
            if (g_waveforms[i].lock(blocks[i]) != kHostOk) return kHostRefused;
        }
        return kHostOk;
    }
    virtual int32_t WDCUnaccessSamples_v2(int32_t count, SampleBlock* blocks)
    {
        if (count != count_) return misuse();
        // A block that unlock turns down is counted there, and the loop goes on so that the
        // remaining waveforms still get unlocked.
        for (int32_t i = 0; i < count; ++i) g_waveforms[i].unlock(blocks[i]);
        return kHostOk;
    }

    int32_t count() const { return count_; }
    // Never shrinks: setting waveform 0 in an array of 3 leaves the count at 3.
    void grow(int32_t count)
    {
        if (count > count_) count_ = count;
    }
    void empty() { count_ = 0; }

private:
    int32_t count_ = 0;
};

constinit Waves g_waves;

// Waveform 2, sample 3 gives 204. With at most 8 samples the values of two waveforms never
// overlap, so a mixed-up channel shows.
constexpr double patternValue(int32_t waveform, int32_t sample)
{
    return waveform * 100 + sample + 1;
}

} // namespace

MSVC_PEER_EXPORT OtWaves* MsvcPeer_waves()
{
    // The table pointer is the object's first word, which is where a caller holding the opaque
    // pointer looks for it.
    return reinterpret_cast<OtWaves*>(&g_waves);
}

MSVC_PEER_EXPORT void MsvcPeer_setWaveform(int32_t index, int32_t samples, OtAbsoluteTime t0, double dt)
{
    if (index < 0 || index >= kMsvcPeerMaxWaveforms || samples < 0 || samples > kMsvcPeerMaxSamples) {
        misuse();
        return;
    }
    MsvcPeerWaveform& state = g_waveforms[index].state();
    // Drops any lock, references and attributes of the earlier waveform, and leaves samples past
    // the new count at 0.
    state = freshWaveform();
    state.samples = samples;
    state.t0 = t0;
    state.dt = dt;
    for (int32_t k = 0; k < samples; ++k) state.data[k] = patternValue(index, k);
    g_waves.grow(index + 1);
}

MSVC_PEER_EXPORT int32_t MsvcPeer_waveformCount()
{
    return g_waves.count();
}

MSVC_PEER_EXPORT const MsvcPeerWaveform* MsvcPeer_waveform(int32_t index)
{
    if (index < 0 || index >= g_waves.count()) return nullptr;
    // Points at the live state, so later calls show through it; the pool is static, so the pointer
    // itself stays valid while the module is loaded.
    return &g_waveforms[index].state();
}

MSVC_PEER_EXPORT int32_t MsvcPeer_hostMisuses()
{
    return g_misuses;
}

void msvc_peer::resetHostWaveforms()
{
    // Also clears locks and references still held, which would otherwise make WDCAllocate refuse.
    // The waveforms are left zeroed, with kind and dt at 0, until WDCAllocate or
    // MsvcPeer_setWaveform makes them fresh.
    for (Waveform& waveform : g_waveforms) waveform.state() = MsvcPeerWaveform{};
    g_waves.empty();
    g_misuses = 0;
}
