// The hold on a refnum's automatic creation as a thread that holds one meets another: a host or
// plug-in that calls back into a creator from inside a creation passes instead of waiting, and one
// that calls back on another thread waits no longer than its limit. Creators that hold nothing are
// shown through the exports.

#include "zuotai_tt/frames/refnumCreation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

constexpr uintptr_t kRefnum = 0x5100;
constexpr uintptr_t kOtherRefnum = 0x5200;
// Far longer than a creation that does not wait takes.
constexpr std::chrono::seconds kPatience{5};

TEST(RefnumCreationTest, TheHoldingThreadPassesAgainAndRefnumZeroHoldsNothing)
{
    const uint64_t epoch = frames::RefnumCreation::epoch();
    {
        const frames::RefnumCreation outer(kRefnum);
        const frames::RefnumCreation inner(kRefnum);
        EXPECT_FALSE(inner.othersEndedSince(epoch));
    }
    const frames::RefnumCreation later(kRefnum);
    EXPECT_TRUE(later.othersEndedSince(epoch)) << "the two creations before it ended";
    const frames::RefnumCreation unbound(0);
    EXPECT_FALSE(unbound.othersEndedSince(epoch)) << "refnum 0 binds nothing, so there is nothing to ask again";
}

// Two threads each inside a creation call back into creators of each other's refnum: neither waits,
// where waiting would hold both for ever.
TEST(RefnumCreationTest, ACallbackInsideACreationDoesNotWaitForAnotherRefnumsCreation)
{
    std::promise<void> otherHolds;
    std::promise<void> innerPassed;
    std::thread other([&] {
        const frames::RefnumCreation held(kOtherRefnum);
        otherHolds.set_value();
        // Held until the callback on the first thread has passed, or the patience runs out.
        innerPassed.get_future().wait_for(kPatience);
    });
    otherHolds.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    {
        const frames::RefnumCreation outer(kRefnum);
        const frames::RefnumCreation inner(kOtherRefnum);
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    innerPassed.set_value();
    other.join();
    EXPECT_LT(waited, kPatience / 2) << "the callback waited for the other thread's creation";
}

// The creation waits for a creator of its own refnum on another thread, which waits for the
// creation: the creator goes on once its limit has passed, so neither hangs.
TEST(RefnumCreationTest, ACreatorThatTheCreationWaitsForGoesOnAtItsLimit)
{
    constexpr DWORD kShortLimitMs = 200;
    // The tick count that the limit is measured by may lag by one tick of the system clock.
    constexpr std::chrono::milliseconds kShortestWait{kShortLimitMs - 50};
    std::future<void> creator;
    std::future_status outcome{};
    const auto start = std::chrono::steady_clock::now();
    {
        const frames::RefnumCreation held(kRefnum);
        creator = std::async(std::launch::async, [] { const frames::RefnumCreation inner(kRefnum, kShortLimitMs); });
        outcome = creator.wait_for(kPatience);
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome, std::future_status::ready) << "the creator waited past its limit";
    EXPECT_GE(waited, kShortestWait) << "the creator did not wait for the creation";
}

} // namespace
