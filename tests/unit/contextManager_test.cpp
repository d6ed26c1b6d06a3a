// Contexts by name: one object per name while it is held, a new one after its last holder went,
// the default context kept for the manager's life, and refusals of memory reported.

#include "support/allocationFailure.h"
#include "zuerr/errors.h"
#include "zuotai/ContextManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using nZUOTAI100::ContextManager;
using ContextPtr = zuhtl::SharedPtr<zumivraRedir::IContext>;

class Contexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(construction.code, 0); }

    ContextPtr get(const std::string& name)
    {
        zuerr::Status status;
        ContextPtr context = manager.getContext(name, status);
        EXPECT_EQ(status.code, 0) << name;
        EXPECT_TRUE(context) << name;
        if (context) {
            EXPECT_EQ(context->getName(), name);
        }
        return context;
    }

    zuerr::Status construction;
    ContextManager manager{construction};
};

TEST_F(Contexts, OneObjectPerNameWhileHeldAndCaseCounts)
{
    ContextPtr first = get("192.168.0.7");
    ContextPtr again = get("192.168.0.7");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first.useCount(), 2u); // the manager holds it only weakly

    ContextPtr target = get("Target");
    ContextPtr other = get("TARGET");
    EXPECT_NE(target.get(), other.get());
    EXPECT_NE(first.get(), target.get());
}

TEST_F(Contexts, ContextEndsWithItsLastHolderAndTheNextRequestMakesANewOne)
{
    ContextPtr first = get("Remote");
    const zuhtl::WeakPtr<zumivraRedir::IContext> watch(first);
    first.release();
    EXPECT_FALSE(ContextPtr::lockWeak(watch));

    ContextPtr second = get("Remote");
    EXPECT_EQ(second.useCount(), 1u);
    EXPECT_EQ(get("Remote").get(), second.get());
}

TEST_F(Contexts, DefaultContextOutlivesEveryHolder)
{
    ContextPtr first = get("");
    const zumivraRedir::IContext* address = first.get();
    const zuhtl::WeakPtr<zumivraRedir::IContext> watch(first);
    first.release();
    EXPECT_TRUE(ContextPtr::lockWeak(watch));
    EXPECT_EQ(get("").get(), address);
}

TEST_F(Contexts, ErrorInTheStatusGivesNothingAndLeavesTheStatus)
{
    ContextPtr held = get("Remote");
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = status.text();
    EXPECT_FALSE(manager.getContext("Remote", status));
    EXPECT_FALSE(manager.getContext("Fresh", status));
    EXPECT_EQ(status.code, -50004);
    EXPECT_EQ(status.text(), before);
    EXPECT_EQ(held.useCount(), 1u);
}

// The context object itself, then the map's room for its entry (both larger than the control block).
TEST_F(Contexts, RefusedMemoryGivesMemoryFullAndALaterRequestWorks)
{
    for (const size_t smallestRefused : {size_t{1}, sizeof(nZUOTAI100::Context) + 1}) {
        const std::string name = "Remote" + std::to_string(smallestRefused);
        testsupport::failAllocationsOfAtLeast(smallestRefused, 1);
        zuerr::Status status;
        ContextPtr refused = manager.getContext(name, status);
        const int32_t refusalsLeft = testsupport::allocationRefusalsLeft();
        testsupport::failAllocationsOfAtLeast(1, 0);
        EXPECT_EQ(refusalsLeft, 0) << smallestRefused;
        EXPECT_FALSE(refused) << smallestRefused;
        EXPECT_EQ(status.code, -52000) << smallestRefused;
        get(name);
    }
}

TEST_F(Contexts, ConcurrentRequestsForOneNameShareTheContext)
{
    constexpr int kThreads = 8;
    std::vector<ContextPtr> results(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            zuerr::Status status;
            results[i] = manager.getContext("Shared", status);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const ContextPtr& result : results) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result.get(), results[0].get());
    }
    EXPECT_EQ(results[0].useCount(), static_cast<uint32_t>(kThreads));
}

} // namespace
