#pragma once
// The maker's installer key in the registry, and the reports of failed system queries.

#include "zuerr/Status.h"

#include <windows.h>

#include <cstdint>
#include <source_location>

namespace zusysq {

inline constexpr const wchar_t* kInstallerKey = L"SOFTWARE\\Vantorix\\Common\\Installer";
inline constexpr REGSAM kInstallerKeyAccess = 0x20019; // KEY_READ
// Registry views: the process's own, or the 32-bit one.
inline constexpr uint32_t kNativeView = 0;
inline constexpr uint32_t kView32 = KEY_WOW64_32KEY;

// An opened key, closed when the guard ends (only when the open succeeded).
class RegistryKeyGuard {
public:
    RegistryKeyGuard() = default;
    ~RegistryKeyGuard();
    RegistryKeyGuard(const RegistryKeyGuard&) = delete;
    RegistryKeyGuard& operator=(const RegistryKeyGuard&) = delete;

    bool opened() const { return opened_; }
    HKEY key() const { return key_; }
    void adopt(HKEY key);

private:
    HKEY key_ = nullptr;
    bool opened_ = false;
};

// Opens the installer key for reading in the view (kNativeView or kView32); -52006 on failure.
void openInstallerKey(RegistryKeyGuard& guard, uint32_t viewFlag, zuerr::Status& status);

// -52006 "zuapalerr_resourceNotFound" raised at `where`, with "internal_error" (the system's
// error or the shell's result) and "zusysq_debug": {"desc": description}.
void reportWin32NotFound(zuerr::Status& status, uint32_t code, const char* description,
                         std::source_location where = std::source_location::current());
void reportHresultNotFound(zuerr::Status& status, int32_t result, const char* description,
                           std::source_location where = std::source_location::current());

} // namespace zusysq
