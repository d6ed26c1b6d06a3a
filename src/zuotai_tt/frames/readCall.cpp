#include "zuotai_tt/frames/readCall.h"

namespace frames {
namespace {

// The dimension sizes at the start of a host numeric array's block.
struct Dimensions {
    int32_t sizes[2];
};

} // namespace

void ReadInputs::record(calllog::Records& in) const
{
    in.valueAt("numSamples", numSamples, calllog::kI32);
    in.valueAt("duration", duration, calllog::kF64);
    in.value("timeout", timeout, calllog::kF64);
    in.valueAt("incomingStatus", incomingStatus, calllog::kI32);
}

void emptyArray(OtArray data, unsigned dimensions)
{
    if (data == nullptr || *data == nullptr) return;
    auto* block = reinterpret_cast<Dimensions*>(*data);
    for (unsigned i = 0; i < dimensions; ++i) block->sizes[i] = 0;
}

} // namespace frames
