#pragma once
// What the reads share beyond their frame.

#include "zuerr/Status.h"

namespace otread {

// A read into a caller's location refuses a null one with -52005; true when it did.
bool refuseNullData(const void* data, zuerr::Status& status);

} // namespace otread
