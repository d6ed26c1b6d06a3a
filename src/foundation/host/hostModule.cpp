#include "foundation/host/hostModule.h"

#include <atomic>

namespace host {
namespace {

// Single words written by the exports and read by every resolution without a lock.
constinit std::atomic<uint32_t> gModuleTlsIndex{kNoTlsIndex};
constinit std::atomic<HMODULE> gModuleOverride{nullptr};

constexpr const char* kHostRunTimes[] = {"otrt.dll", "otffrt.dll"};

bool exports(HMODULE module, const char* name)
{
    return GetProcAddress(module, name) != nullptr;
}

} // namespace

void setModuleOverride(HMODULE module)
{
    gModuleOverride.store(module, std::memory_order_release);
}

void setModuleTlsIndex(uint32_t index)
{
    gModuleTlsIndex.store(index, std::memory_order_release);
}

HMODULE findHostModule()
{
    const uint32_t index = gModuleTlsIndex.load(std::memory_order_acquire);
    if (index != kNoTlsIndex) {
        if (void* perThread = TlsGetValue(index)) return static_cast<HMODULE>(perThread);
    }
    if (HMODULE module = gModuleOverride.load(std::memory_order_acquire)) return module;
    // A program that is itself the host run-time exports gOTRTVersion or AZNewHandle.
    HMODULE program = GetModuleHandleA(nullptr);
    if (exports(program, "gOTRTVersion") || exports(program, "AZNewHandle")) return program;
    for (const char* name : kHostRunTimes) {
        if (HMODULE module = GetModuleHandleA(name)) return module;
    }
    return nullptr;
}

uint32_t moduleStamp(HMODULE module)
{
    // The handle is the image's base address, so the headers are readable in place.
    const auto* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_OPTIONAL_HEADER& optional = nt->OptionalHeader;
    return static_cast<uint32_t>(optional.MajorImageVersion) | static_cast<uint32_t>(optional.MinorImageVersion) << 16;
}

} // namespace host
