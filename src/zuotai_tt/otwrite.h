#pragma once
// What the writes share beyond their frame.

#include "zuerr/Status.h"

#include <cstdint>

namespace otwrite {

// A write refuses a null count location, or a null value of a one-value write, with -52005; true
// when it did.
bool refuseNullOutputs(const int32_t* numSamplesWritten, const void* value, zuerr::Status& status);

} // namespace otwrite
