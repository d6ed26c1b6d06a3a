#pragma once
// One automatic creation at a time for each refnum that has no host session. Two creators that
// race on a new refnum would otherwise each make a task and bind it, and one of the two would be
// lost; the second now waits, asks the host again and finds the first one's task.
//
//     const uint64_t epoch = RefnumCreation::epoch();  // before the host is asked
//     ... the host gives no session ...
//     const RefnumCreation creation(refnum);
//     if (creation.othersEndedSince(epoch)) ... ask the host again ...
//
// Only creators on the same refnum wait for each other; refnum 0 binds nothing and never waits. A
// lone creator asks the host once: it asks again only when some creation ended in the meantime.
// A thread that holds a creation passes at once, on any refnum: a host or plug-in that calls back
// into a creator on that thread cannot deadlock, nor can two such callbacks on two refnums. Such an
// inner creator, finding its refnum not yet bound, makes a task of its own. A callback made on
// another thread, which the creation then waits for, cannot tell: it waits up to its limit, then
// goes on as if alone and makes a task of its own, so that neither thread hangs.

#include <windows.h>

#include <cstdint>

namespace frames {

class RefnumCreation {
public:
    // Far longer than a creation takes; only a creation that waits for its waiter lasts this long.
    static constexpr DWORD kWaitLimitMs = 30'000;

    // A count of the creations that have ended, to be read before the host is asked for a session.
    static uint64_t epoch();

    // Waits until no other thread creates for the refnum, or until the limit has passed, then
    // holds its creation until the end of the scope.
    explicit RefnumCreation(uintptr_t refnum, DWORD waitLimitMs = kWaitLimitMs);
    ~RefnumCreation();
    RefnumCreation(const RefnumCreation&) = delete;
    RefnumCreation& operator=(const RefnumCreation&) = delete;

    // Whether a creation ended after the epoch was read: the host may now hold a session that it
    // did not hold then.
    bool othersEndedSince(uint64_t epoch) const { return held() && endedAtEntry_ != epoch; }

private:
    bool held() const { return refnum_ != 0; }
    bool mustWait() const;

    uintptr_t refnum_;
    DWORD thread_ = 0;
    uint64_t endedAtEntry_ = 0;
    // The creations in progress form a list through their scopes, which live on their threads' stacks.
    RefnumCreation* next_ = nullptr;
};

} // namespace frames
