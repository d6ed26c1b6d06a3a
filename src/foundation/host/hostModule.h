#pragma once
// Which host run-time module serves the calling thread, as the host has told the library
// through its exports, or as found in the process. No module is ever loaded here.
//
// Every host call asks, so the answers the host gave stand inline; only the search of the
// process is out of line.

#include <windows.h>

#include <atomic>
#include <cstdint>

namespace host {

inline constexpr uint32_t kNoTlsIndex = 0xFFFFFFFF;

void setModuleOverride(HMODULE module);
void setModuleTlsIndex(uint32_t index);

namespace detail {
// Single words written by the exports and read by every resolution without a lock.
extern constinit std::atomic<uint32_t> gModuleTlsIndex;
extern constinit std::atomic<HMODULE> gModuleOverride;
// The host run-time among the process's modules, or null.
HMODULE searchProcess();
} // namespace detail

// The current host module, or null. Callers of optional host functions look names up in it
// themselves; null then means that the function is missing.
inline HMODULE findHostModule()
{
    const uint32_t index = detail::gModuleTlsIndex.load(std::memory_order_acquire);
    if (index != kNoTlsIndex) {
        if (void* perThread = TlsGetValue(index)) return static_cast<HMODULE>(perThread);
    }
    if (HMODULE module = detail::gModuleOverride.load(std::memory_order_acquire)) return module;
    return detail::searchProcess();
}

// An optional function or variable of the current host module, looked up at each use; null
// when the module or the name is missing.
template <class T> T* findOptionalFunction(const char* name)
{
    HMODULE module = findHostModule();
    if (module == nullptr) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The module image's version word: major image version in the low 16 bits, minor in the high.
// The handle is the image's base address, so the headers are readable in place.
inline uint32_t moduleStamp(HMODULE module)
{
    const auto* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_OPTIONAL_HEADER& optional = nt->OptionalHeader;
    return static_cast<uint32_t>(optional.MajorImageVersion) | static_cast<uint32_t>(optional.MinorImageVersion) << 16;
}

} // namespace host
