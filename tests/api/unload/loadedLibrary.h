#pragma once
// The library as a program that loads it at run time meets it: one load of the DLL by name, and
// the exports the tests call, bound by name with the types of the library's own declarations.
// The test program is not linked against the DLL, so that the DLL can go and come back.

#include "zuotai_tt_mbcs/channels.h"
#include "zuotai_tt_mbcs/samples.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <windows.h>

namespace testsupport {

// The exports bound, a line each.
#define ZT_LOADED_EXPORTS(X)                                                                                           \
    X(SetOTRTModule)                                                                                                   \
    X(clearCaches)                                                                                                     \
    X(KexCreateTask)                                                                                                   \
    X(KexCreateTask140)                                                                                                \
    X(KexDestroyTask)                                                                                                  \
    X(KexDestroyTask110)                                                                                               \
    X(KexCreateAIVoltageChan)                                                                                          \
    X(KexRead1Chan1SampF64)                                                                                            \
    X(KexRead1ChanNSamp1DF64)                                                                                          \
    X(KexControl1620)                                                                                                  \
    X(KexAbort)                                                                                                        \
    X(KexRegisterEvent)                                                                                                \
    X(KexUnregisterEvent)

class LoadedLibrary {
public:
    static constexpr const char* kFileName = "zuotai_tt_mbcs.dll";

    LoadedLibrary() : module_(LoadLibraryA(kFileName))
    {
        if (module_ == nullptr) return;
#define ZT_BIND_EXPORT(name)                                                                                           \
    name = reinterpret_cast<decltype(name)>(reinterpret_cast<void (*)()>(GetProcAddress(module_, #name)));
        ZT_LOADED_EXPORTS(ZT_BIND_EXPORT)
#undef ZT_BIND_EXPORT
    }
    ~LoadedLibrary()
    {
        unload();
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Loaded, with every export bound.
    bool complete() const
    {
#define ZT_AND_BOUND(name) &&name != nullptr
        return module_ != nullptr ZT_LOADED_EXPORTS(ZT_AND_BOUND);
#undef ZT_AND_BOUND
    }

    // Gives this load back; false when there was none or the loader refused.
    bool unload()
    {
        const bool freed = module_ != nullptr && FreeLibrary(module_) != 0;
        module_ = nullptr;
#define ZT_FORGET_EXPORT(name) name = nullptr;
        ZT_LOADED_EXPORTS(ZT_FORGET_EXPORT)
#undef ZT_FORGET_EXPORT
        return freed;
    }

#define ZT_EXPORT_MEMBER(name) decltype(&::name) name = nullptr;
    ZT_LOADED_EXPORTS(ZT_EXPORT_MEMBER)
#undef ZT_EXPORT_MEMBER

private:
    HMODULE module_;
};

} // namespace testsupport
