#pragma once
// The stand-in sibling library as a test reads its record and sets its answers, through the
// controls of the module that the process has loaded (or of the variant at a given path).

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

class SiblingStandin {
public:
    // The module of that path, loaded or found already loaded; this holds a reference of its own.
    explicit SiblingStandin(const std::string& path) : module_(LoadLibraryA(path.c_str()))
    {
        if (module_ == nullptr) ADD_FAILURE() << "the stand-in sibling " << path << " could not be loaded";
    }
    ~SiblingStandin()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    SiblingStandin(const SiblingStandin&) = delete;
    SiblingStandin& operator=(const SiblingStandin&) = delete;

    // The complete variant, in the shared directory's rawn folder; beside the tests the one that
    // lacks KexAbort, KexDestroyTask110, KexAutoCreateSessionWithOTContext, KexWatchdogControl,
    // KexWaitUntilDone and KexSaveTask.
    static std::string fullPath(const std::string& rawnFolder) { return rawnFolder + "\\zuotai_nr_mbcs.dll"; }
    static std::string lackingPath() { return besideTests("sibling-lacking"); }

    HMODULE module() const { return module_; }

    // One line per call, "entry(arg,...)", since the last reset.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        const int32_t count = control<int32_t()>("StandinSibling_callCount")();
        for (int32_t i = 0; i < count; ++i) lines.emplace_back(control<const char*(int32_t)>("StandinSibling_call")(i));
        return lines;
    }
    void reset() const { control<void()>("StandinSibling_reset")(); }
    void setResult(const char* entry, int32_t code) const
    {
        control<void(const char*, int32_t)>("StandinSibling_setResult")(entry, code);
    }
    // What KexAutoCreateSessionWithOTContext writes to its session output.
    void setSessionValue(uint64_t value) const { control<void(uint64_t)>("StandinSibling_setSessionValue")(value); }

private:
    static std::string besideTests(const char* folder)
    {
        char self[MAX_PATH] = {};
        const std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        return path.substr(0, path.find_last_of('\\') + 1) + folder + "\\zuotai_nr_mbcs.dll";
    }

    template <class Signature> Signature* control(const char* name) const
    {
        auto* function = module_ != nullptr ? GetProcAddress(module_, name) : nullptr;
        if (function == nullptr) throw std::runtime_error(std::string("the sibling has no control ") + name);
        return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(function));
    }

    HMODULE module_ = nullptr;
};

} // namespace testsupport
