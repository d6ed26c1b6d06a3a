#pragma once
// For this process only, the machine's keys are a volatile key of the test's own: empty, so that
// the library's start-up cannot read the shared directory, or naming a shared directory of the
// test's choice. Make it before the process's first start-up; each test case runs in a process
// of its own.

#include <windows.h>

#include <string>

namespace testsupport {

class MachineKeysReplaced {
public:
    // No installer key: the start-up fails.
    MachineKeysReplaced() { replace(); }
    // The shared directory is this folder beside the test program.
    explicit MachineKeysReplaced(const std::string& folderBesideTests)
    {
        replace();
        HKEY installer = nullptr;
        RegCreateKeyExW(root_, L"SOFTWARE\\Vantorix\\Common\\Installer", 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &installer, nullptr);
        const std::wstring folder = besideTests(folderBesideTests);
        RegSetValueExW(installer, L"ZUSHAREDDIR64", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(installer);
    }
    ~MachineKeysReplaced() { restore(); }
    MachineKeysReplaced(const MachineKeysReplaced&) = delete;
    MachineKeysReplaced& operator=(const MachineKeysReplaced&) = delete;

    // The machine's own keys again.
    void restore()
    {
        if (root_ == nullptr) return;
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(root_);
        RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
        root_ = nullptr;
    }

private:
    void replace()
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &root_, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_);
    }
    static std::wstring besideTests(const std::string& folder)
    {
        wchar_t self[MAX_PATH] = {};
        std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
        return path.substr(0, path.find_last_of(L'\\') + 1) + std::wstring(folder.begin(), folder.end());
    }

    std::wstring name_ = L"Software\\zt_machine_keys_" + std::to_wstring(GetCurrentProcessId());
    HKEY root_ = nullptr;
};

} // namespace testsupport
