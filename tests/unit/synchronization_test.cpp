#include "zuapal/protons/synchronization/tSemaphore.h"
#include "zuapal/quarks/synchronization.h"

#include "zuerr/PlatformStatus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

namespace {

using zuerr::PlatformStatus;

constexpr int32_t kEarlierError = -50004;
constexpr int kThreads = 4;
constexpr int kRounds = 20000;
constexpr std::chrono::milliseconds kGrace{50};

PlatformStatus failedRecord()
{
    PlatformStatus record;
    zuerr::setPlatformStatus(record, kEarlierError, "earlier", "earlier/file", 7);
    return record;
}

TEST(CriticalSection, IsCreatedOnlyForARecordWithoutError)
{
    PlatformStatus clean;
    zuapal::tCriticalSection created(clean);
    EXPECT_TRUE(created.isCreated());
    EXPECT_EQ(clean.code, 0);

    PlatformStatus failed = failedRecord();
    zuapal::tCriticalSection skipped(failed);
    EXPECT_FALSE(skipped.isCreated());
    EXPECT_EQ(failed.code, kEarlierError);
    EXPECT_STREQ(failed.file, "earlier/file");
}

TEST(CriticalSection, GuardsASharedCounterAcrossThreads)
{
    PlatformStatus record;
    zuapal::tCriticalSection section(record);
    ASSERT_TRUE(section.isCreated());
    // Read and written in two steps, so an unguarded run loses increments.
    volatile int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                zuapal::tCriticalSectionLock lock(section);
                const int seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(counter, kThreads * kRounds);
}

TEST(CriticalSection, ItsOwnerMayEnterAgainAndMustLeaveAsOften)
{
    PlatformStatus record;
    zuapal::tCriticalSection section(record);
    section.enter();
    section.enter();
    std::atomic<bool> entered{false};
    std::thread other([&] {
        zuapal::tCriticalSectionLock lock(section);
        entered = true;
    });
    std::this_thread::sleep_for(kGrace);
    EXPECT_FALSE(entered);
    section.leave();
    std::this_thread::sleep_for(kGrace);
    EXPECT_FALSE(entered);
    section.leave();
    other.join();
    EXPECT_TRUE(entered);
}

TEST(Semaphore, IsCreatedWhateverTheRecordHolds)
{
    PlatformStatus failed = failedRecord();
    zuapal::tSemaphore semaphore(failed);
    EXPECT_TRUE(semaphore.isCreated());
    EXPECT_EQ(failed.code, kEarlierError);
}

TEST(Semaphore, MayBeReleasedByAnotherThreadThanItsTaker)
{
    PlatformStatus record;
    zuapal::tSemaphore semaphore(record);
    ASSERT_TRUE(semaphore.isCreated());
    std::thread taker([&] { semaphore.acquire(); });
    taker.join();
    std::thread giver([&] { semaphore.release(); });
    giver.join();
    // Taken by one thread and given back by another: free again for a third.
    zuapal::tSemaphoreLock lock(semaphore);
    SUCCEED();
}

TEST(Semaphore, AHolderKeepsOthersWaiting)
{
    PlatformStatus record;
    zuapal::tSemaphore semaphore(record);
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds / 10; ++i) {
                zuapal::tSemaphoreLock lock(semaphore);
                const int now = ++inside;
                if (now > most) most = now;
                --inside;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(most, 1);
}

struct FailureCase {
    uint32_t systemError;
    int32_t code;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << "system error " << c.systemError;
}

class SemaphoreFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SemaphoreFailure, TheSystemErrorChoosesTheCode)
{
    PlatformStatus record;
    zuapal::reportSemaphoreFailure(GetParam().systemError, record);
    EXPECT_EQ(record.code, GetParam().code);
    EXPECT_STREQ(record.file, "zuapal/protons/synchronization/tSemaphore");
    EXPECT_STREQ(record.component, "zuotai_tt");

    PlatformStatus failed = failedRecord();
    zuapal::reportSemaphoreFailure(GetParam().systemError, failed);
    EXPECT_EQ(failed.code, kEarlierError);
    EXPECT_STREQ(failed.file, "earlier/file");
}

INSTANTIATE_TEST_SUITE_P(Errors, SemaphoreFailure,
                         testing::Values(FailureCase{6, -52005}, FailureCase{87, -52005}, FailureCase{8, -52000},
                                         FailureCase{14, -52000}, FailureCase{5, -52008}, FailureCase{1450, -52008}));

TEST(SemaphoreFailureLines, EachCodeHasALineOfItsOwn)
{
    PlatformStatus invalid;
    PlatformStatus memory;
    PlatformStatus other;
    zuapal::reportSemaphoreFailure(87, invalid);
    zuapal::reportSemaphoreFailure(8, memory);
    zuapal::reportSemaphoreFailure(5, other);
    EXPECT_NE(invalid.line, memory.line);
    EXPECT_NE(memory.line, other.line);
    EXPECT_NE(invalid.line, other.line);
}

} // namespace
