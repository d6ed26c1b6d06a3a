#pragma once
// One analog waveform behind the f64 buffer, built by the single-channel analog waveform reads.

#include "zuferry/ot/OTWfmAdapter.h"
#include "zuferry/ot/SingleWaveform.h"

namespace zuferry::ot {

class OTWfmBufferAdapter final : public OTWfmAdapter<OTWfmBufferAdapter, SingleWaveform, zuferry_IBufferF64> {
public:
    // A null waveform gives -52005.
    OTWfmBufferAdapter(IWaveform* waveform, zuerr::Status& status);

    // One channel only; a refused allocation leaves the waveform empty.
    void resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status);
};

} // namespace zuferry::ot
