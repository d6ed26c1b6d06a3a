#include "zuotai_tt/frames/refnumCreation.h"

#include "zuapal/quarks/synchronization.h"

#include <atomic>

namespace frames {
namespace {

// Constant-initialised, so nothing is built at load or torn down at exit.
constinit SRWLOCK gLock = SRWLOCK_INIT;
constinit CONDITION_VARIABLE gEnded = CONDITION_VARIABLE_INIT;
constinit RefnumCreation* gInProgress = nullptr;
// Written under the lock; read without it before the host is asked.
constinit std::atomic<uint64_t> gEndedCount{0};

} // namespace

uint64_t RefnumCreation::epoch()
{
    return gEndedCount.load(std::memory_order_acquire);
}

// A thread that already holds a creation never waits, so no two creations wait for each other.
bool RefnumCreation::mustWait() const
{
    bool heldElsewhere = false;
    for (const RefnumCreation* c = gInProgress; c != nullptr; c = c->next_) {
        if (c->thread_ == thread_) return false;
        heldElsewhere = heldElsewhere || c->refnum_ == refnum_;
    }
    return heldElsewhere;
}

RefnumCreation::RefnumCreation(uintptr_t refnum, DWORD waitLimitMs) : refnum_(refnum)
{
    if (!held()) return;
    thread_ = GetCurrentThreadId();
    const ULONGLONG deadline = GetTickCount64() + waitLimitMs;
    const zuapal::tSrwExclusiveLock hold(gLock);
    while (mustWait()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        SleepConditionVariableSRW(&gEnded, &gLock, static_cast<DWORD>(deadline - now), 0);
    }
    endedAtEntry_ = gEndedCount.load(std::memory_order_relaxed);
    next_ = gInProgress;
    gInProgress = this;
}

RefnumCreation::~RefnumCreation()
{
    if (!held()) return;
    {
        const zuapal::tSrwExclusiveLock hold(gLock);
        RefnumCreation** link = &gInProgress;
        while (*link != this) link = &(*link)->next_;
        *link = next_;
        gEndedCount.fetch_add(1, std::memory_order_release);
    }
    WakeAllConditionVariable(&gEnded);
}

} // namespace frames
