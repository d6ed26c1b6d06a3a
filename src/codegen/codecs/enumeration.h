#pragma once
// The codecs of enumerated values and units codes: a signed 32-bit value that crosses unchanged
// and is checked against no enumeration, as a plain i32 is, but that a getter leaves as -1 after
// a failure, since 0 is a constant of many enumerations. The host tells a value of -1 from a
// failure by the status alone.

#include "codegen/codecs/plain.h"
#include "foundation/report/callLog.h"

#include <cstdint>

namespace accessors {

template <calllog::TypeCode kCode> struct MinusOneOnFailure : Plain<int32_t, kCode> {
    static constexpr int32_t kFailureValue = -1;
    static void fail(int32_t* out) { *out = kFailureValue; }
};

// A constant of one of the driver's enumerations, recorded as an enumerated i32 without its
// enumeration's id.
using Enumerated = MinusOneOnFailure<calllog::kEnum>;
// A channel's units code, recorded as a plain i32.
using Units = MinusOneOnFailure<calllog::kI32>;

} // namespace accessors
