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

// An optional function or variable of the current host module, looked up at each use; null
// when the module or the name is missing.
template <class T> T* findOptionalFunction(const char* name)
{
    HMODULE module = findHostModule();
    if (module == nullptr) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The module image's version word: major image version in the low 16 bits, minor in the high.
uint32_t moduleStamp(HMODULE module);

} // namespace host
