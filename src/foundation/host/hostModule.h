#pragma once
// Which host run-time module serves the calling thread, as the host has told the library
// through its exports, or as found in the process. No module is ever loaded here.

#include <windows.h>

#include <cstdint>

namespace host {

inline constexpr uint32_t kNoTlsIndex = 0xFFFFFFFF;

void setModuleOverride(HMODULE module);
void setModuleTlsIndex(uint32_t index);

// The current host module, or null. Callers of optional host functions look names up in it
// themselves; null then means that the function is missing.
HMODULE findHostModule();

// The module image's version word: major image version in the low 16 bits, minor in the high.
uint32_t moduleStamp(HMODULE module);

} // namespace host
