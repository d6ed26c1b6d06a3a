/*
 * Gives indexed access to the waveforms of a host array and allocates them anew. Two caches are
 * filled on first need: references to the waveforms, and sample blocks with the locks behind them.
 * Queries go through these caches and check the index against their size. An allocation drops
 * both, has the host create the waveforms, fetches them again and sizes them one by one. The locks
 * must go back before the references are released, and dropCaches keeps that order.
 */
#include "zuferry/ot/WavesAccessor.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"
#include "zuferry/ot/hostResult.h"

#include <algorithm>

namespace zuferry::ot {

WavesAccessor::WavesAccessor(IWaves* waves, zuerr::Status& status) : m_hWaves(waves)
{
    if (waves == nullptr && !status.isError()) status.fail(zuerr::kErrorInvalidParameter);
}

// The count starts at 0, so a host that fails without writing gives 0. The host is asked on each
// call and the answer is not cached.
uint32_t WavesAccessor::getWaveformCount(zuerr::Status& status)
{
    if (status.isError()) return 0;
    int32_t count = 0;
    mergeHostResult(status, m_hWaves->table->WDCCount(m_hWaves, &count), "WDCCount(m_hWaves, &channelsInData)");
    return static_cast<uint32_t>(count);
}

// Three channels of 1000000000 samples are refused although both numbers fit, because the product
// is 3000000000. The two single checks come first for a reason: once both factors fit in 31 bits,
// their product cannot overflow 64 bits.
void WavesAccessor::checkAllocationSize(uint64_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
{
    // Counts beyond a signed 32-bit number would reach the host as negative ones: the samples per
    // channel, the channels, and the samples of all channels together.
    const bool fits = sizePerChannel <= kLargestHostCount && numChannels <= kLargestHostCount &&
                      numChannels * sizePerChannel <= kLargestHostCount;
    if (!fits) status.fail(zuerr::kErrorCalculationOverflow);
}

void WavesAccessor::dropCaches(zuerr::Status& status)
{
    // Locks go back while the waveforms they were taken on are still referenced. The flag is
    // cleared even when a release reports an error, so the next query locks afresh.
    if (m_samplesAccessed) {
        unaccessSamples(status);
        m_samplesAccessed = false;
    }
    releaseWaveforms();
}

void WavesAccessor::allocate(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
{
    if (status.isError()) return;
    // The sizes are checked before the caches are dropped, so a refused request leaves the
    // existing waveforms and locks alone.
    checkAllocationSize(numChannels, sizePerChannel, status);
    if (status.isError()) return;
    dropCaches(status);
    // No error test is needed after this call, because fetchWaveforms does nothing when the status
    // already holds an error.
    mergeHostResult(status,
                    m_hWaves->table->WDCAllocate(m_hWaves, kWaveformKindAnalog, static_cast<int32_t>(numChannels),
                                                 kWavesAllocateReserved),
                    "WDCAllocate(m_hWaves, wdType, numChannels, -1)");
    fetchWaveforms(status);
    if (status.isError()) return;
    // Every waveform is tried; the first failure stays in the status.
    for (const WaveformReference& waveform : m_waveformCache) {
        mergeHostResult(status,
                        waveform.get()->table->WDAllocateSamples(waveform.get(), static_cast<int32_t>(sizePerChannel)),
                        "WDAllocateSamples( *waveformItr, static_cast<int32_t>(sizePerChannel))");
    }
}

void WavesAccessor::allocateDigital(const zuferry_LineCounts& linesPerChannel, uint64_t sizePerChannel,
                                    zuerr::Status& status)
{
    if (status.isError()) return;
    checkAllocationSize(linesPerChannel.size, sizePerChannel, status);
    if (status.isError()) return;
    // An empty record may have a null pointer, since none of its entries is read.
    if (linesPerChannel.size != 0 && linesPerChannel.data == nullptr) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    dropCaches(status);
    mergeHostResult(status,
                    m_hWaves->table->WDCAllocate(m_hWaves, kWaveformKindDigital,
                                                 static_cast<int32_t>(linesPerChannel.size), kWavesAllocateReserved),
                    "WDCAllocate( m_hWaves, wdType, static_cast<int32_t>(linesPerChannel->size), -1)");
    fetchWaveforms(status);
    if (status.isError()) return;
    // Line counts are read only as far as the record reaches.
    const size_t count = std::min<size_t>(m_waveformCache.size(), linesPerChannel.size);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t numLines = linesPerChannel.data[i];
        // This check runs inside the loop, after the host has allocated the array. With an
        // oversized count in the third entry, the first two waveforms have already been given
        // their samples. A host refusal, in contrast, is recorded and the loop goes on.
        if (numLines > kLargestHostCount) {
            status.fail(zuerr::kErrorBadDataSize);
            return;
        }
        IWaveform* const waveform = m_waveformCache[i].get();
        mergeHostResult(status,
                        waveform->table->WDAllocateDigitalSamples(waveform, static_cast<int32_t>(sizePerChannel),
                                                                  static_cast<int32_t>(numLines),
                                                                  kDigitalSamplesReserved),
                        "WDAllocateDigitalSamples( *iter, static_cast<int32_t>(sizePerChannel), "
                        "static_cast<int32_t>(numLines), 0)");
    }
}

IWaveform* WavesAccessor::getWaveform(uint32_t index, zuerr::Status& status)
{
    fetchWaveforms(status);
    if (status.isError()) return nullptr;
    // The cache has the size the host reported, so the index is checked after the fetch. With no
    // waveforms even index 0 is refused.
    if (index >= m_waveformCache.size()) {
        status.fail(zuerr::kErrorBadSelector);
        return nullptr;
    }
    // The cache keeps the reference; the returned pointer is borrowed and may dangle once an
    // allocation releases the cache.
    return m_waveformCache[index].get();
}

SampleBlock* WavesAccessor::getChannelBuffer(uint32_t index, zuerr::Status& status)
{
    accessSamples(status);
    if (status.isError()) return nullptr;
    // The number of blocks is known after the locking step, so the index cannot be tested earlier.
    if (index >= m_bufferCache.size()) {
        status.fail(zuerr::kErrorBadSelector);
        return nullptr;
    }
    // Points into the vector, so it holds until the samples are unlocked and the blocks are
    // cleared.
    return &m_bufferCache[index];
}

uint64_t WavesAccessor::numSamples(uint32_t channel, zuerr::Status& status)
{
    const SampleBlock* const block = getChannelBuffer(channel, status);
    // A result of 0 stands for an error as well as for an empty waveform; the status tells them
    // apart.
    return block == nullptr ? 0 : widenedHostCount(block->sampleCount);
}

uint64_t WavesAccessor::numLines(uint32_t channel, zuerr::Status& status)
{
    const SampleBlock* const block = getChannelBuffer(channel, status);
    return block == nullptr ? 0 : widenedHostCount(block->lineCount);
}

void* WavesAccessor::data(uint32_t channel, zuerr::Status& status)
{
    const SampleBlock* const block = getChannelBuffer(channel, status);
    return block == nullptr ? nullptr : block->data;
}

// Does its work once and returns at once on later calls, until releaseWaveforms clears the flag.
void WavesAccessor::fetchWaveforms(zuerr::Status& status)
{
    if (status.isError() || m_waveformsFetched) return;
    const uint32_t count = getWaveformCount(status);
    if (status.isError()) return;
    // Growing the cache can throw. The exception becomes an error in the status, which also keeps
    // the loop below from indexing a cache that was not resized.
    try {
        m_waveformCache.resize(count);
    } catch (...) {
        statusFromCurrentException(status);
    }
    for (uint32_t i = 0; i < count && !status.isError(); ++i) {
        mergeHostResult(status,
                        m_hWaves->table->WDCItem(m_hWaves, static_cast<int32_t>(i), m_waveformCache[i].receive()),
                        "WDCItem(m_hWaves, i, &m_waveformCache[i])");
        // A host may succeed without a waveform, which nothing could lock, size or ask.
        if (!status.isError() && m_waveformCache[i].get() == nullptr) status.fail(zuerr::kErrorBadPointer);
    }
    // A failed fetch keeps nothing: the references already taken go back.
    if (status.isError()) {
        // The flag is still false here, so a later call with a clean status starts the whole fetch
        // again.
        releaseWaveforms();
        return;
    }
    m_waveformsFetched = true;
}

void WavesAccessor::releaseWaveforms()
{
    m_waveformCache.clear();
    m_waveformsFetched = false;
}

// Locks the samples in one of three ways. Waveforms already fetched are locked one by one, a
// single waveform is fetched and locked by itself, and several unfetched ones share one array
// lock. For four channels that means one host lock at first, but four if getWaveform ran before.
// With no waveforms it succeeds with no blocks, and the index check then refuses the query.
void WavesAccessor::accessSamples(zuerr::Status& status)
{
    if (status.isError() || m_samplesAccessed) return;
    const uint32_t count = getWaveformCount(status);
    try {
        // The blocks and lock slots get their full size before a lock is taken, because the locks
        // are handed the addresses of these blocks.
        m_bufferCache.assign(count, SampleBlock{});
        m_waveformLocks.resize(count);
    } catch (...) {
        statusFromCurrentException(status);
    }
    if (!status.isError()) {
        if (m_waveformsFetched) {
            lockEachWaveform(count, status);
        } else if (count == 1) {
            // This also marks the waveforms as fetched, so after an unlock without a release the
            // next access would go through lockEachWaveform.
            fetchWaveforms(status);
            if (!status.isError() && !m_waveformCache.empty()) {
                mergeHostResult(status,
                                m_waveformLocks[0].take(m_waveformCache[0].get(), m_bufferCache[0],
                                                        SampleLock::HeldWhen::acceptedAndMarked),
                                "WDAccessSamples_v2(m_waveformCache[channel], wdtReadWrite, &m_bufferCache[channel])");
            }
        } else if (count > 1) {
            mergeHostResult(status, m_arrayLock.take(m_hWaves, static_cast<int32_t>(count), m_bufferCache.data()),
                            "WDCAccessSamples_v2(m_hWaves, wdtReadWrite, channelsInData, &m_bufferCache[0])");
        }
    }
    // A failure leaves neither blocks nor a set flag behind, so a later query tries the lock
    // again.
    if (status.isError()) {
        m_waveformLocks.clear();
        m_bufferCache.clear();
    }
    m_samplesAccessed = !status.isError();
}

// Every waveform is tried; when one fails, the locks already taken go back and the access error
// stays in the status.
void WavesAccessor::lockEachWaveform(uint32_t count, zuerr::Status& status)
{
    // The count was asked from the host again and may differ from the number cached at the fetch;
    // the smaller one keeps both vectors in bounds. Blocks beyond the fetched waveforms stay
    // zeroed.
    const size_t fetched = std::min<size_t>(count, m_waveformCache.size());
    for (size_t i = 0; i < fetched; ++i) {
        mergeHostResult(status,
                        m_waveformLocks[i].take(m_waveformCache[i].get(), m_bufferCache[i],
                                                SampleLock::HeldWhen::acceptedAndMarked),
                        "WDAccessSamples_v2(m_waveformCache[channel], wdtReadWrite, &m_bufferCache[channel])");
    }
    if (!status.isError()) return;
    // Release errors are gathered apart and merged afterwards, behind the access error that caused
    // the rollback.
    zuerr::Status rollback;
    unaccessSamples(rollback);
    status.mergeFrom(rollback);
}

void WavesAccessor::unaccessSamples(zuerr::Status& status)
{
    // Blocks exist whenever locks do, so no blocks means there is nothing to give back. The
    // m_samplesAccessed flag is left to the callers, which set it themselves.
    if (m_bufferCache.empty()) return;
    // Whichever way the locks were taken decides how they go back, so an array lock never
    // releases per-waveform locks, nor the reverse.
    if (m_arrayLock.held()) {
        mergeHostResult(status, m_arrayLock.giveBack(),
                        "WDCUnaccessSamples_v2(m_hWaves, static_cast<int32>(m_bufferCache.size()), "
                        "&m_bufferCache[0])");
    }
    // The loop goes on after a failed release, so one refusal does not keep the remaining locks
    // from being given back.
    for (SampleLock& lock : m_waveformLocks) {
        mergeHostResult(status, lock.giveBack(), "WDUnaccessSamples_v2(m_waveformCache[i], &m_bufferCache[i])");
    }
    m_waveformLocks.clear();
    m_bufferCache.clear();
}

} // namespace zuferry::ot
