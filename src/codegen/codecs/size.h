#pragma once
// The codec of sizes that the operations count in 64 bits and the host holds in 32: a getter's
// size is narrowed (-50175 when it does not fit), a setter's widened without sign.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "foundation/report/callLog.h"
#include "zuerr/Status.h"

#include <cstdint>

namespace accessors {

struct Size32 {
    using Host = uint32_t;
    static constexpr bool kRefusesNull = true;

    static void store(Host* out, uint64_t fromOperation, zuerr::Status& status)
    {
        *out = checkedNarrowU64ToU32(fromOperation, status);
    }
    static void fail(Host* out) { *out = 0; }
    static uint64_t toOperation(const Host* in, zuerr::Status&) { return *in; }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        records.valueAt(name, value, calllog::kU32);
    }
};

} // namespace accessors
