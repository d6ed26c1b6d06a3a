/*
 * Presents one digital waveform as a line buffer and lets the caller change its samples and lines.
 * A resize runs through its argument checks before it touches the waveform, so a refused argument
 * leaves both the samples and the lock as they were. After that it gives back the lock and
 * allocates through the host.
 */
#include "zuferry/ot/OTWfmLineBufferAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/ot/hostResult.h"

namespace zuferry::ot {
namespace {

// The lock and its release report their source only.
constexpr SingleWaveformPlaces kPlaces{
    .nullWaveform = std::source_location::current(),
    .numSamplesChannel = std::source_location::current(),
    .numLinesChannel = std::source_location::current(),
    .dataChannel = std::source_location::current(),
    .bufferChannel = std::source_location::current(),
    .waveformChannel = std::source_location::current(),
    .access = std::source_location::current(),
    .unaccess = std::source_location::current(),
    .accessText = nullptr,
    .unaccessText = nullptr,
};

} // namespace

// The base is told that there is no line layout, and the places record is kept by reference in
// SingleWaveform, so it has to stay at namespace scope.
OTWfmLineBufferAdapter::OTWfmLineBufferAdapter(IWaveform* waveform, zuerr::Status& status)
    : OTWfmAdapter(kWfmNoLineLayout, status, waveform, kPlaces)
{}

void OTWfmLineBufferAdapter::resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                                    zuerr::Status& status)
{
    if (linesPerChannel == nullptr) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    // The record must hold exactly one entry, since there is one waveform; this also guarantees
    // that data[0] below lies inside it.
    if (linesPerChannel->size != 1) {
        status.fail(zuerr::kErrorBadCount);
        return;
    }
    if (sizePerChannel > kLargestHostCount) {
        status.fail(zuerr::kErrorCalculationOverflow);
        return;
    }
    // Tested before the first entry is read. A record may claim one entry and still carry a null
    // pointer.
    if (linesPerChannel->data == nullptr) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    // A line count beyond a signed 32-bit number would reach the host as a negative one.
    const uint32_t numLines = linesPerChannel->data[0];
    if (numLines > kLargestHostCount) {
        status.fail(zuerr::kErrorBadDataSize);
        return;
    }
    // The lock goes back before the host reallocates, so that the next query locks again and gets
    // a block for the new samples.
    source().unaccessSamples(status);
    IWaveform* const waveform = source().waveform();
    mergeHostResult(status,
                    waveform->table->WDAllocateDigitalSamples(waveform, static_cast<int32_t>(sizePerChannel),
                                                              static_cast<int32_t>(numLines), kDigitalSamplesReserved),
                    "WDAllocateDigitalSamples( m_hWaveform, static_cast<int32_t>(sizePerChannel), "
                    "static_cast<int32_t>(linesPerChannel->data[0]), 0)");
    // The error already held stays whatever this gives.
    if (status.isError()) {
        // Reached for an error from the release as well as from the allocation. The sample count
        // drops to 0 while the line count stays as requested.
        waveform->table->WDAllocateDigitalSamples(waveform, 0, static_cast<int32_t>(numLines), kDigitalSamplesReserved);
    }
}

} // namespace zuferry::ot
