#pragma once
// Lines for the debugger (OutputDebugStringA), written by places that must never be reached.
// Nothing is visible when no debugger listens.

#include "foundation/base/printfFormat.h"
#include <cstddef>
#include <cstdint>

namespace foundation {

// Every line is cut to fit this buffer, NUL included.
inline constexpr std::size_t kDebugLineSize = 512;

// Where a line comes from; the suffix follows the message ("\n" in the library's records).
struct DebugSourceRecord {
    const char* file;
    int32_t line;
    const char* suffix;
};

void debugPrint(const char* format, ...) ZT_PRINTF_FORMAT(1, 2);
// "[component|file|line] " (right-aligned fields of 10, 32 and 4), the message, the suffix.
void debugPrintRecord(const DebugSourceRecord& record, const char* format, ...) ZT_PRINTF_FORMAT(2, 3);

} // namespace foundation
