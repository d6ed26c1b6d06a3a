#pragma once
// What the reads share beyond their frame.

#include "zuerr/Status.h"

namespace otread {

// -52005 for a null location.
[[gnu::cold]] void failNullData(zuerr::Status& status);

// A read into a caller's location refuses a null one with -52005; true when it did.
inline bool refuseNullData(const void* data, zuerr::Status& status)
{
    if (data != nullptr) return false;
    failNullData(status);
    return true;
}

} // namespace otread
