// The hold on a refnum's automatic creation as its thread meets it again: a host or plug-in that
// calls back into a creator from inside the creation passes instead of waiting for itself. Creators
// on other threads are shown through the exports.

#include "zuotai_tt/frames/refnumCreation.h"

#include <gtest/gtest.h>

namespace {

constexpr uintptr_t kRefnum = 0x5100;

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

} // namespace
