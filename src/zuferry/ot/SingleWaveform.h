#pragma once
// One host waveform behind a buffer: its block and the lock on its samples, taken by the first
// data query and held until a resize or the end. Each adapter that uses it names the places its
// errors are reported from.

#include "zuerr/Status.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/waveformOwners.h"

#include <cstdint>
#include <source_location>

namespace zuferry::ot {

struct SingleWaveformPlaces {
    std::source_location nullWaveform;
    std::source_location numSamplesChannel;
    std::source_location numLinesChannel;
    std::source_location dataChannel;
    std::source_location bufferChannel;
    std::source_location waveformChannel;
    std::source_location access;
    std::source_location unaccess;
    // "error_constant" of a refused lock and release; null records the source only.
    const char* accessText;
    const char* unaccessText;
};

class SingleWaveform {
public:
    // A null waveform gives -52005.
    SingleWaveform(IWaveform* waveform, const SingleWaveformPlaces& places, zuerr::Status& status);
    SingleWaveform(const SingleWaveform&) = delete;
    SingleWaveform& operator=(const SingleWaveform&) = delete;

    IWaveform* waveform() const { return m_hWaveform; }

    uint32_t getWaveformCount(zuerr::Status& status) const { return status.isError() ? 0 : 1; }
    IWaveform* getWaveform(uint32_t index, zuerr::Status& status);
    SampleBlock* getChannelBuffer(uint32_t index, zuerr::Status& status);
    // The counts of the last successful lock, also when this one failed (all zero before the first).
    uint64_t numSamples(uint32_t channel, zuerr::Status& status);
    uint64_t numLines(uint32_t channel, zuerr::Status& status);
    void* data(uint32_t channel, zuerr::Status& status);

    // Before an allocation: the next query locks again and sees the new size.
    void unaccessSamples(zuerr::Status& status);

private:
    bool acceptChannel(uint32_t channel, const std::source_location& place, zuerr::Status& status);
    void accessSamples(zuerr::Status& status);

    IWaveform* m_hWaveform;
    SampleBlock m_wdBuffer{};
    SampleLock m_lock;
    const SingleWaveformPlaces& m_places;
};

} // namespace zuferry::ot
