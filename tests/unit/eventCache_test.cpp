#include "zumivraRedir/EventCache.h"

#include "support/allocationFailure.h"
#include "support/fakeEvent.h"
#include "support/reportText.h"
#include "zuerr/errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testsupport::FakeEvent;
using Handles = std::vector<uint64_t>;

constexpr int32_t kAcquiredEvent = 12580;
constexpr int32_t kTransferredEvent = 12581;
constexpr int32_t kDoneEvent = 12576;
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr int32_t kSomeWarning = 200010;

std::string reportOf(const char* constant)
{
    return std::string("{\"error_constant\":\"") + constant +
           "\",\"file\":\"zumivraRedir/EventCache\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
}

class EventCacheTest : public testing::Test {
protected:
    Handles listed(int32_t eventType) const
    {
        zuerr::Status status;
        return cache.getRegisteredEvents(eventType, status);
    }
    bool add(int32_t eventType, uint64_t handle, FakeEvent& object)
    {
        zuerr::Status status;
        const bool added = cache.registerEvent(eventType, handle, object.event(), status);
        EXPECT_EQ(status.code, 0);
        return added;
    }

    FakeEvent a, b, c; // outlive the cache, which releases them last
    zuerr::Status constructed;
    zumivraRedir::EventCache cache{constructed};
};

TEST_F(EventCacheTest, ListsTheHandlesOfOneTypeAscending)
{
    ASSERT_EQ(constructed.code, 0);
    ASSERT_TRUE(add(kAcquiredEvent, 9, a));
    ASSERT_TRUE(add(kAcquiredEvent, 4, b));
    ASSERT_TRUE(add(kTransferredEvent, 5, c));

    EXPECT_EQ(listed(kAcquiredEvent), (Handles{4, 9}));
    EXPECT_EQ(listed(kTransferredEvent), (Handles{5}));
    EXPECT_EQ(listed(kDoneEvent), Handles{});

    zuerr::Status failed;
    failed.fail(kSomeError);
    const std::string before = testsupport::textOf(failed);
    EXPECT_EQ(cache.getRegisteredEvents(kAcquiredEvent, failed), Handles{});
    EXPECT_EQ(failed.code, kSomeError.code);
    EXPECT_EQ(testsupport::textOf(failed), before);
}

TEST_F(EventCacheTest, RefusesAHandleItHoldsUnderAnyTypeAndChangesNothing)
{
    for (const int32_t secondType : {kAcquiredEvent, kDoneEvent}) {
        SCOPED_TRACE(secondType);
        ASSERT_TRUE(add(kAcquiredEvent, 7, a));

        zuerr::Status status;
        EXPECT_FALSE(cache.registerEvent(secondType, 7, b.event(), status));
        EXPECT_EQ(status.code, -229672);
        EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)),
                  reportOf("nZUMESL::kInternalErrorEventAlreadyRegisteredInTask"));
        EXPECT_EQ(b.references(), 1);
        EXPECT_EQ(listed(kAcquiredEvent), (Handles{7}));
        if (secondType != kAcquiredEvent) {
            EXPECT_EQ(listed(secondType), Handles{});
        }

        // The record still holds the first object: unregistering gives back a's reference.
        zuerr::Status removed;
        cache.unregisterEvent(7, removed);
        EXPECT_EQ(removed.code, 0);
        EXPECT_EQ(a.references(), 1);
        EXPECT_EQ(b.references(), 1);
    }
}

TEST_F(EventCacheTest, AnErrorStatusRegistersNothing)
{
    zuerr::Status status;
    status.fail(kSomeError);
    EXPECT_FALSE(cache.registerEvent(kDoneEvent, 3, a.event(), status));
    EXPECT_EQ(status.code, kSomeError.code);
    EXPECT_EQ(a.references(), 1);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    EXPECT_TRUE(add(kDoneEvent, 3, a));
}

TEST_F(EventCacheTest, UnregisteringTheLastHandleOfATypeRemovesTheType)
{
    ASSERT_TRUE(add(kAcquiredEvent, 1, a));
    ASSERT_TRUE(add(kAcquiredEvent, 2, b));

    zuerr::Status status;
    cache.unregisterEvent(1, status);
    EXPECT_EQ(listed(kAcquiredEvent), (Handles{2}));
    EXPECT_EQ(a.references(), 1);
    cache.unregisterEvent(2, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(listed(kAcquiredEvent), Handles{});
    EXPECT_EQ(b.references(), 1);

    // Both handles are gone from the index too.
    EXPECT_TRUE(add(kDoneEvent, 1, a));
    EXPECT_TRUE(add(kDoneEvent, 2, b));
}

TEST_F(EventCacheTest, UnregisteringAnUnknownHandleFollowsTheMergeRule)
{
    ASSERT_TRUE(add(kDoneEvent, 5, a));
    struct Case {
        int32_t incoming;
        int32_t expected;
    };
    for (const Case& one : {Case{0, -52006}, Case{kSomeWarning, -52006}, Case{kSomeError.code, kSomeError.code}}) {
        SCOPED_TRACE(one.incoming);
        zuerr::Status status;
        status.setCode(one.incoming);
        cache.unregisterEvent(6, status);
        EXPECT_EQ(status.code, one.expected);
        if (one.expected == -52006) {
            EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)), reportOf("zuapalerr_resourceNotFound"));
        }
    }
    EXPECT_EQ(listed(kDoneEvent), (Handles{5}));
    EXPECT_EQ(a.references(), 2);
}

TEST_F(EventCacheTest, UnregisteringRunsWhateverTheStatusHolds)
{
    ASSERT_TRUE(add(kDoneEvent, 5, a));
    zuerr::Status status;
    status.fail(kSomeError);
    cache.unregisterEvent(5, status);
    EXPECT_EQ(status.code, kSomeError.code);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    EXPECT_EQ(a.references(), 1);
}

TEST_F(EventCacheTest, HoldsOneReferencePerEntryUntilClearedOrDestroyed)
{
    ASSERT_TRUE(add(kAcquiredEvent, 1, a));
    ASSERT_TRUE(add(kAcquiredEvent, 2, b));
    ASSERT_TRUE(add(kDoneEvent, 3, c));
    for (const FakeEvent* object : {&a, &b, &c}) EXPECT_EQ(object->references(), 2);

    cache.clear();
    for (const FakeEvent* object : {&a, &b, &c}) EXPECT_EQ(object->references(), 1);
    EXPECT_EQ(listed(kAcquiredEvent), Handles{});
    EXPECT_EQ(listed(kDoneEvent), Handles{});

    EXPECT_TRUE(add(kAcquiredEvent, 1, a));
    EXPECT_EQ(a.references(), 2);

    {
        zuerr::Status status;
        zumivraRedir::EventCache other(status);
        ASSERT_TRUE(other.registerEvent(kAcquiredEvent, 1, b.event(), status));
        ASSERT_TRUE(other.registerEvent(kDoneEvent, 3, c.event(), status));
        EXPECT_EQ(b.references(), 2);
    }
    EXPECT_EQ(b.references(), 1);
    EXPECT_EQ(c.references(), 1);
    for (const FakeEvent* object : {&a, &b, &c}) EXPECT_EQ(object->releasesPastZero(), 0);
}

// Larger than a handle's node, no larger than the node of a new type with its empty map.
constexpr size_t kTypeNodeBytes = 64;

TEST_F(EventCacheTest, ANodeThatCannotBeMadeLeavesNothingBehind)
{
    zuerr::Status status;
    testsupport::failAllocationsOfAtLeast(kTypeNodeBytes, 1);
    EXPECT_FALSE(cache.registerEvent(kDoneEvent, 3, a.event(), status));
    testsupport::failAllocationsOfAtLeast(0, 0);

    EXPECT_EQ(status.code, -52000);
    EXPECT_EQ(a.references(), 1);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    EXPECT_TRUE(add(kDoneEvent, 3, a));
}

} // namespace
