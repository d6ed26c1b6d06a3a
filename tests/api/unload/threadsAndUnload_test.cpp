// Eight threads work on tasks for a few seconds (taskWork.h), watched so that a deadlock fails
// the test instead of hanging the run; afterwards every plug-in handle and event object, storage
// handle, host handle, host session and cleanup procedure has been given back exactly once. Then
// the library, cleared and freed, leaves the process with its plug-ins, sibling and storage
// library, and loads and works again in the same process.

#include "../../standins/storage/storageStandinControl.h"
#include "hostSessions.h"
#include "taskWork.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::kPluginCount;
using testsupport::kPlugins;
using testsupport::LoadedLibrary;
using testsupport::Op;
using testsupport::Plugins;
using testsupport::PluginStandin;
using testsupport::StorageStandin;

constexpr uint32_t kThreads = 8;
constexpr auto kWorkTime = std::chrono::milliseconds(3000);
constexpr auto kSecondWorkTime = std::chrono::milliseconds(1000);
// Far beyond any loaded machine's need: threads still running then are stuck.
constexpr auto kWatchdogTime = std::chrono::seconds(30);
// A read that blocks on a task that another thread destroyed meanwhile is out of every abort's
// reach: the task has left the pool, so the abort button's procedure goes to the sibling. The
// plug-ins let their blocked reads go this often, as a timeout would.
constexpr auto kStrandedReadRelease = std::chrono::milliseconds(200);

constexpr const char* kModulesThatGo[] = {LoadedLibrary::kFileName, "zumivraRec.dll", "zumivraRecB.dll",
                                          "zuotai_nr_mbcs.dll"};
constexpr const char* kStorageModule = "zumivraStorage.dll";

constexpr int32_t kFeatureUnsupported = -52002; // no plug-in task yet; a device of another plug-in
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kInvalidDevice = -200220;
constexpr int32_t kEmptyTask = -200429; // kept by a task that a channel creator made over no channel
constexpr int32_t kNotRegistered = -223807;
constexpr int32_t kSignalRegistered = -50003;
constexpr int32_t kDoneRegistered = -200950;
constexpr int32_t kAcquiredRegistered = -200966;
constexpr int32_t kTransferredRegistered = -200967;

// Every code that an operation may give under the others' hands. A shared task may be gone
// (-200088). Control and abort hand a task that is gone to the sibling, which answers 0, unless
// a new task took its value between their lookup and that choice.
const std::map<Op, std::set<int32_t>> kExpectedCodes = {
    {Op::create, {0}},
    {Op::createByChannel, {0, kFeatureUnsupported, kEmptyTask}},
    {Op::createDuplicate, {kDuplicateTask}},
    {Op::addChannel, {0, kFeatureUnsupported, kEmptyTask}},
    {Op::addUnknownChannel, {kInvalidDevice, kEmptyTask}},
    {Op::readBlocking, {0, kFeatureUnsupported, kInvalidTask, kEmptyTask}},
    {Op::readArray, {0, kFeatureUnsupported, kInvalidTask, kEmptyTask}},
    {Op::control, {0, kFeatureUnsupported, kInvalidTask, kEmptyTask}},
    {Op::abortControl, {0, kInvalidTask, kEmptyTask}},
    {Op::abortExport, {0, kInvalidTask, kEmptyTask}},
    {Op::abortButton, {0}},
    {Op::registerEvent,
     {0, kFeatureUnsupported, kInvalidTask, kEmptyTask, kSignalRegistered, kDoneRegistered, kAcquiredRegistered,
      kTransferredRegistered}},
    {Op::unregisterEvent, {0, kInvalidTask, kEmptyTask, kNotRegistered}},
    {Op::fireEvents, {0}},
    {Op::destroyOwn, {0}},
    {Op::replaceShared, {0}},
};

// How a round ends: every task destroyed through the exports, or one left for the teardown.
enum class Ending { allDestroyed, taskLeftToTeardown };

bool isLoaded(const char* module)
{
    return GetModuleHandleA(module) != nullptr;
}

[[noreturn]] void failStuck(const std::string& doing)
{
    ADD_FAILURE() << "the threads did not finish within " << kWatchdogTime.count() << " s; under way:" << doing;
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

std::string describe(const std::vector<std::unique_ptr<testsupport::Worker>>& workers)
{
    std::string doing;
    for (const auto& worker : workers) doing += std::string(" ") + testsupport::opName(worker->current());
    return doing;
}

// Every operation ran, and gave only the codes it may give.
void expectCodes(const testsupport::Tally& tally)
{
    EXPECT_EQ(kExpectedCodes.size(), testsupport::kOpCount);
    for (const auto& [op, allowed] : kExpectedCodes) {
        const auto& seen = tally.codes[static_cast<size_t>(op)];
        EXPECT_FALSE(seen.empty()) << testsupport::opName(op) << " never ran";
        for (const auto& [code, count] : seen) {
            EXPECT_TRUE(allowed.contains(code))
                << testsupport::opName(op) << " gave " << code << ", " << count << " times";
        }
    }
}

class ThreadsAndUnloadTest : public testsupport::HostTest {
protected:
    // Devices of two classes, each served by its own recording plug-in, and global channels.
    static void configure(const StorageStandin& storage)
    {
        storage.reset();
        storage.addClass("", "RecClass", kPlugins[0], 0);
        storage.addClass("", "RecClassB", kPlugins[1], 0);
        storage.addDevice("", "Dev1", "RecClass", 0);
        storage.addDevice("", "Dev2", "RecClass", 0);
        storage.addDevice("", "Dev3", "RecClassB", 0);
        storage.addChannel("", "", "ch1", "Dev1");
        storage.addChannel("", "", "ch2", "Dev2");
    }

    // Loaded here before the library's first call, so that they can be set up for it.
    static Plugins loadPlugins()
    {
        Plugins plugins;
        for (size_t i = 0; i < kPluginCount; ++i) {
            plugins[i] = std::make_unique<PluginStandin>(kPlugins[i]);
            plugins[i]->block(testsupport::kBlockingRead);
            plugins[i]->releaseEventsWithTask();
            plugins[i]->fillOnRead(testsupport::kFilledRead, 1, testsupport::kSamplesPerRead);
        }
        return plugins;
    }

    // The threads' work under the watch: meanwhile the host's abort button is pressed again and
    // again, and the plug-ins let stranded reads go now and then.
    static testsupport::Tally runThreads(testsupport::Rig& rig, std::chrono::milliseconds workTime,
                                         int64_t& eventsFired)
    {
        std::vector<std::unique_ptr<testsupport::Worker>> workers;
        for (uint32_t i = 0; i < kThreads; ++i) workers.push_back(std::make_unique<testsupport::Worker>(rig, i));
        std::atomic<uint32_t> running{kThreads};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        threads.reserve(kThreads);
        for (auto& worker : workers) {
            threads.emplace_back([&, one = worker.get()] {
                one->run(start + workTime);
                --running;
            });
        }
        auto nextRelease = start + kStrandedReadRelease;
        while (running.load() != 0) {
            const auto now = std::chrono::steady_clock::now();
            if (now > start + workTime + kWatchdogTime) failStuck(describe(workers));
            if (now > nextRelease) {
                rig.releaseBlockedReads();
                nextRelease = now + kStrandedReadRelease;
            }
            rig.pressAbortButton();
            std::this_thread::yield();
        }
        for (std::thread& thread : threads) thread.join();
        testsupport::Tally tally;
        eventsFired = 0;
        for (const auto& worker : workers) {
            tally.merge(worker->tally());
            eventsFired += worker->eventsFired();
        }
        return tally;
    }

    // A task without a session, with a channel and an event, that nobody destroys.
    void leaveTask(const LoadedLibrary& library)
    {
        testsupport::CallTexts text(host_);
        uint64_t task = 0;
        EXPECT_EQ(library.KexCreateTask(text(), text(), &task, text("ch1"), text()), 0);
        OtString errorInfo = nullptr;
        EXPECT_EQ(library.KexRegisterEvent(task, testsupport::kDoneEvent, 0, nullptr, &errorInfo), 0);
    }

    // What the plug-ins, the storage and the host handed out is back, each exactly once.
    void expectAllGivenBack(const Plugins& plugins, const StorageStandin& storage, int64_t hostHandles)
    {
        for (const auto& plugin : plugins) {
            EXPECT_EQ(plugin->liveContexts(), 0);
            EXPECT_EQ(plugin->liveTasks(), 0);
            EXPECT_EQ(plugin->liveEvents(), 0);
            EXPECT_EQ(plugin->badReleases(), 0) << "a plug-in handle or event was given back twice";
        }
        EXPECT_TRUE(storage.nothingOpen());
        EXPECT_EQ(storage.badGiveBacks(), 0) << "a storage handle was given back twice";
        EXPECT_EQ(host_.liveHandles(), hostHandles);
        EXPECT_EQ(host_.doubleDisposals(), 0);
        EXPECT_EQ(testsupport::liveSessions(host_), 0);
        EXPECT_EQ(host_.entry<int64_t()>("StandinUnknownSessionUses")(), 0) << "a host session was ended twice";
        EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0);
    }

    // One load of the library: the threads' work on it, its teardown and its unload, after which
    // it has left the process with what it loaded.
    void runRound(std::chrono::milliseconds workTime, Ending ending)
    {
        const int64_t hostHandles = host_.liveHandles();
        const int32_t postedBefore = postedEvents();
        auto storage = std::make_unique<StorageStandin>();
        configure(*storage);
        LoadedLibrary library;
        ASSERT_TRUE(library.complete());
        library.SetOTRTModule(host_.module());
        Plugins plugins = loadPlugins();
        testsupport::Rig rig(library, host_, plugins, kThreads);

        int64_t eventsFired = 0;
        expectCodes(runThreads(rig, workTime, eventsFired));
        for (const int32_t code : rig.destroySharedTasks()) EXPECT_EQ(code, 0);
        EXPECT_GT(eventsFired, 0);
        EXPECT_EQ(postedEvents() - postedBefore, eventsFired) << "each fire posts one host event";

        // The exports alone gave everything back; the teardown then gives nothing back twice, and
        // what a task left to it held.
        if (ending == Ending::allDestroyed) {
            expectAllGivenBack(plugins, *storage, hostHandles);
        } else {
            leaveTask(library);
        }
        EXPECT_EQ(library.clearCaches(), 0);
        expectAllGivenBack(plugins, *storage, hostHandles);
        for (auto& plugin : plugins) plugin.reset();
        EXPECT_TRUE(library.unload());
        for (const char* module : kModulesThatGo) EXPECT_FALSE(isLoaded(module)) << module << " stayed loaded";
        storage.reset();
        EXPECT_FALSE(isLoaded(kStorageModule));
    }

    int32_t postedEvents() const { return host_.entry<int32_t()>("StandinPostedEvents")(); }
};

TEST_F(ThreadsAndUnloadTest, EightThreadsGiveEverythingBackAndTheLibraryUnloadsAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(runRound(kWorkTime, Ending::allDestroyed));
    // A second load in the same process starts afresh and works; its teardown gives back the
    // task that is still alive.
    ASSERT_NO_FATAL_FAILURE(runRound(kSecondWorkTime, Ending::taskLeftToTeardown));
}

} // namespace
