#include "zusysq/windowsRegistry.h"

#include "zuerr/errorExtras.h"
#include "zuerr/errors.h"

namespace zusysq {
namespace {

void addDescription(zuerr::JsonCursor at, const char* description)
{
    zuerr::jsonLeaveObject(jsonAddStringGrowable(zuerr::jsonEnterObject(at, "zusysq_debug"), "desc", description));
}

} // namespace

RegistryKeyGuard::~RegistryKeyGuard()
{
    if (opened_) RegCloseKey(key_);
}

void RegistryKeyGuard::adopt(HKEY key)
{
    key_ = key;
    opened_ = true;
}

void openInstallerKey(RegistryKeyGuard& guard, uint32_t viewFlag, zuerr::Status& status)
{
    if (status.isError()) return;
    HKEY key = nullptr;
    const LSTATUS result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstallerKey, 0, kInstallerKeyAccess | viewFlag, &key);
    if (result == ERROR_SUCCESS) {
        guard.adopt(key);
        return;
    }
    reportWin32NotFound(status, static_cast<uint32_t>(result), "RegOpenKeyEx failed");
}

void reportWin32NotFound(zuerr::Status& status, uint32_t code, const char* description, std::source_location where)
{
    addDescription(zuerr::addWin32Error(status.fail(zuerr::kErrorResourceNotFound, where), code), description);
}

void reportHresultNotFound(zuerr::Status& status, int32_t result, const char* description, std::source_location where)
{
    addDescription(zuerr::addHresultError(status.fail(zuerr::kErrorResourceNotFound, where), result), description);
}

} // namespace zusysq
