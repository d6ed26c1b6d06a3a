#include "foundation/host/hostModule.h"

namespace host {
namespace detail {

constinit std::atomic<uint32_t> gModuleTlsIndex{kNoTlsIndex};
constinit std::atomic<HMODULE> gModuleOverride{nullptr};

} // namespace detail

namespace {

constexpr const char* kHostRunTimes[] = {"otrt.dll", "otffrt.dll"};

bool exports(HMODULE module, const char* name)
{
    return GetProcAddress(module, name) != nullptr;
}

} // namespace

void setModuleOverride(HMODULE module)
{
    detail::gModuleOverride.store(module, std::memory_order_release);
}

void setModuleTlsIndex(uint32_t index)
{
    detail::gModuleTlsIndex.store(index, std::memory_order_release);
}

HMODULE detail::searchProcess()
{
    // A program that is itself the host run-time exports gOTRTVersion or AZNewHandle.
    HMODULE program = GetModuleHandleA(nullptr);
    if (exports(program, "gOTRTVersion") || exports(program, "AZNewHandle")) return program;
    for (const char* name : kHostRunTimes) {
        if (HMODULE module = GetModuleHandleA(name)) return module;
    }
    return nullptr;
}

} // namespace host
