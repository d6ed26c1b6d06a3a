#pragma once
// The codecs of numbers and Booleans. A codec says how a value crosses between the host and an
// attribute operation: what the host's pointer points to, whether a null pointer is refused, the
// conversion each way, the value a getter leaves after a failure, and the value's call-log record.

#include "foundation/report/callLog.h"
#include "zuerr/Status.h"

#include <cstdint>

namespace accessors {

// A number that crosses unchanged, bit for bit.
template <class Value, calllog::TypeCode kCode> struct Plain {
    using Host = Value;
    static constexpr bool kRefusesNull = true;

    static void store(Host* out, Value fromOperation, zuerr::Status&) { *out = fromOperation; }
    static void fail(Host* out) { *out = Value{}; }
    static Value toOperation(const Host* in, zuerr::Status&) { return *in; }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        records.valueAt(name, value, kCode);
    }
};

using F64 = Plain<double, calllog::kF64>;
using I32 = Plain<int32_t, calllog::kI32>;
using U32 = Plain<uint32_t, calllog::kU32>;
using U64 = Plain<uint64_t, calllog::kU64>;

// A one-byte Boolean: any non-zero byte is true, and a getter stores exactly 1 or 0.
struct Bool : Plain<uint8_t, calllog::kBool> {
    static void store(Host* out, uint8_t fromOperation, zuerr::Status&) { *out = fromOperation != 0 ? 1 : 0; }
    static uint8_t toOperation(const Host* in, zuerr::Status&) { return *in != 0 ? 1 : 0; }
};

} // namespace accessors
