#pragma once
// The stand-in translator library in the system folder of the prefix, where the library looks
// for it: a test installs the build it needs (or none) and the standard build is put back at its
// end. The test reaches the stand-in's controls by loading the same file.

#include <windows.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

inline constexpr const wchar_t* kStandardBuild = L"zuxlator.dll";

inline std::wstring programFolder()
{
    wchar_t path[MAX_PATH];
    const std::wstring self(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return self.substr(0, self.find_last_of(L'\\') + 1);
}

inline std::wstring installedLibrary()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length) + L"\\zuxlator.dll";
}

inline std::string utf8(const std::wstring& text)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), bytes, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(bytes) - 1);
    return out;
}

// The controls and records of the installed stand-in.
class TranslatorControls {
public:
    TranslatorControls() : module_(LoadLibraryW(installedLibrary().c_str())) {}
    ~TranslatorControls()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    TranslatorControls(const TranslatorControls&) = delete;
    TranslatorControls& operator=(const TranslatorControls&) = delete;

    bool loaded() const { return module_ != nullptr; }
    void setFailure(const char* entry, int32_t code) const
    {
        call<void(const char*, int32_t)>("setFailure")(entry, code);
    }
    void setReply(const char* entry, const char* text) const
    {
        call<void(const char*, const char*)>("setReply")(entry, text);
    }
    void setSlots(bool hasStatic, bool hasDynamic) const
    {
        call<void(int32_t, int32_t)>("setSlots")(hasStatic ? 1 : 0, hasDynamic ? 1 : 0);
    }
    void setHandBackOnFailure(bool handsBack) const { call<void(int32_t)>("setHandBackOnFailure")(handsBack ? 1 : 0); }
    int32_t count(const char* what) const { return call<int32_t(const char*)>("count")(what); }
    std::string text(const char* what) const { return call<const char*(const char*)>("text")(what); }
    uint64_t number(const char* what) const { return call<uint64_t(const char*)>("number")(what); }

private:
    template <class F> F* call(const char* name) const
    {
        const std::string symbol = "ztxlator_" + std::string(name);
        auto* entry = reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(module_, symbol.c_str())));
        if (entry == nullptr) throw std::runtime_error(std::string("stand-in lacks ") + name);
        return entry;
    }

    HMODULE module_;
};

class TranslatorLibraryTest : public testing::Test {
protected:
    void TearDown() override
    {
        controls_.reset();
        install(kStandardBuild);
    }

    // Puts a build of the stand-in (a file beside the test program) in the system folder.
    static void install(const wchar_t* build)
    {
        ASSERT_TRUE(CopyFileW((programFolder() + build).c_str(), installedLibrary().c_str(), FALSE))
            << "error " << GetLastError();
    }
    static void uninstall()
    {
        ASSERT_TRUE(DeleteFileW(installedLibrary().c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND);
    }

    // Loads the installed stand-in for its controls; it stays loaded until the test ends.
    const TranslatorControls& controls()
    {
        if (controls_ == nullptr) controls_ = std::make_unique<TranslatorControls>();
        EXPECT_TRUE(controls_->loaded());
        return *controls_;
    }

private:
    std::unique_ptr<TranslatorControls> controls_;
};

// Bytes in use on the run-time library's heap.
inline std::size_t heapBytesInUse()
{
    _HEAPINFO info{};
    std::size_t used = 0;
    while (_heapwalk(&info) == _HEAPOK) {
        if (info._useflag == _USEDENTRY) used += info._size;
    }
    return used;
}

} // namespace testsupport
