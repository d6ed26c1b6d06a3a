#pragma once
// The library's test copy as the test loads it: by path, from the folder oom beside the test, so
// that no other copy of the library enters the process. Its exports are bound by name and typed
// by their declarations in include/, so a call cannot disagree with the shipped prototype. The
// copy stays loaded to the end of the process, as the library keeps itself loaded anyway.

#include "refusingHeap.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/channels.h"
#include "zuotai_tt_mbcs/samples.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace oomtest {

class LibraryCopy {
public:
    static constexpr const char* kFolder = "oom\\";
    static constexpr const char* kFileName = "zuotai_tt_mbcs.dll";

    LibraryCopy() : module_(LoadLibraryA(path().c_str()))
    {
        if (module_ == nullptr) throw std::runtime_error("cannot load " + path());
    }
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;

    HMODULE module() const { return module_; }

    // The folder of the test program, with its separator.
    static std::string programFolder()
    {
        char self[MAX_PATH];
        const std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        return path.substr(0, path.find_last_of('\\') + 1);
    }
    static std::string path() { return programFolder() + kFolder + kFileName; }

    template <class Function> Function bind(const char* name) const
    {
        FARPROC found = GetProcAddress(module_, name);
        if (found == nullptr) throw std::runtime_error(std::string("the test copy lacks ") + name);
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    }

private:
    HMODULE module_;
};

// An export of the copy under its own name.
#define OOM_EXPORT(name) decltype(&::name) name = copy.bind<decltype(&::name)>(#name)

// The exports that a task's life calls, and the heap's controls.
struct Exports {
    explicit Exports(const LibraryCopy& copy) : copy(copy) {}

    const LibraryCopy& copy;
    OOM_EXPORT(SetOTRTModule);
    OOM_EXPORT(KexCreateTask140);
    OOM_EXPORT(KexCreateAIVoltageChan);
    OOM_EXPORT(KexCfgSampClkTiming);
    OOM_EXPORT(KexRegisterEvent);
    OOM_EXPORT(KexRead1ChanNSamp1DF64_130);
    OOM_EXPORT(KexWriteNChan1Samp1DF64);
    OOM_EXPORT(getChannelWstringAP);
    OOM_EXPORT(KexDestroyTask110);
    OOM_EXPORT(HeapRefuseAllocation);
    OOM_EXPORT(HeapRefusalPending);
    OOM_EXPORT(HeapLiveBlocks);
};

#undef OOM_EXPORT

} // namespace oomtest
