#pragma once
// The host class under which tasks are host sessions: its type and class names, and its kind.
// The host minds case.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace zuadeutils {

inline constexpr int32_t kSessionClassKind = 21;

OtString sessionTypeName();    // "ZUKex"
OtString udrSessionTypeName(); // "Types.udr"
OtString sessionClassName();   // "Task"

// Whether the host has the class registered as a UDR class (false when it cannot tell).
bool isUdrSessionClass();

} // namespace zuadeutils
