#include "zuapal/protons/synchronization/tSemaphore.h"

#include "zuerr/errors.h"

namespace zuapal {
namespace {

constexpr LONG kInitialCount = 1;
constexpr LONG kMaximumCount = 0x7FFFFFFF;

} // namespace

tSemaphore::tSemaphore(zuerr::PlatformStatus& status)
{
    handle_ = CreateSemaphoreA(nullptr, kInitialCount, kMaximumCount, nullptr);
    if (handle_ == nullptr) reportSemaphoreFailure(GetLastError(), status);
}

tSemaphore::~tSemaphore()
{
    if (handle_ != nullptr) CloseHandle(handle_);
}

void reportSemaphoreFailure(uint32_t systemError, zuerr::PlatformStatus& status)
{
    zuerr::PlatformStatus own;
    switch (systemError) {
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_PARAMETER:
        own.fail(zuerr::kErrorInvalidParameter);
        break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        own.fail(zuerr::kErrorMemoryFull);
        break;
    default:
        own.fail(zuerr::kErrorOsFault);
        break;
    }
    zuerr::mergePlatformStatus(status, own);
}

} // namespace zuapal
