/*
 * Answers data queries for one host waveform, locking its samples on first need and keeping the
 * lock for later ones. A query first passes acceptChannel, then accessSamples, and then reads the
 * block that the lock filled. After unaccessSamples the next query takes a fresh lock.
 */
#include "zuferry/ot/SingleWaveform.h"

#include "zuerr/errors.h"
#include "zuferry/ot/hostResult.h"

namespace zuferry::ot {
SingleWaveform::SingleWaveform(IWaveform* waveform, const SingleWaveformPlaces& places, zuerr::Status& status)
    : m_hWaveform(waveform), m_places(places)
{
    // An error already in the status is kept, so the null waveform does not replace an earlier
    // cause.
    if (waveform == nullptr && !status.isError()) status.fail(zuerr::kErrorInvalidParameter, places.nullWaveform);
}

// Channel 0 is the one valid index. An earlier error also gives false, but without a new report,
// so the first cause stands.
bool SingleWaveform::acceptChannel(uint32_t channel, const std::source_location& place, zuerr::Status& status)
{
    if (status.isError()) return false;
    if (channel == 0) return true;
    status.fail(zuerr::kErrorBadSelector, place);
    return false;
}

void SingleWaveform::accessSamples(zuerr::Status& status)
{
    // Callers come here after acceptChannel, so the status is free of errors at this point. A held
    // lock makes repeated queries cheap.
    if (m_lock.held()) return;
    mergeHostResult(status, m_lock.take(m_hWaveform, m_wdBuffer, SampleLock::HeldWhen::accepted), m_places.accessText,
                    m_places.access);
}

void SingleWaveform::unaccessSamples(zuerr::Status& status)
{
    mergeHostResult(status, m_lock.giveBack(), m_places.unaccessText, m_places.unaccess);
}

IWaveform* SingleWaveform::getWaveform(uint32_t index, zuerr::Status& status)
{
    if (!acceptChannel(index, m_places.waveformChannel, status)) return nullptr;
    // The samples are locked even though just the handle is returned, so a refused lock gives null
    // here too.
    accessSamples(status);
    return status.isError() ? nullptr : m_hWaveform;
}

SampleBlock* SingleWaveform::getChannelBuffer(uint32_t index, zuerr::Status& status)
{
    if (!acceptChannel(index, m_places.bufferChannel, status)) return nullptr;
    accessSamples(status);
    // The address stays the same for the life of this object, but its contents are renewed by the
    // next lock.
    return status.isError() ? nullptr : &m_wdBuffer;
}

uint64_t SingleWaveform::numSamples(uint32_t channel, zuerr::Status& status)
{
    if (!acceptChannel(channel, m_places.numSamplesChannel, status)) return 0;
    accessSamples(status);
    return widenedHostCount(m_wdBuffer.sampleCount);
}

uint64_t SingleWaveform::numLines(uint32_t channel, zuerr::Status& status)
{
    if (!acceptChannel(channel, m_places.numLinesChannel, status)) return 0;
    accessSamples(status);
    return widenedHostCount(m_wdBuffer.lineCount);
}

void* SingleWaveform::data(uint32_t channel, zuerr::Status& status)
{
    if (!acceptChannel(channel, m_places.dataChannel, status)) return nullptr;
    accessSamples(status);
    return status.isError() ? nullptr : m_wdBuffer.data;
}

} // namespace zuferry::ot
