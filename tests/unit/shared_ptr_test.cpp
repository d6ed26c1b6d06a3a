#include "zuhtl/SharedPtr.h"

#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuhtl/err/Allocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using zuhtl::SharedPtr;
using zuhtl::WeakPtr;

constexpr int32_t kEarlierError = -200088;
constexpr int kThreads = 4;
constexpr int kRounds = 20000;
constexpr int kLockRaces = 2000;

// Counts its objects, so a test sees when one is deleted.
struct Tracked {
    static inline std::atomic<int> alive{0};
    Tracked() { ++alive; }
    virtual ~Tracked() { --alive; }
    int value = 42;
};

struct Derived : Tracked {
    ~Derived() override { ++deleted; }
    static inline std::atomic<int> deleted{0};
};

struct Owner {
    Tracked member;
};

// The library's allocator, counting the control blocks it hands out and takes back.
struct CountingAllocator {
    using value_type = int;
    static inline std::atomic<int> blocks{0};
    static inline std::atomic<int> freed{0};
    static int* allocate(size_t n, zuerr::Status& status)
    {
        int* memory = zuhtl::err::Allocator<int>::allocate(n, status);
        if (memory != nullptr) ++blocks;
        return memory;
    }
    static void deallocate(int* memory) noexcept
    {
        ++freed;
        zuhtl::err::Allocator<int>::deallocate(memory);
    }
};

// An allocator whose memory is always full.
struct RefusingAllocator {
    using value_type = int;
    static int* allocate(size_t, zuerr::Status& status)
    {
        zuhtl::err::reportOutOfMemory(status);
        return nullptr;
    }
    static void deallocate(int*) noexcept {}
};

class SharedPtrTest : public testing::Test {
protected:
    void SetUp() override
    {
        Tracked::alive = 0;
        Derived::deleted = 0;
        CountingAllocator::blocks = 0;
        CountingAllocator::freed = 0;
    }

    static SharedPtr<Tracked> makeTracked(zuerr::Status& status)
    {
        return SharedPtr<Tracked>(new Tracked, status, zuhtl::DeallocatorUsingDelete{}, CountingAllocator{});
    }

    zuerr::Status status;
};

TEST_F(SharedPtrTest, ANullObjectGivesAnEmptyPointerAndTouchesNoStatus)
{
    SharedPtr<Tracked> pointer(static_cast<Tracked*>(nullptr), status, zuhtl::DeallocatorUsingDelete{},
                               CountingAllocator{});
    EXPECT_FALSE(pointer);
    EXPECT_EQ(pointer.useCount(), 0u);
    EXPECT_EQ(CountingAllocator::blocks, 0);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr);
}

TEST_F(SharedPtrTest, TheLastCopyDeletesTheObjectAndFreesTheBlock)
{
    SharedPtr<Tracked> first = makeTracked(status);
    ASSERT_TRUE(first);
    SharedPtr<Tracked> second = first;
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(first.useCount(), 2u);
    first.release();
    EXPECT_FALSE(first);
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(second->value, 42);
    second.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::blocks, 1);
    EXPECT_EQ(CountingAllocator::freed, 1);
}

TEST_F(SharedPtrTest, AWeakReferenceKeepsTheBlockButNotTheObject)
{
    SharedPtr<Tracked> shared = makeTracked(status);
    WeakPtr<Tracked> weak(shared);
    {
        SharedPtr<Tracked> locked = SharedPtr<Tracked>::lockWeak(weak);
        EXPECT_EQ(locked.get(), shared.get());
        EXPECT_EQ(shared.useCount(), 2u);
    }
    shared.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::freed, 0);
    EXPECT_FALSE(SharedPtr<Tracked>::lockWeak(weak));
    WeakPtr<Tracked> copy(weak);
    weak.release();
    EXPECT_EQ(CountingAllocator::freed, 0);
    copy.release();
    EXPECT_EQ(CountingAllocator::freed, 1);
}

TEST_F(SharedPtrTest, AWeakReferenceReleasedFirstLeavesTheBlockToTheOwners)
{
    SharedPtr<Tracked> shared = makeTracked(status);
    {
        WeakPtr<Tracked> weak(shared);
        WeakPtr<Tracked> other;
        other = weak;
        WeakPtr<Tracked>& alias = other;
        other = alias;
    }
    EXPECT_EQ(CountingAllocator::freed, 0);
    EXPECT_EQ(Tracked::alive, 1);
    shared.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::freed, 1);
}

TEST_F(SharedPtrTest, LockingAnEmptyWeakReferenceGivesAnEmptyPointer)
{
    WeakPtr<Tracked> weak;
    EXPECT_FALSE(SharedPtr<Tracked>::lockWeak(weak));
}

TEST_F(SharedPtrTest, AssigningToItselfLeavesTheCountsUnchanged)
{
    SharedPtr<Tracked> pointer = makeTracked(status);
    SharedPtr<Tracked> copy = pointer;
    SharedPtr<Tracked>& alias = pointer;
    pointer = alias;
    pointer.assign(alias);
    EXPECT_EQ(pointer.useCount(), 2u);
    EXPECT_EQ(pointer->value, 42);
}

TEST_F(SharedPtrTest, AssignmentReleasesThePreviousObject)
{
    SharedPtr<Tracked> target = makeTracked(status);
    Tracked* old = target.get();
    SharedPtr<Tracked> source = makeTracked(status);
    target = source;
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_NE(target.get(), old);
    EXPECT_EQ(source.useCount(), 2u);
    target = SharedPtr<Tracked>();
    EXPECT_EQ(source.useCount(), 1u);
}

TEST_F(SharedPtrTest, ANullDeleterFreesTheBlockAndLeavesTheObjectToItsOwner)
{
    Tracked owned;
    {
        SharedPtr<Tracked> pointer(&owned, status, nZUOTAI100::NullDeleter{}, CountingAllocator{});
        SharedPtr<Tracked> copy = pointer;
    }
    EXPECT_EQ(CountingAllocator::freed, 1);
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(owned.value, 42);
}

TEST_F(SharedPtrTest, AStandingErrorMakesNoBlockAndDeletesTheObject)
{
    status.fail({kEarlierError, "nZUMSTS::kErrorInvalidTask"});
    const std::string before = status.text();
    SharedPtr<Tracked> pointer = makeTracked(status);
    EXPECT_FALSE(pointer);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::blocks, 0);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(std::string(status.text()), before);

    Tracked owned;
    SharedPtr<Tracked> unowned(&owned, status, nZUOTAI100::NullDeleter{}, CountingAllocator{});
    EXPECT_FALSE(unowned);
    EXPECT_EQ(Tracked::alive, 1);
}

TEST_F(SharedPtrTest, ARefusedBlockIsMemoryFullAndTheObjectIsNotLeaked)
{
    SharedPtr<Tracked> pointer(new Tracked, status, zuhtl::DeallocatorUsingDelete{}, RefusingAllocator{});
    EXPECT_FALSE(pointer);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(status.code, -52000);
    const std::string text = status.text();
    EXPECT_EQ(text.rfind(R"({"error_constant":"zuapalerr_memoryFull","file":"zuhtl/err/Allocator","line":)", 0), 0u)
        << text;

    zuerr::Status other;
    Tracked owned;
    SharedPtr<Tracked> unowned(&owned, other, nZUOTAI100::NullDeleter{}, RefusingAllocator{});
    EXPECT_FALSE(unowned);
    EXPECT_EQ(other.code, -52000);
    EXPECT_EQ(Tracked::alive, 1);
}

TEST_F(SharedPtrTest, AWarningStillMakesTheBlock)
{
    status.fail({200010, "nZUMSTS::kWarningSome"});
    SharedPtr<Tracked> pointer = makeTracked(status);
    EXPECT_TRUE(pointer);
    EXPECT_EQ(status.code, 200010);
}

TEST_F(SharedPtrTest, ThePlainFormUsesTheLibraryAllocatorAndDelete)
{
    {
        SharedPtr<Tracked> pointer(new Derived, status);
        ASSERT_TRUE(pointer);
        EXPECT_EQ(status.code, 0);
    }
    EXPECT_EQ(Derived::deleted, 1);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(SharedPtrTest, ABasePointerDeletesTheWholeObject)
{
    SharedPtr<Derived> derived(new Derived, status, zuhtl::DeallocatorUsingDelete{}, CountingAllocator{});
    SharedPtr<Tracked> base = derived;
    derived.release();
    EXPECT_EQ(Derived::deleted, 0);
    base.release();
    EXPECT_EQ(Derived::deleted, 1);
    EXPECT_EQ(CountingAllocator::freed, 1);
}

TEST_F(SharedPtrTest, APartKeepsTheWholeObjectAlive)
{
    SharedPtr<Owner> owner(new Owner, status, zuhtl::DeallocatorUsingDelete{}, CountingAllocator{});
    SharedPtr<Tracked> member(owner, &owner->member);
    owner.release();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(member->value, 42);
    member.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::freed, 1);
}

// A deleter with state, as the plug-in deleters hold their plug-in.
struct HandleDeleter {
    SharedPtr<Tracked> keeper;
    int* returned;
    void operator()(int* handle) const noexcept { *returned = *handle; }
};

TEST_F(SharedPtrTest, AStatefulDeleterKeepsItsStateUntilTheBlockGoes)
{
    int returned = 0;
    int handle = 7;
    SharedPtr<int> pointer(&handle, status, HandleDeleter{makeTracked(status), &returned}, CountingAllocator{});
    WeakPtr<int> weak(pointer);
    pointer.release();
    EXPECT_EQ(returned, 7);
    // The deleter's own pointer goes with the block, not with the object.
    EXPECT_EQ(Tracked::alive, 1);
    weak.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::freed, 2);
}

TEST_F(SharedPtrTest, AStatefulDeleterRunsAtOnceWhenCreationFails)
{
    int returned = 0;
    int handle = 9;
    zuerr::Status failed;
    failed.fail({kEarlierError, "nZUMSTS::kErrorInvalidTask"});
    SharedPtr<int> pointer(&handle, failed, HandleDeleter{makeTracked(status), &returned}, CountingAllocator{});
    EXPECT_FALSE(pointer);
    EXPECT_EQ(returned, 9);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(SharedPtrTest, CopiesOnManyThreadsDeleteTheObjectOnce)
{
    SharedPtr<Tracked> shared = makeTracked(status);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([copy = shared] {
            for (int i = 0; i < kRounds; ++i) {
                SharedPtr<Tracked> local = copy;
                WeakPtr<Tracked> weak(local);
                SharedPtr<Tracked> locked = SharedPtr<Tracked>::lockWeak(weak);
                if (locked->value != 42) std::abort();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(shared.useCount(), 1u);
    shared.release();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(CountingAllocator::freed, 1);
}

// The object says whether it has been disposed, so a locker can tell a live one from a dead one.
struct Watched {
    std::atomic<bool> disposed{false};
};

struct MarkDisposed {
    void operator()(Watched* object) const noexcept { object->disposed = true; }
};

TEST_F(SharedPtrTest, LockersRacingTheLastReleaseNeverSeeADisposedObject)
{
    std::atomic<int> lockedLive{0};
    std::atomic<int> lockedDead{0};
    std::atomic<int> empty{0};
    for (int race = 0; race < kLockRaces; ++race) {
        Watched object;
        SharedPtr<Watched> shared(&object, status, MarkDisposed{}, CountingAllocator{});
        WeakPtr<Watched> weak(shared);
        std::atomic<int> ready{0};
        auto locker = [&] {
            ++ready;
            while (ready < 3) {}
            SharedPtr<Watched> locked = SharedPtr<Watched>::lockWeak(weak);
            if (!locked) {
                ++empty;
            } else if (locked->disposed) {
                ++lockedDead;
            } else {
                ++lockedLive;
            }
        };
        std::thread first(locker);
        std::thread second(locker);
        std::thread releaser([&] {
            ++ready;
            while (ready < 3) {}
            shared.release();
        });
        first.join();
        second.join();
        releaser.join();
        EXPECT_TRUE(object.disposed);
    }
    EXPECT_EQ(lockedDead, 0);
    EXPECT_EQ(lockedLive + empty, 2 * kLockRaces);
    EXPECT_EQ(CountingAllocator::freed, kLockRaces);
}

} // namespace
