#pragma once
// Host texts as the run-time's own entries make and read them: a 32-bit length, then the bytes.

#include "hostRuntime.h"

#include <string>
#include <string_view>

namespace standin {

// Makes the variable's handle hold the text (a new handle when it holds null); kMemoryFull when
// the allocation or resize is refused, and the variable is then left as it was.
MgErr writeText(UHandle* variable, std::string_view text);

// The text of any handle, the library's own static ones included; empty for a null handle.
std::string readText(UHandle handle);

// Cut to fit a caller's buffer of `capacity` bytes, terminated.
void copyTerminated(std::string_view text, char* out, int32_t capacity);

} // namespace standin
