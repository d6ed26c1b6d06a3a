// The task pool: tasks by value and by name without regard to case, failed creations kept with
// their status, every argument released, no task destroyed under the lock; and the lookups and
// the log's task name over a pool accessor.

#include "TaskPool.h"
#include "foundation/startup/sharedObjects.h"
#include "support/allocationFailure.h"
#include "support/reportText.h"
#include "taskLookup.h"
#include "zuerr/errors.h"
#include "zumivraRedir/NullTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

using nZUOTAI100::ITaskPool;
using nZUOTAI100::TaskPool;
using nZUOTAI100::TaskPtr;
using nZUOTAI100::taskValueOf;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kWarning = 200;
const std::string kInvalidTaskReport = R"({"error_constant":"nZUMSTS::kErrorInvalidTask","file":"TaskPool",)"
                                       R"("line":0,"component":"zuotai_tt_mbcs"})";

// Counts the deletions of tasks and whether another thread could look into the pool meanwhile:
// a task destroyed under the pool's exclusive lock keeps that thread waiting.
struct DeletionProbe {
    const ITaskPool* pool = nullptr;
    std::atomic<int> deleted{0};
    std::atomic<int> deletedUnlocked{0};
    std::vector<std::thread> lookers;

    ~DeletionProbe()
    {
        for (std::thread& looker : lookers) looker.join();
    }
};

struct ProbingDeleter {
    DeletionProbe* probe;
    void operator()(zumivraRedir::ITask* task) const noexcept
    {
        if (probe->pool != nullptr) {
            auto reached = std::make_shared<std::atomic<bool>>(false);
            probe->lookers.emplace_back([pool = probe->pool, reached] {
                pool->find(1, false);
                reached->store(true);
            });
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!reached->load() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (reached->load()) ++probe->deletedUnlocked;
        }
        ++probe->deleted;
        delete task;
    }
};

TaskPtr makeTask(const std::string& name, DeletionProbe* probe = nullptr)
{
    zuerr::Status status;
    const zuerr::Status clean;
    auto* task = new zumivraRedir::NullTask({}, name, clean, status);
    TaskPtr shared = probe != nullptr ? TaskPtr(task, status, ProbingDeleter{probe}) : TaskPtr(task, status);
    EXPECT_EQ(status.code, 0);
    return shared;
}

zuerr::Status failedCreation()
{
    zuerr::Status status;
    status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
    return status;
}

class Pool : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(construction.code, 0); }

    int32_t add(const TaskPtr& task)
    {
        zuerr::Status status;
        pool.add(task, status);
        return status.code;
    }
    int32_t remove(const TaskPtr& task)
    {
        zuerr::Status status;
        pool.remove(task, status);
        return status.code;
    }
    int32_t invalidate(const TaskPtr& task, const zuerr::StatusFields& creation)
    {
        zuerr::Status status;
        pool.invalidate(task, creation, status);
        return status.code;
    }
    bool holdsLive(const TaskPtr& task) const { return pool.find(taskValueOf(task.get()), false).get() == task.get(); }

    zuerr::Status construction;
    TaskPool pool{construction};
};

TEST_F(Pool, AddedTasksAreFoundByValueUntilRemoved)
{
    const TaskPtr first = makeTask("First");
    const TaskPtr second = makeTask("Second");
    ASSERT_EQ(add(first), 0);
    ASSERT_EQ(add(second), 0);
    EXPECT_EQ(first.useCount(), 3u); // the test, the live table and the name table

    zuerr::Status status;
    EXPECT_EQ(pool.get(taskValueOf(first.get()), status).get(), first.get());
    EXPECT_EQ(pool.find(taskValueOf(second.get()), false).get(), second.get());
    EXPECT_EQ(status.code, 0);

    ASSERT_EQ(remove(first), 0);
    EXPECT_EQ(first.useCount(), 1u);
    EXPECT_FALSE(pool.get(taskValueOf(first.get()), status));
    EXPECT_EQ(status.code, kInvalidTask);
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)), kInvalidTaskReport);
    EXPECT_TRUE(holdsLive(second));

    EXPECT_EQ(remove(first), kInvalidTask); // nothing left to erase
    EXPECT_EQ(add(makeTask("FIRST")), 0);   // its name is free again
}

TEST_F(Pool, DuplicateValueOrNameIsRefusedAndLeavesThePoolAsItWas)
{
    struct Case {
        std::string held;
        std::string added; // empty: the held task itself again
    };
    const Case cases[] = {{"Task1", ""}, {"Task1", "TASK1"}, {"Straße", "STRASSE"}, {"Übung", "üBUNG"}};
    for (const Case& c : cases) {
        const TaskPtr held = makeTask(c.held);
        const TaskPtr added = c.added.empty() ? held : makeTask(c.added);
        ASSERT_EQ(add(held), 0) << c.held;
        EXPECT_EQ(add(added), kDuplicateTask) << c.added;
        EXPECT_TRUE(holdsLive(held)) << c.held;
        if (added.get() != held.get()) {
            EXPECT_FALSE(pool.find(taskValueOf(added.get()), true)) << c.added;
            EXPECT_EQ(added.useCount(), 1u) << c.added;
        }
        EXPECT_EQ(held.useCount(), added.get() == held.get() ? 4u : 3u) << c.held;
        ASSERT_EQ(remove(held), 0) << c.held;
        EXPECT_EQ(add(added), 0) << c.added; // no entry of the refused add was left behind
        ASSERT_EQ(remove(added), 0) << c.added;
    }
}

TEST_F(Pool, EmptyPointerIsAnInvalidTask)
{
    const zuerr::Status creation = failedCreation();
    EXPECT_EQ(add({}), kInvalidTask);
    EXPECT_EQ(remove({}), kInvalidTask);
    EXPECT_EQ(invalidate({}, creation), kInvalidTask);
    zuerr::Status status;
    EXPECT_FALSE(pool.get(0, status));
    EXPECT_EQ(status.code, kInvalidTask); // value 0 reports no saved status
}

TEST_F(Pool, ChangesDoNothingWithAnErrorInTheStatusAndReleaseTheirArgument)
{
    const TaskPtr live = makeTask("Live");
    const TaskPtr failed = makeTask("Failed");
    const TaskPtr fresh = makeTask("Fresh");
    ASSERT_EQ(add(live), 0);
    const zuerr::Status creation = failedCreation();
    ASSERT_EQ(invalidate(failed, creation), 0);

    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = testsupport::textOf(status);
    pool.add(fresh, status);
    pool.remove(live, status);
    pool.invalidate(fresh, creation, status);
    pool.forgetInvalidated(taskValueOf(failed.get()), status);
    EXPECT_EQ(status.code, -50004);
    EXPECT_EQ(testsupport::textOf(status), before);
    EXPECT_FALSE(pool.find(taskValueOf(fresh.get()), true));
    EXPECT_TRUE(holdsLive(live));
    EXPECT_EQ(pool.find(taskValueOf(failed.get()), true).get(), failed.get());
    EXPECT_EQ(fresh.useCount(), 1u);
    EXPECT_EQ(live.useCount(), 3u);
}

TEST_F(Pool, GetOfAnUnknownValueReplacesSuccessOrAWarningButNoError)
{
    struct Case {
        int32_t before;
        int32_t after;
    };
    for (const Case c : {Case{0, kInvalidTask}, Case{kWarning, kInvalidTask}, Case{-50004, -50004}}) {
        zuerr::Status status;
        if (c.before < 0) {
            status.fail(zuerr::kErrorBadPointer);
        } else {
            status.setCode(c.before);
        }
        EXPECT_FALSE(pool.get(0x1234, status)) << c.before;
        EXPECT_EQ(status.code, c.after) << c.before;
    }
}

TEST_F(Pool, FailedCreationIsKeptWithItsFirstStatus)
{
    const TaskPtr failed = makeTask("Failed");
    const uint64_t value = taskValueOf(failed.get());
    const zuerr::Status creation = failedCreation();
    zuerr::Status later;
    later.fail(zuerr::kErrorBadPointer);
    ASSERT_EQ(invalidate(failed, creation), 0);
    EXPECT_EQ(invalidate(failed, later), 0);
    EXPECT_EQ(failed.useCount(), 2u);

    for (const int32_t before : {0, kWarning}) {
        zuerr::Status status;
        status.setCode(before);
        EXPECT_FALSE(pool.get(value, status)) << before;
        EXPECT_EQ(status.code, creation.code) << before;
        EXPECT_EQ(testsupport::textOf(status), testsupport::textOf(creation)) << before;
    }
    EXPECT_EQ(pool.find(value, true).get(), failed.get());
    EXPECT_FALSE(pool.find(value, false));
    EXPECT_EQ(add(makeTask("failed")), 0); // a failed task holds no name

    zuerr::Status status;
    pool.forgetInvalidated(value, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(failed.useCount(), 1u);
    pool.forgetInvalidated(value, status);
    EXPECT_EQ(status.code, kInvalidTask);
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)), kInvalidTaskReport);
}

TEST_F(Pool, RemovingAFailedTaskLeavesTheLiveTaskOfTheSameName)
{
    const TaskPtr live = makeTask("Alpha");
    const TaskPtr failed = makeTask("ALPHA");
    ASSERT_EQ(add(live), 0);
    ASSERT_EQ(invalidate(failed, failedCreation()), 0);

    EXPECT_EQ(remove(failed), 0);
    EXPECT_FALSE(pool.find(taskValueOf(failed.get()), true));
    EXPECT_EQ(failed.useCount(), 1u);
    EXPECT_TRUE(holdsLive(live));
    EXPECT_EQ(live.useCount(), 3u);
    EXPECT_EQ(add(makeTask("alpha")), kDuplicateTask);
}

TEST_F(Pool, RefusedMemoryWhileAddingUndoesTheAddition)
{
    const std::string longName(4000, 'n'); // its copy for the name table is the only large block
    const TaskPtr task = makeTask(longName);
    testsupport::failAllocationsOfAtLeast(longName.size(), 1);
    const int32_t code = add(task);
    const int32_t refusalsLeft = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(1, 0);
    EXPECT_EQ(refusalsLeft, 0);
    EXPECT_EQ(code, -52000);
    EXPECT_FALSE(pool.find(taskValueOf(task.get()), true));
    EXPECT_EQ(task.useCount(), 1u);
    EXPECT_EQ(add(task), 0);
}

// The entry held the last reference: the task must end after the exclusive lock is left.
TEST(PoolDestruction, LastReferenceEndsOutsideTheLock)
{
    enum class Way { removeWithTheLastReference, forgetInvalidated, destroyThePool };
    for (const Way way : {Way::removeWithTheLastReference, Way::forgetInvalidated, Way::destroyThePool}) {
        zuerr::Status status;
        auto pool = std::make_unique<TaskPool>(status);
        DeletionProbe probe; // ends first: its lookers are joined while the pool still stands
        probe.pool = pool.get();
        TaskPtr task = makeTask("Ending", &probe);
        const uint64_t value = taskValueOf(task.get());
        if (way == Way::removeWithTheLastReference) {
            pool->add(task, status);
            pool->remove(std::move(task), status);
        } else {
            pool->invalidate(std::move(task), failedCreation(), status);
            if (way == Way::forgetInvalidated) {
                pool->forgetInvalidated(value, status);
            } else {
                probe.pool = nullptr; // no pool left to look into
                pool.reset();
            }
        }
        EXPECT_EQ(status.code, 0) << static_cast<int>(way);
        EXPECT_EQ(probe.deleted.load(), 1) << static_cast<int>(way);
        if (probe.pool != nullptr) {
            EXPECT_EQ(probe.deletedUnlocked.load(), 1) << static_cast<int>(way);
        }
    }
}

TEST_F(Pool, ConcurrentAddsOfOneNameLetExactlyOneIn)
{
    constexpr int kThreads = 8;
    const std::string spellings[] = {"shared", "SHARED", "Shared", "sHaReD"};
    std::vector<TaskPtr> tasks;
    for (int i = 0; i < kThreads; ++i) tasks.push_back(makeTask(spellings[i % 4]));
    std::vector<int32_t> codes(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            for (int round = 0; round < 200; ++round) pool.find(taskValueOf(tasks[(i + round) % kThreads].get()), true);
            codes[i] = add(tasks[i]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    int admitted = 0;
    for (int i = 0; i < kThreads; ++i) {
        if (codes[i] == 0) {
            ++admitted;
            EXPECT_TRUE(holdsLive(tasks[i]));
        } else {
            EXPECT_EQ(codes[i], kDuplicateTask);
            EXPECT_FALSE(pool.find(taskValueOf(tasks[i].get()), true));
        }
    }
    EXPECT_EQ(admitted, 1);
}

TEST(TaskNameHash, FoldsCaseAndNeverReadsPastTheName)
{
    EXPECT_EQ(nZUOTAI100::hashTaskName(""), 5381u);
    EXPECT_EQ(nZUOTAI100::hashTaskName("a"), 177670u);
    EXPECT_EQ(nZUOTAI100::hashTaskName("A"), 177670u);
    const std::pair<std::string, std::string> equal[] = {
        {"Task1", "TASK1"}, {"Straße", "STRASSE"}, {"Übung", "üBUNG"}, {"Ｆｕｌｌ", "ｆｕｌｌ"}};
    for (const auto& [left, right] : equal) {
        EXPECT_EQ(nZUOTAI100::hashTaskName(left), nZUOTAI100::hashTaskName(right)) << left;
    }
    EXPECT_NE(nZUOTAI100::hashTaskName("Task1"), nZUOTAI100::hashTaskName("Task2"));
    // A three-byte sequence cut after its lead byte: the bytes behind the view do not count.
    const std::string cut = "x\xE2\x82\xAC";
    EXPECT_EQ(nZUOTAI100::hashTaskName(std::string_view(cut.data(), 2)), (5381u * 33 + 'x') * 33 + 0xE2);
}

// An accessor as the start-up offers them: it may fail, give no pool, or throw.
struct ScriptedAccessor {
    const ITaskPool* pool = nullptr;
    const zuerr::ErrorCode* failure = nullptr;
    bool throws = false;
    int* calls = nullptr;
    const ITaskPool* operator()(zuerr::Status& status) const
    {
        ++*calls;
        if (throws) throw std::bad_alloc();
        if (failure != nullptr) status.fail(*failure);
        return pool;
    }
};

class Lookups : public Pool {
protected:
    void SetUp() override
    {
        Pool::SetUp();
        ASSERT_EQ(add(live), 0);
        ASSERT_EQ(invalidate(failed, creation), 0);
    }
    ScriptedAccessor accessor() { return {&pool, nullptr, false, &calls}; }

    const TaskPtr live = makeTask("LiveTask");
    const TaskPtr failed = makeTask("FailedTask");
    const zuerr::Status creation = failedCreation();
    int calls = 0;
};

TEST_F(Lookups, LookupGivesTheLiveTaskOrTheReason)
{
    struct Case {
        const char* what;
        ScriptedAccessor accessor;
        uint64_t value;
        int32_t code;
        bool found;
    };
    ScriptedAccessor failing = accessor();
    failing.failure = &zuerr::kErrorInvalidParameter;
    ScriptedAccessor noPool = accessor();
    noPool.pool = nullptr;
    ScriptedAccessor throwing = accessor();
    throwing.throws = true;
    const Case cases[] = {
        {"live", accessor(), taskValueOf(live.get()), 0, true},
        {"failed", accessor(), taskValueOf(failed.get()), creation.code, false},
        {"unknown", accessor(), 0x1234, kInvalidTask, false},
        {"start-up fails", failing, taskValueOf(live.get()), -52005, false},
        {"torn down", noPool, taskValueOf(live.get()), kInvalidTask, false},
        {"accessor throws", throwing, taskValueOf(live.get()), -52000, false},
    };
    for (const Case& c : cases) {
        zuerr::Status status;
        const TaskPtr task = nZUOTAI100::lookupTaskThrough(c.accessor, c.value, status);
        EXPECT_EQ(status.code, c.code) << c.what;
        EXPECT_EQ(task.get(), c.found ? live.get() : nullptr) << c.what;
    }
    EXPECT_EQ(live.useCount(), 3u);
}

TEST_F(Lookups, LookupWithAnErrorAsksForNoPool)
{
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    EXPECT_FALSE(nZUOTAI100::lookupTaskThrough(accessor(), taskValueOf(live.get()), status));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(status.code, -50004);
}

TEST_F(Lookups, LogNameIsTheLiveTasksNameElseLeftAsItCame)
{
    struct Case {
        const char* what;
        ScriptedAccessor accessor;
        uint64_t value;
        std::string name;
    };
    ScriptedAccessor failing = accessor();
    failing.failure = &zuerr::kErrorInvalidParameter;
    failing.pool = nullptr;
    ScriptedAccessor throwing = accessor();
    throwing.throws = true;
    const Case cases[] = {
        {"null value", accessor(), 0, "_invalidTask"},
        {"live", accessor(), taskValueOf(live.get()), "LiveTask"},
        {"failed", accessor(), taskValueOf(failed.get()), "as passed"},
        {"unknown", accessor(), 0x1234, "as passed"},
        {"start-up fails", failing, taskValueOf(live.get()), "as passed"},
        {"accessor throws", throwing, taskValueOf(live.get()), "as passed"},
    };
    for (const Case& c : cases) {
        std::string name = "as passed";
        nZUOTAI100::taskNameForLogThrough(c.accessor, c.value, name);
        EXPECT_EQ(name, c.name) << c.what;
    }
}

// The once-guarded accessor hands out a shared pointer; the lookups take that form as well.
TEST_F(Lookups, SharedPointerAccessorWorksAlike)
{
    const auto shared = [this](zuerr::Status& status) {
        return zuhtl::SharedPtr<ITaskPool>(&pool, status, nZUOTAI100::NullDeleter{});
    };
    zuerr::Status status;
    EXPECT_EQ(nZUOTAI100::lookupTaskThrough(shared, taskValueOf(live.get()), status).get(), live.get());
    std::string name;
    nZUOTAI100::taskNameForLogThrough(shared, taskValueOf(live.get()), name);
    EXPECT_EQ(name, "LiveTask");
    EXPECT_EQ(status.code, 0);
}

// The exports' lookups over the pool that the start-up builds, and after the teardown.
TEST(StartedPool, ExportLookupsFindThePooledTaskUntilTheTeardown)
{
    zuerr::Status status;
    zuhtl::SharedPtr<ITaskPool> pool = foundation::startup::getTaskPool(status);
    ASSERT_TRUE(pool);
    ASSERT_EQ(status.code, 0);
    const TaskPtr task = makeTask("Pooled");
    const uint64_t value = taskValueOf(task.get());
    pool->add(task, status);
    pool.release();
    ASSERT_EQ(status.code, 0);

    EXPECT_EQ(nZUOTAI100::lookupTask(value, status).get(), task.get());
    EXPECT_EQ(nZUOTAI100::findTaskInPool(value, status).get(), task.get());
    std::string name;
    nZUOTAI100::taskNameForLog(value, name);
    EXPECT_EQ(name, "Pooled");
    EXPECT_EQ(status.code, 0);
    EXPECT_FALSE(nZUOTAI100::findTaskInPool(value + 8, status));
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)), kInvalidTaskReport);

    foundation::startup::releaseSharedObjects();
    EXPECT_EQ(task.useCount(), 1u);
    for (const auto lookup : {&nZUOTAI100::lookupTask, &nZUOTAI100::findTaskInPool}) {
        zuerr::Status after;
        EXPECT_FALSE(lookup(value, after));
        EXPECT_EQ(after.code, kInvalidTask);
    }
    name = "as passed";
    nZUOTAI100::taskNameForLog(value, name);
    EXPECT_EQ(name, "as passed");
}

} // namespace
