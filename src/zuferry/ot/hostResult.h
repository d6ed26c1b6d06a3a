#pragma once
// Host results of the waveform objects, merged into the caller's status by the merge rule. The
// place recorded is the caller's, so each call site reports its own file and line.

#include "zuerr/Status.h"

#include <cstdint>
#include <source_location>

namespace zuferry::ot {

// Counts reach the waveform objects as signed 32-bit numbers.
inline constexpr uint64_t kLargestHostCount = INT32_MAX;

// A count from a sample block, sign-extended as the 64-bit results give it.
inline uint64_t widenedHostCount(int32_t count)
{
    return static_cast<uint64_t>(static_cast<int64_t>(count));
}

// With a call text, the text becomes "error_constant"; without one, only the source is recorded.
inline void mergeHostResult(zuerr::Status& status, int32_t result, const char* callText,
                            const std::source_location& where = std::source_location::current())
{
    if (result == 0) return;
    if (callText != nullptr) {
        status.fail(zuerr::ErrorCode{result, callText}, where);
    } else {
        status.failWithSource(result, zuerr::sourceFile(where.file_name()), static_cast<int32_t>(where.line()),
                              zuerr::kComponent);
    }
}

} // namespace zuferry::ot
