#pragma once
// Checks shared by the conversions into host texts.

#include "zuerr/PlatformStatus.h"

#include <cstddef>
#include <cstdint>

namespace zuadeutils {

// A host text counts its bytes in 31 bits.
inline constexpr size_t kOtStringMaxLength = INT32_MAX;

// False, with -50352 in the record, for a text too long for a host text.
bool fitsOtString(size_t length, zuerr::PlatformStatus& record);

} // namespace zuadeutils
