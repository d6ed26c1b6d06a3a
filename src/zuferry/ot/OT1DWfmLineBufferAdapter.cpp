#include "zuferry/ot/OT1DWfmLineBufferAdapter.h"

#include "zuerr/errors.h"

namespace zuferry::ot {

OT1DWfmLineBufferAdapter::OT1DWfmLineBufferAdapter(IWaves* waves, uint32_t lineLayout, zuerr::Status& status)
    : OTWfmAdapter(lineLayout, status, waves)
{}

void OT1DWfmLineBufferAdapter::resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                                      zuerr::Status& status)
{
    if (linesPerChannel == nullptr) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    source().allocateDigital(*linesPerChannel, sizePerChannel, status);
}

} // namespace zuferry::ot
