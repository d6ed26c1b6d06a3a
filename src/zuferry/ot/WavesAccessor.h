#pragma once
// The one place that talks to a host array of waveforms: counts, (re)allocates, fetches and locks
// its waveforms for one export call, caching what it fetched and locked so that the plug-in's
// many queries reach the host once per waveform.

#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/waveformOwners.h"

#include <cstdint>
#include <vector>

namespace zuferry::ot {

class WavesAccessor {
public:
    // A null array gives -52005.
    WavesAccessor(IWaves* waves, zuerr::Status& status);
    // The locks go back before the references, as the members are ordered.
    ~WavesAccessor() = default;
    WavesAccessor(const WavesAccessor&) = delete;
    WavesAccessor& operator=(const WavesAccessor&) = delete;

    // Asks the host each time.
    uint32_t getWaveformCount(zuerr::Status& status);
    // `numChannels` analog waveforms of `sizePerChannel` samples.
    void allocate(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status);
    // One digital waveform per line count; a record with a size but no counts gives -50004.
    void allocateDigital(const zuferry_LineCounts& linesPerChannel, uint64_t sizePerChannel, zuerr::Status& status);
    IWaveform* getWaveform(uint32_t index, zuerr::Status& status);
    // The block of waveform `index`, with every waveform of the array locked.
    SampleBlock* getChannelBuffer(uint32_t index, zuerr::Status& status);

    // What a buffer asks of a channel, through its locked block; 0 or null when there is none.
    uint64_t numSamples(uint32_t channel, zuerr::Status& status);
    uint64_t numLines(uint32_t channel, zuerr::Status& status);
    void* data(uint32_t channel, zuerr::Status& status);

private:
    void fetchWaveforms(zuerr::Status& status);
    void releaseWaveforms();
    void accessSamples(zuerr::Status& status);
    void lockEachWaveform(uint32_t count, zuerr::Status& status);
    void unaccessSamples(zuerr::Status& status);
    void dropCaches(zuerr::Status& status);
    void checkAllocationSize(uint64_t numChannels, uint64_t sizePerChannel, zuerr::Status& status);

    IWaves* m_hWaves;
    // Once fetched, no entry is null: a missing waveform fails the fetch with -50004.
    std::vector<WaveformReference> m_waveformCache;
    bool m_waveformsFetched = false;
    std::vector<SampleBlock> m_bufferCache;
    // One of the two holds the locks while m_samplesAccessed is set.
    std::vector<SampleLock> m_waveformLocks;
    ArraySampleLock m_arrayLock;
    bool m_samplesAccessed = false;
};

} // namespace zuferry::ot
