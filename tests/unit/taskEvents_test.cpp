#include "support/fakeEvent.h"
#include "support/pluginStandin.h"
#include "support/reportText.h"
#include "support/taskRig.h"
#include "zudynlib/AutoLibWithInterface.h"
#include "zuerr/errors.h"
#include "zumivraRedir/Task.h"
#include "zumivraRedir/pluginUtilities.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace {

using testsupport::FakeEvent;
using zumivraRedir::Task;
using Handles = std::vector<uint64_t>;
using Lines = std::vector<std::string>;

constexpr const char* kPlugin = "zumivraRec";
constexpr const char* kChannel = "Dev1/ai0";
constexpr int32_t kAcquiredEvent = 12580;
constexpr int32_t kTransferredEvent = 12581;
constexpr int32_t kSignalEvent = 12575;
constexpr int32_t kDoneEvent = 12576;
constexpr uint64_t kHandle = 42;
constexpr int32_t kSomeError = -200088;
constexpr int32_t kSomeWarning = 200010;

// An event object as the stand-in records it.
std::string recorded(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "@%" PRIxPTR, reinterpret_cast<uintptr_t>(pointer));
    return text;
}

// One way of registering: the task operation, its plug-in entry, the type the cache files the
// handle under, and the arguments the entry receives after the plug-in task.
struct Registration {
    const char* entry;
    int32_t eventType;
    uint64_t (*call)(Task& task, zuferry_IEvent* event, zuerr::Status& status);
    const char* arguments;
};

const Registration kRegistrations[] = {
    {"registerEveryNSamplesEvent", kAcquiredEvent,
     [](Task& task, zuferry_IEvent* event, zuerr::Status& status) {
         return task.registerEveryNSamplesEvent(kAcquiredEvent, 100, 0, event, &status);
     },
     "12580,100,0,"},
    {"registerEveryNSamplesEvent", kTransferredEvent,
     [](Task& task, zuferry_IEvent* event, zuerr::Status& status) {
         return task.registerEveryNSamplesEvent(kTransferredEvent, 1, 0, event, &status);
     },
     "12581,1,0,"},
    {"registerDoneEvent", kDoneEvent,
     [](Task& task, zuferry_IEvent* event, zuerr::Status& status) { return task.registerDoneEvent(0, event, &status); },
     "0,"},
    {"registerSignalEvent", kSignalEvent,
     [](Task& task, zuferry_IEvent* event, zuerr::Status& status) {
         return task.registerSignalEvent(12487, 0, event, &status);
     },
     "12487,0,"},
};
const Registration& kDone = kRegistrations[2];
const Registration& kSignal = kRegistrations[3];

class TaskEventsTest : public testing::Test {
protected:
    // Registers and gives the creator's reference back, as the event export does.
    uint64_t registerWith(const Registration& registration, FakeEvent& event, zuerr::Status& status, Task& on)
    {
        const uint64_t handle = registration.call(on, event.event(), status);
        event.releaseCreatorReference();
        handedOut.push_back(&event);
        return handle;
    }
    uint64_t registerWith(const Registration& registration, FakeEvent& event, zuerr::Status& status)
    {
        return registerWith(registration, event, status, *task);
    }
    Handles listed(int32_t eventType) const
    {
        zuerr::Status status;
        return task->getRegisteredEvents(eventType, &status);
    }
    // The plug-in drops a reference it still keeps under the handle, as it would once its task is
    // gone: the library's side is then seen to be balanced on its own.
    void dropInPlugin(uint64_t handle) const
    {
        using Entry = void(void*, uint64_t, zuerr::StatusFields*);
        auto* entry = reinterpret_cast<Entry*>(
            reinterpret_cast<void (*)()>(GetProcAddress(plugin.module(), "zumivraRec_unregisterEvent")));
        ASSERT_NE(entry, nullptr);
        zuerr::Status status;
        entry(nullptr, handle, &status);
    }
    void expectBalanced() const
    {
        for (const FakeEvent* event : handedOut) {
            EXPECT_EQ(event->references(), 0);
            EXPECT_EQ(event->releasesPastZero(), 0);
        }
        EXPECT_EQ(plugin.liveEvents(), 0);
    }

    std::array<FakeEvent, std::size(kRegistrations)> events; // outlive the tasks that hold them
    std::vector<const FakeEvent*> handedOut;                 // their creators' references given back
    testsupport::TaskRig rig;
    zuhtl::SharedPtr<Task> task = rig.makeTask(kChannel);
    testsupport::PluginStandin plugin{kPlugin};
};

TEST_F(TaskEventsTest, ARegistrationStandsInThePluginAndTheCacheUntilUnregistered)
{
    ASSERT_TRUE(task);
    for (size_t i = 0; i < std::size(kRegistrations); ++i) {
        const Registration& registration = kRegistrations[i];
        FakeEvent& event = events[i];
        SCOPED_TRACE(registration.eventType);
        plugin.reset();

        zuerr::Status status;
        const uint64_t handle = registerWith(registration, event, status);
        EXPECT_EQ(status.code, 0);
        EXPECT_NE(handle, 0u);
        EXPECT_EQ(plugin.callsTo(registration.entry), Lines{std::string(registration.entry) + "(task1," +
                                                            registration.arguments + recorded(event.event()) + ")"});
        EXPECT_EQ(listed(registration.eventType), Handles{handle});
        EXPECT_EQ(event.references(), 2); // the plug-in's and the cache's

        task->unregisterEvent(handle, &status);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{"unregisterEvent(task1," + std::to_string(handle) + ")"});
        EXPECT_EQ(listed(registration.eventType), Handles{});
    }
    expectBalanced();
}

TEST_F(TaskEventsTest, ARefusedDuplicateIsGivenBackBehindTheCachesError)
{
    plugin.setResult("registerDoneEvent", kHandle);
    zuerr::Status status;
    ASSERT_EQ(registerWith(kDone, events[0], status), kHandle);

    // Whatever the give-back reports, the caller sees the cache's refusal.
    for (const int32_t giveBackCode : {0, kSomeWarning, kSomeError}) {
        SCOPED_TRACE(giveBackCode);
        plugin.reset();
        plugin.setResult("registerSignalEvent", kHandle);
        plugin.fail("unregisterEvent", giveBackCode);
        FakeEvent duplicate; // neither the cache nor, after the give-back, the plug-in keeps it

        zuerr::Status refused;
        EXPECT_EQ(registerWith(kSignal, duplicate, refused), 0u);
        EXPECT_EQ(refused.code, -229672);
        EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(refused)),
                  "{\"error_constant\":\"nZUMESL::kInternalErrorEventAlreadyRegisteredInTask\",\"file\":"
                  "\"zumivraRedir/EventCache\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}");
        EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{"unregisterEvent(task1,42)"});
        EXPECT_EQ(duplicate.references(), 0);
        EXPECT_EQ(duplicate.releasesPastZero(), 0);
        EXPECT_EQ(listed(kSignalEvent), Handles{});
        EXPECT_EQ(listed(kDoneEvent), Handles{kHandle});
    }

    plugin.reset();
    task->unregisterEvent(kHandle, &status);
    EXPECT_EQ(status.code, 0);
    expectBalanced();
}

TEST_F(TaskEventsTest, ARegistrationThePluginFailsLeavesTheCacheAlone)
{
    plugin.fail("registerDoneEvent", kSomeError);
    plugin.setResult("registerDoneEvent", kHandle);
    zuerr::Status status;
    EXPECT_EQ(registerWith(kDone, events[0], status), 0u);
    EXPECT_EQ(status.code, kSomeError);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{});

    // The handle was not kept, so the plug-in may hand it out again.
    plugin.fail("registerDoneEvent", 0);
    zuerr::Status again;
    EXPECT_EQ(registerWith(kDone, events[1], again), kHandle);
    EXPECT_EQ(again.code, 0);
    task->unregisterEvent(kHandle, &again);
    expectBalanced();
}

TEST_F(TaskEventsTest, UnregisteringDropsTheCachesRecordWhateverThePluginReports)
{
    zuerr::Status status;
    const uint64_t handle = registerWith(kDone, events[0], status);
    plugin.fail("unregisterEvent", kSomeError);
    task->unregisterEvent(handle, &status);
    EXPECT_EQ(status.code, kSomeError);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    expectBalanced();
}

TEST_F(TaskEventsTest, UnregisteringAHandleTheCacheDoesNotHoldReachesThePluginFirst)
{
    plugin.reset();
    zuerr::Status status;
    task->unregisterEvent(99, &status);
    EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{"unregisterEvent(task1,99)"});
    EXPECT_EQ(status.code, -52006);
}

// The event exports list registrations while another thread's read blocks under the task's lock.
TEST_F(TaskEventsTest, ListingDoesNotWaitForABlockedRead)
{
    zuerr::Status status;
    const uint64_t handle = registerWith(kDone, events[0], status);
    ASSERT_EQ(status.code, 0);
    plugin.block("readScaledScalarF64");
    auto reading = std::async(std::launch::async, [&] {
        zuerr::Status read;
        double value = 0.0;
        task->readScaledScalarF64(10100, 10.0, &value, &read);
    });
    ASSERT_TRUE(plugin.waitUntilBlocked());
    auto listing = std::async(std::launch::async, [&] { return listed(kDoneEvent); });
    const bool listedAtOnce = listing.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    plugin.unblock();
    reading.get();
    EXPECT_TRUE(listedAtOnce);
    EXPECT_EQ(listing.get(), Handles{handle});

    task->unregisterEvent(handle, &status);
    EXPECT_EQ(status.code, 0);
    expectBalanced();
}

TEST_F(TaskEventsTest, WithoutPluginTaskOrEntryNothingIsRegistered)
{
    rig.selectorObject->pluginOf["Bare1"] = "zumivraBare";
    const zuhtl::SharedPtr<Task> unbound = rig.makeTask();
    const zuhtl::SharedPtr<Task> bare = rig.makeTask("Bare1/ai0");
    ASSERT_TRUE(unbound && bare);
    plugin.reset();

    for (Task* target : {unbound.get(), bare.get()}) {
        for (const Registration& registration : kRegistrations) {
            SCOPED_TRACE(registration.eventType);
            FakeEvent event;
            zuerr::Status status;
            EXPECT_EQ(registration.call(*target, event.event(), status), 0u);
            EXPECT_EQ(status.code, -52002);
            EXPECT_EQ(event.references(), 1);
        }
        zuerr::Status status;
        target->unregisterEvent(kHandle, &status);
        EXPECT_EQ(status.code, -52002);
    }

    // An error that stands stops the bound task's registration before the plug-in.
    FakeEvent event;
    zuerr::Status failed;
    failed.setCode(kSomeError);
    EXPECT_EQ(kDone.call(*task, event.event(), failed), 0u);
    task->unregisterEvent(kHandle, &failed);
    EXPECT_EQ(failed.code, kSomeError);
    EXPECT_EQ(event.references(), 1);
    EXPECT_EQ(plugin.calls(), Lines{});
}

TEST_F(TaskEventsTest, DestroyingTheTaskGivesBackTheCachesReferencesOnly)
{
    zuerr::Status status;
    const uint64_t done = registerWith(kDone, events[0], status);
    const uint64_t samples = registerWith(kRegistrations[0], events[1], status);
    ASSERT_EQ(status.code, 0);

    task = {};
    EXPECT_EQ(plugin.callsTo("destroyTask").size(), 1u);
    EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{});
    EXPECT_EQ(events[0].references(), 1); // the plug-in's
    EXPECT_EQ(events[1].references(), 1);

    dropInPlugin(done);
    dropInPlugin(samples);
    expectBalanced();
}

TEST_F(TaskEventsTest, ARollbackThatUnbindsTheTaskForgetsItsRegistrations)
{
    plugin.setResult("registerDoneEvent", kHandle);
    zuerr::Status status;
    ASSERT_EQ(registerWith(kDone, events[0], status), kHandle);

    task->rollbackFailedChannelCreations("ai0", &status); // the plug-in names no device left
    ASSERT_EQ(status.code, 0);
    EXPECT_EQ(plugin.liveTasks(), 0);
    EXPECT_EQ(listed(kDoneEvent), Handles{});
    EXPECT_EQ(events[0].references(), 1); // the plug-in's

    // The next plug-in task may hand out the same handle.
    task->bindPluginTaskForChannels(kChannel, nullptr, status);
    ASSERT_EQ(status.code, 0);
    EXPECT_EQ(registerWith(kDone, events[1], status), kHandle);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(listed(kDoneEvent), Handles{kHandle});

    task->unregisterEvent(kHandle, &status);
    EXPECT_EQ(status.code, 0);
    dropInPlugin(kHandle);
    expectBalanced();
}

// The recording plug-in bound without its unregisterEvent entry.
template <std::size_t N> class WithoutUnregisterEvent {
public:
    WithoutUnregisterEvent(HMODULE module, const zudynlib::SymbolAffixes& affixes,
                           const std::array<const char*, N>& names, zuerr::Status& status)
        : entries_(module, affixes, names, status)
    {
        for (std::size_t k = 0; k < N; ++k) {
            if (std::strcmp(names[k], "unregisterEvent") == 0) hidden_ = k;
        }
    }
    void* entry(std::size_t k) const { return k == hidden_ ? nullptr : entries_.entry(k); }

private:
    zudynlib::EagerBinding<N> entries_;
    std::size_t hidden_ = N;
};

class ManagerWithoutUnregisterEvent final : public zumivraRedir::IPluginManager {
public:
    using Library = zudynlib::AutoLibWithInterface<zumivraRedir::PluginFacade<WithoutUnregisterEvent>>;

    zumivraRedir::PluginPtr getPlugin(const std::string& name, zuerr::Status& status) override
    {
        const std::string path = zumivraRedir::getPluginPath(zumivraRedir::getPluginFolder(status), name, status);
        if (status.isError()) return {};
        const std::string prefix = zumivraRedir::getPluginSymbolPrefix(name);
        zuhtl::SharedPtr<Library> library(new Library(path.c_str(), status, prefix.c_str()), status);
        if (!library) return {};
        return zumivraRedir::PluginPtr(library, &library->facade());
    }
    zumivraRedir::PluginPtr getPluginByPath(const std::string&, zuerr::Status& status) override
    {
        status.fail(zuerr::kErrorFeatureUnsupported);
        return {};
    }
    void clear() override {}
};

TEST_F(TaskEventsTest, APluginWithoutTheGiveBackEntryKeepsTheRefusedRegistration)
{
    zuerr::Status status;
    rig.manager = zuhtl::SharedPtr<zumivraRedir::IPluginManager>(new ManagerWithoutUnregisterEvent, status);
    zuhtl::SharedPtr<Task> other = rig.makeTask(kChannel);
    ASSERT_TRUE(other);
    plugin.setResult("registerDoneEvent", kHandle);
    plugin.setResult("registerSignalEvent", kHandle);
    ASSERT_EQ(registerWith(kDone, events[0], status, *other), kHandle);

    EXPECT_EQ(registerWith(kSignal, events[1], status, *other), 0u);
    EXPECT_EQ(status.code, -229672);
    EXPECT_EQ(plugin.callsTo("unregisterEvent"), Lines{});
    EXPECT_EQ(events[1].references(), 1); // the plug-in's, which it keeps

    other = {};
    dropInPlugin(kHandle);
    dropInPlugin(kHandle);
    expectBalanced();
}

} // namespace
