#pragma once
// The platform layer's critical section, and the scope guards that hold it or a slim
// reader/writer lock.

#include "zuerr/PlatformStatus.h"

#include <windows.h>

#include <cstdint>

namespace zuapal {

// A recursive lock. It is set up only when the record given to its constructor holds no error,
// so its owner checks its own construction status before entering it.
class tCriticalSection {
public:
    explicit tCriticalSection(zuerr::PlatformStatus& status);
    ~tCriticalSection();
    tCriticalSection(const tCriticalSection&) = delete;
    tCriticalSection& operator=(const tCriticalSection&) = delete;

    bool isCreated() const { return created_ == 1; }
    void enter() { EnterCriticalSection(&section_); }
    void leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
    uint8_t created_ = 0;
};

// Holds a critical section for one scope and leaves it on every path.
class tCriticalSectionLock {
public:
    explicit tCriticalSectionLock(tCriticalSection& section) : section_(section) { section_.enter(); }
    ~tCriticalSectionLock() { section_.leave(); }
    tCriticalSectionLock(const tCriticalSectionLock&) = delete;
    tCriticalSectionLock& operator=(const tCriticalSectionLock&) = delete;

private:
    tCriticalSection& section_;
};

// Holds a slim reader/writer lock exclusively for one scope.
class tSrwExclusiveLock {
public:
    explicit tSrwExclusiveLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~tSrwExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }
    tSrwExclusiveLock(const tSrwExclusiveLock&) = delete;
    tSrwExclusiveLock& operator=(const tSrwExclusiveLock&) = delete;

private:
    SRWLOCK& lock_;
};

// Holds a slim reader/writer lock shared for one scope.
class tSrwSharedLock {
public:
    explicit tSrwSharedLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockShared(&lock_); }
    ~tSrwSharedLock() { ReleaseSRWLockShared(&lock_); }
    tSrwSharedLock(const tSrwSharedLock&) = delete;
    tSrwSharedLock& operator=(const tSrwSharedLock&) = delete;

private:
    SRWLOCK& lock_;
};

} // namespace zuapal
