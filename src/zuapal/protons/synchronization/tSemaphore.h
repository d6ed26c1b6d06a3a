#pragma once
// A semaphore of count 1 used as a lock that any thread may release, and its scope guard.

#include "zuerr/PlatformStatus.h"

#include <windows.h>

#include <cstdint>

namespace zuapal {

class tSemaphore {
public:
    // Created whatever the record holds; a failure leaves a null handle and merges its code into the record.
    explicit tSemaphore(zuerr::PlatformStatus& status);
    ~tSemaphore();
    tSemaphore(const tSemaphore&) = delete;
    tSemaphore& operator=(const tSemaphore&) = delete;

    bool isCreated() const { return handle_ != nullptr; }
    void acquire() { WaitForSingleObject(handle_, INFINITE); }
    void release() { ReleaseSemaphore(handle_, 1, nullptr); }

private:
    HANDLE handle_ = nullptr;
};

// Merges the code of a failed creation, chosen by the system error, into the record.
void reportSemaphoreFailure(uint32_t systemError, zuerr::PlatformStatus& status);

// Holds a semaphore for one scope and releases it on every path.
class tSemaphoreLock {
public:
    explicit tSemaphoreLock(tSemaphore& semaphore) : semaphore_(semaphore) { semaphore_.acquire(); }
    ~tSemaphoreLock() { semaphore_.release(); }
    tSemaphoreLock(const tSemaphoreLock&) = delete;
    tSemaphoreLock& operator=(const tSemaphoreLock&) = delete;

private:
    tSemaphore& semaphore_;
};

} // namespace zuapal
