/*
 * Presents one analog waveform as an f64 buffer and lets the caller change its number of samples.
 * The constructor passes the waveform and the error places to the base adapter, whose source
 * answers the data queries. A resize checks its arguments first, then gives back the sample lock
 * and allocates through the host.
 */
#include "zuferry/ot/OTWfmBufferAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/ot/hostResult.h"

namespace zuferry::ot {
namespace {

// SingleWaveform keeps a reference to this record, so it must outlive the adapters, as a
// namespace-scope constant does. Separate current() calls on separate lines make the places
// distinguishable.
constexpr SingleWaveformPlaces kPlaces{
    .nullWaveform = std::source_location::current(),
    .numSamplesChannel = std::source_location::current(),
    .numLinesChannel = {}, // the f64 buffer asks for no line counts
    .dataChannel = std::source_location::current(),
    .bufferChannel = std::source_location::current(),
    .waveformChannel = std::source_location::current(),
    .access = std::source_location::current(),
    .unaccess = std::source_location::current(),
    .accessText = "WDAccessSamples_v2(m_hWaveform, wdtReadWrite, &(m_wdBuffer))",
    .unaccessText = "WDUnaccessSamples_v2(m_hWaveform, &(m_wdBuffer))",
};

} // namespace

OTWfmBufferAdapter::OTWfmBufferAdapter(IWaveform* waveform, zuerr::Status& status)
    : OTWfmAdapter(kWfmNoLineLayout, status, waveform, kPlaces)
{}

void OTWfmBufferAdapter::resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
{
    if (numChannels != 1) {
        status.fail(zuerr::kErrorBadCount);
        return;
    }
    // Must come before the cast to int32_t below, which would turn 2147483648 into a negative
    // count.
    if (sizePerChannel > kLargestHostCount) {
        status.fail(zuerr::kErrorCalculationOverflow);
        return;
    }
    // A failed release does not stop the method, but its error makes the last step empty the
    // waveform even if the allocation succeeds.
    source().unaccessSamples(status);
    IWaveform* const waveform = source().waveform();
    mergeHostResult(status, waveform->table->WDAllocateSamples(waveform, static_cast<int32_t>(sizePerChannel)),
                    "WDAllocateSamples(m_hWaveform, static_cast<int32_t>(sizePerChannel))");
    // The error already held stays whatever this gives.
    if (status.isError()) waveform->table->WDAllocateSamples(waveform, 0);
}

} // namespace zuferry::ot
