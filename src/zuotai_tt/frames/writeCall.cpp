#include "zuotai_tt/frames/writeCall.h"

#include "zuotai_tt/otwrite.h"

namespace frames {

void WriteCall::checkOutputs(const void* value, zuerr::Status& status)
{
    if (otwrite::refuseNullOutputs(written_, value, status)) return;
    *written_ = 0;
}

int32_t WriteCall::finish(OtString errorInfo) noexcept
{
    return TaskCall::finish(errorInfo,
                            [&](calllog::Records& out) { out.valueAt("*numSamplesWritten", written_, calllog::kU32); });
}

} // namespace frames
