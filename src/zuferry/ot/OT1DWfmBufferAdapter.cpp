#include "zuferry/ot/OT1DWfmBufferAdapter.h"

namespace zuferry::ot {

OT1DWfmBufferAdapter::OT1DWfmBufferAdapter(IWaves* waves, zuerr::Status& status)
    : OTWfmAdapter(kWfmNoLineLayout, status, waves)
{}

void OT1DWfmBufferAdapter::resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status& status)
{
    source().allocate(numChannels, sizePerChannel, status);
}

} // namespace zuferry::ot
