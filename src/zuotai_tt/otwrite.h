#pragma once
// What the writes share beyond their frame.

#include "zuerr/Status.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>

namespace otwrite {

// -52005 for a null count location or value.
[[gnu::cold]] void failNullOutputs(zuerr::Status& status);

// A write refuses a null count location, or a null value of a one-value write, with -52005; true
// when it did.
inline bool refuseNullOutputs(const int32_t* numSamplesWritten, const void* value, zuerr::Status& status)
{
    if (numSamplesWritten != nullptr && value != nullptr) return false;
    failNullOutputs(status);
    return true;
}

// The checks of the waveforms a write is given: each of the write's kind (-200094 digital,
// -200095 analog expected), and each as long as the first and, when the task asks for it, of the
// first one's dt (-200103, then -209824). Nothing once the status holds an error.
void checkWaveformKind(const zuferry::SampleBlock& block, int32_t expectedKind, zuerr::Status& status);
void checkWaveformsConsistent(const zuferry::SampleBlock& block, uint32_t expectedSamples, double expectedDt,
                              bool checkDt, zuerr::Status& status);
// A one-sample write refuses a first waveform of more samples with -200673.
void refuseSeveralSamples(uint64_t firstWaveformSamples, zuerr::Status& status);

} // namespace otwrite
