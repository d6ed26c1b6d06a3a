#include "zuotai_tt_mbcs/utilities.h"

#include "foundation/host/hostModule.h"

KEX_EXPORT void SetOTRTModuleHook(void) {}

// The two hooks are one function.
KEX_EXPORT void SetOTRTTLSIndexHook(void) __attribute__((nothrow, alias("SetOTRTModuleHook")));

KEX_EXPORT void SetOTRTModule(void* module)
{
    host::setModuleOverride(static_cast<HMODULE>(module));
    SetOTRTModuleHook();
}

KEX_EXPORT void SetOTRTTLSIndex(uint32_t index)
{
    host::setModuleTlsIndex(index);
    SetOTRTModuleHook();
}
