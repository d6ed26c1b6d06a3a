#pragma once
// The codec of a 64-bit count that the host holds as a double. A got count is converted as an
// unsigned number in two roundings, as the signed value and then 2^64 added when the top bit is
// set, so that counts above 2^53 arrive rounded as the host has always seen them. A set double
// must be a count, from 0 to below 2^64; its fraction is dropped.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"

#include <cstdint>

namespace accessors {

inline double doubleFromCount(uint64_t count)
{
    constexpr double kTwoTo64 = 18446744073709551616.0;
    const auto signedCount = static_cast<int64_t>(count);
    const auto rounded = static_cast<double>(signedCount);
    return signedCount < 0 ? rounded + kTwoTo64 : rounded;
}

struct F64U64 : Plain<double, calllog::kF64> {
    static void store(Host* out, uint64_t fromOperation, zuerr::Status&) { *out = doubleFromCount(fromOperation); }
};

// The setter: the double refused unless it is a count; the operation then receives 0 with the
// failed status, and so does nothing.
template <class Operation> int32_t setF64U64(const Call& call, const double* value, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [&](calllog::Records& in) {
        if (value != nullptr) F64U64::record(in, call.valueName, value);
    });
    frame.check(value, true);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        invoke(task, operation, list, call.attributeID, status, countFromDouble(*value, call.attributeID, status));
    });
    return frame.finish();
}

} // namespace accessors
