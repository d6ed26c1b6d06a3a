#pragma once
// One digital waveform behind the line buffer, built by the single-channel digital waveform reads.

#include "zuferry/ot/OTWfmAdapter.h"
#include "zuferry/ot/SingleWaveform.h"

namespace zuferry::ot {

class OTWfmLineBufferAdapter final
    : public OTWfmAdapter<OTWfmLineBufferAdapter, SingleWaveform, zuferry_ILineBufferU8> {
public:
    // A null waveform gives -52005.
    OTWfmLineBufferAdapter(IWaveform* waveform, zuerr::Status& status);

    // One line count only; a refused allocation leaves the waveform without samples.
    void resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel, zuerr::Status& status);
};

} // namespace zuferry::ot
