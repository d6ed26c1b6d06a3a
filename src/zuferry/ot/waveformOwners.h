#pragma once
// Owners of what the host lends for a waveform: a reference to a waveform of an array, and a lock
// on the samples of one waveform or of a whole array. Each gives its loan back exactly once, on
// whichever path its owner leaves.

#include "zuferry/interfaces/waveform.h"

#include <cstddef>
#include <cstdint>

namespace zuferry::ot {

// A reference from WDCItem.
class WaveformReference {
public:
    WaveformReference() = default;
    WaveformReference(WaveformReference&& other) noexcept : waveform_(other.waveform_) { other.waveform_ = nullptr; }
    WaveformReference& operator=(WaveformReference&& other) noexcept;
    WaveformReference(const WaveformReference&) = delete;
    WaveformReference& operator=(const WaveformReference&) = delete;
    ~WaveformReference() { reset(); }

    IWaveform* get() const { return waveform_; }
    // Where WDCItem writes the waveform; any reference held before is given back first.
    IWaveform** receive();
    void reset();

private:
    IWaveform* waveform_ = nullptr;
};

// A lock on one waveform's samples, described by a block that the caller keeps (the block stays
// readable after the lock is given back). A lock is held when the host accepted it (a warning
// counts); among the locks of an array's waveforms, only those whose block the host marked as one
// to release.
class SampleLock {
public:
    enum class HeldWhen : uint8_t { accepted, acceptedAndMarked };

    SampleLock() = default;
    SampleLock(SampleLock&& other) noexcept;
    SampleLock& operator=(SampleLock&&) = delete;
    SampleLock(const SampleLock&) = delete;
    SampleLock& operator=(const SampleLock&) = delete;
    ~SampleLock() { giveBack(); }

    // Nothing held before. Returns the host result.
    int32_t take(IWaveform* waveform, SampleBlock& block, HeldWhen heldWhen);
    // The host result of the release; 0 when nothing was held.
    int32_t giveBack();
    bool held() const { return waveform_ != nullptr; }

private:
    IWaveform* waveform_ = nullptr;
    SampleBlock* block_ = nullptr;
};

// One lock on the samples of every waveform of an array, described by `count` blocks.
class ArraySampleLock {
public:
    ArraySampleLock() = default;
    ArraySampleLock(const ArraySampleLock&) = delete;
    ArraySampleLock& operator=(const ArraySampleLock&) = delete;
    ~ArraySampleLock() { giveBack(); }

    int32_t take(IWaves* waves, int32_t count, SampleBlock* blocks);
    int32_t giveBack();
    bool held() const { return waves_ != nullptr; }

private:
    IWaves* waves_ = nullptr;
    int32_t count_ = 0;
    SampleBlock* blocks_ = nullptr;
};

} // namespace zuferry::ot
