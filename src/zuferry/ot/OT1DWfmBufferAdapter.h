#pragma once
// An array of analog waveforms behind the f64 buffer, one waveform per channel, built by the
// N-channel analog waveform reads and writes.

#include "zuferry/ot/OTWfmAdapter.h"
#include "zuferry/ot/WavesAccessor.h"

namespace zuferry::ot {

class OT1DWfmBufferAdapter final : public OTWfmAdapter<OT1DWfmBufferAdapter, WavesAccessor, zuferry_IBufferF64> {
public:
    // A null array gives -52005.
    OT1DWfmBufferAdapter(IWaves* waves, zuerr::Status& status);

    void resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status);
};

} // namespace zuferry::ot
