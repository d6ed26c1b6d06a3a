#pragma once
// An array of digital waveforms behind the line buffer, one waveform per channel, built by the
// N-channel digital waveform reads (no line layout) and writes (a line count per channel).

#include "zuferry/ot/OTWfmAdapter.h"
#include "zuferry/ot/WavesAccessor.h"

namespace zuferry::ot {

class OT1DWfmLineBufferAdapter final
    : public OTWfmAdapter<OT1DWfmLineBufferAdapter, WavesAccessor, zuferry_ILineBufferU8> {
public:
    // A null array gives -52005. `lineLayout` is kWfmNoLineLayout or kWfmLineCountPerChannel.
    OT1DWfmLineBufferAdapter(IWaves* waves, uint32_t lineLayout, zuerr::Status& status);

    void resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel, zuerr::Status& status);
};

} // namespace zuferry::ot
