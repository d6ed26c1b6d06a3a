// Host user events of a task through the exports: each registration hands an event object to the
// plug-in, whose fires reach the host as events of the task's session; refusals come before the
// plug-in, and the extended error text goes into the host's handle variable.

#include "../../standins/plugin/ownStatus.h"
#include "../../standins/plugin/records.h"
#include "callLogView.h"
#include "hostEvents.h"
#include "taskExports.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::Posted;

constexpr int32_t kSignal = 12575;
constexpr int32_t kDone = 12576;
constexpr int32_t kAcquired = 12580;
constexpr int32_t kTransferred = 12581;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBadSelector = -50003;
constexpr int32_t kNotRegistered = -223807;
constexpr uint64_t kUnknownTask = 0xDEAD0;

// The fires as a plug-in calls them, in the plug-in's own layout.
using Event = standin_plugin::EventObject;
using PluginStatus = standin_plugin::Status;
// A status of the plug-in's own, its text freed at the end.
using OwnStatus = standin_plugin::OwnStatus;
using DoneFire = void (*)(Event*, const PluginStatus* doneStatus, PluginStatus* status);
using EveryNSamplesFire = void (*)(Event*, uint64_t events, uint32_t sampleCount, PluginStatus* status);
using SignalFire = void (*)(Event*, uint64_t events, PluginStatus* status);

class EventTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("");
    }

    // Registers with one parameter (or none), the extended error text into errorInfo_.
    int32_t registerEvent(uint64_t task, int32_t event, uint32_t parameter = 0)
    {
        void* params[] = {&parameter};
        return KexRegisterEvent(task, event, 1, params, &errorInfo_);
    }
    // The event object that the plug-in's n-th registration received.
    Event* handedToPlugin(size_t n)
    {
        std::vector<Event*> events;
        for (const std::string& line : plugin().calls()) {
            const size_t at = line.find('@');
            if (line.rfind("register", 0) == 0 && at != std::string::npos) {
                events.push_back(reinterpret_cast<Event*>(std::strtoull(line.c_str() + at + 1, nullptr, 16)));
            }
        }
        return n < events.size() ? events[n] : nullptr;
    }
    // The line with the event object's address left out.
    static std::string withoutAddress(const std::string& line) { return line.substr(0, line.find('@')) + ")"; }

    OtString errorInfo_ = nullptr;
    testsupport::HostEvents events_{host_};
};

TEST_F(EventTest, EachEventReachesThePluginUntilItIsUnregistered)
{
    struct Case {
        int32_t event;
        uint32_t parameter;
        const char* registration;
        const char* unregistration;
    };
    const Case cases[] = {
        {kAcquired, 100, "registerEveryNSamplesEvent(task1,12580,100,0,)", "unregisterEvent(task1,1)"},
        {kTransferred, 1, "registerEveryNSamplesEvent(task1,12581,1,0,)", "unregisterEvent(task1,2)"},
        {kDone, 0, "registerDoneEvent(task1,0,)", "unregisterEvent(task1,3)"},
        {kSignal, 12487, "registerSignalEvent(task1,12487,0,)", "unregisterEvent(task1,4)"},
    };
    const uint64_t task = createTask();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        plugin().reset();
        EXPECT_EQ(registerEvent(task, c.event, c.parameter), 0);
        ASSERT_EQ(plugin().calls().size(), 1u);
        EXPECT_EQ(withoutAddress(plugin().calls()[0]), c.registration);
        EXPECT_EQ(plugin().liveEvents(), 1);

        EXPECT_EQ(KexUnregisterEvent(task, c.event), 0);
        EXPECT_EQ(plugin().callsTo("unregisterEvent"), std::vector<std::string>{c.unregistration});
        EXPECT_EQ(plugin().liveEvents(), 0);
    }
    EXPECT_EQ(textOf(errorInfo_), "");
}

TEST_F(EventTest, ThePluginsFiresReachTheHostAsEventsOfTheTasksSession)
{
    const uint64_t task = createTask();
    ASSERT_EQ(registerEvent(task, kAcquired, 10), 0);
    ASSERT_EQ(registerEvent(task, kDone), 0);
    ASSERT_EQ(registerEvent(task, kSignal, 12487), 0);
    Event* everyN = handedToPlugin(0);
    Event* done = handedToPlugin(1);
    Event* signal = handedToPlugin(2);
    ASSERT_NE(signal, nullptr);

    OwnStatus status;
    reinterpret_cast<EveryNSamplesFire>(everyN->table->fire)(everyN, 2, 10, status.get());
    OwnStatus doneStatus(kInvalidTask);
    reinterpret_cast<DoneFire>(done->table->fire)(done, doneStatus.get(), status.get());
    reinterpret_cast<SignalFire>(signal->table->fire)(signal, 1, status.get());
    EXPECT_EQ(status.get()->code, 0);

    const std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), 4u);
    const int32_t ids[] = {kAcquired, kAcquired, kDone, kSignal};
    for (size_t i = 0; i < posted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posted[i].fields.session, task);
        EXPECT_EQ(posted[i].fields.eventId, ids[i]);
        EXPECT_EQ(posted[i].typeName, "ZUKex");
        EXPECT_EQ(posted[i].className, "Task");
    }
    EXPECT_EQ(posted[0].fields.sampleCount, 10u);
    EXPECT_EQ(posted[2].fields.doneFlag, 1);
    EXPECT_EQ(posted[2].fields.doneCode, kInvalidTask);
    EXPECT_EQ(posted[3].fields.dataPresent, 0);

    for (const int32_t event : {kAcquired, kDone, kSignal}) EXPECT_EQ(KexUnregisterEvent(task, event), 0);
}

// The events that read a first parameter refuse to go on without one.
TEST_F(EventTest, AMissingFirstParameterIsRefusedBeforeThePlugin)
{
    struct Case {
        const char* what;
        int32_t event;
        int32_t nParams;
        bool arrayGiven;
        bool firstGiven;
    };
    const Case cases[] = {
        {"no parameters", kAcquired, 0, true, true},
        {"no parameter array", kTransferred, 1, false, true},
        {"null first parameter", kSignal, 1, true, false},
        {"negative count", kSignal, -1, true, true},
    };
    const uint64_t task = createTask();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t value = 5;
        void* params[] = {c.firstGiven ? &value : nullptr};
        OtString errorInfo = text("");
        EXPECT_EQ(KexRegisterEvent(task, c.event, c.nParams, c.arrayGiven ? params : nullptr, &errorInfo),
                  kInvalidParameter);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(plugin().liveEvents(), 0);

    // The done event reads none.
    EXPECT_EQ(KexRegisterEvent(task, kDone, 0, nullptr, &errorInfo_), 0);
    EXPECT_EQ(KexUnregisterEvent(task, kDone), 0);
}

TEST_F(EventTest, RefusalsOfTheEventsThemselves)
{
    const uint64_t task = createTask();
    for (const int32_t event : {kAcquired, kDone, kSignal}) ASSERT_EQ(registerEvent(task, event, 7), 0);
    plugin().reset();

    struct Case {
        int32_t event;
        int32_t code;
    };
    const Case cases[] = {{kAcquired, -200966}, {kDone, -200950}, {kSignal, -50003}, {0, kBadSelector}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        OtString errorInfo = text("");
        uint32_t parameter = 7;
        void* params[] = {&parameter};
        EXPECT_EQ(KexRegisterEvent(task, c.event, 1, params, &errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_EQ(registerEvent(kUnknownTask, kDone), kInvalidTask);
    EXPECT_EQ(KexUnregisterEvent(task, kTransferred), kNotRegistered);
    EXPECT_EQ(KexUnregisterEvent(kUnknownTask, kDone), kInvalidTask);
    EXPECT_TRUE(plugin().calls().empty());

    for (const int32_t event : {kAcquired, kDone, kSignal}) EXPECT_EQ(KexUnregisterEvent(task, event), 0);
    EXPECT_EQ(KexGetTaskID(), 0);
}

// The host passes its handle variable: a null handle there is given one of the host's own, and
// without a variable nothing is written. A success leaves the variable as it was.
TEST_F(EventTest, TheErrorTextGoesIntoTheHostsVariable)
{
    EXPECT_EQ(KexRegisterEvent(kUnknownTask, kDone, 0, nullptr, nullptr), kInvalidTask);

    OtString given = nullptr;
    EXPECT_EQ(KexRegisterEvent(kUnknownTask, kDone, 0, nullptr, &given), kInvalidTask);
    ASSERT_NE(given, nullptr);
    EXPECT_TRUE(holdsErrorText(given));
    host_.entry<int32_t(OtString)>("DSDisposeHandle")(given);

    OtString kept = text("as it was");
    const uint64_t task = createTask();
    EXPECT_EQ(KexRegisterEvent(task, kDone, 0, nullptr, &kept), 0);
    EXPECT_EQ(textOf(kept), "as it was");
    EXPECT_EQ(KexUnregisterEvent(task, kDone), 0);
}

// A second thread that registers the same event while the first is inside the plug-in waits
// for it, and then finds the event taken.
TEST_F(EventTest, TwoThreadsRegisteringOneEventRegisterItOnce)
{
    const uint64_t task = createTask();
    plugin().block("registerDoneEvent");
    int32_t first = 1;
    int32_t second = 1;
    OtString firstInfo = text("");
    OtString secondInfo = text("");
    std::thread one([&] { first = KexRegisterEvent(task, kDone, 0, nullptr, &firstInfo); });
    const bool blocked = plugin().waitUntilBlocked();
    std::thread other([&] { second = KexRegisterEvent(task, kDone, 0, nullptr, &secondInfo); });
    constexpr DWORD kTimeToReachTheTask = 300;
    Sleep(kTimeToReachTheTask);
    plugin().unblock();
    one.join();
    other.join();
    EXPECT_TRUE(blocked);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, -200950);
    EXPECT_EQ(plugin().callsTo("registerDoneEvent").size(), 1u);
    EXPECT_EQ(KexUnregisterEvent(task, kDone), 0);
}

// A registration holds the task while it runs; a fire from the plug-in's own thread meanwhile
// takes no lock, so it reaches the host without waiting for the registration.
TEST_F(EventTest, AFireIsPostedWhileARegistrationHoldsTheTask)
{
    const uint64_t task = createTask();
    ASSERT_EQ(registerEvent(task, kDone), 0);
    Event* done = handedToPlugin(0);
    ASSERT_NE(done, nullptr);

    plugin().block("registerSignalEvent");
    int32_t registered = 1;
    std::thread registering([&] { registered = registerEvent(task, kSignal, 12487); });
    const bool blocked = plugin().waitUntilBlocked();

    OwnStatus fireStatus;
    OwnStatus doneStatus;
    HANDLE fired = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread pluginThread([&] {
        reinterpret_cast<DoneFire>(done->table->fire)(done, doneStatus.get(), fireStatus.get());
        SetEvent(fired);
    });
    constexpr DWORD kTimeToPost = 2000;
    const DWORD waited = WaitForSingleObject(fired, kTimeToPost);
    plugin().unblock();
    pluginThread.join();
    registering.join();
    CloseHandle(fired);

    EXPECT_TRUE(blocked);
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the fire waited for the registration";
    EXPECT_EQ(fireStatus.get()->code, 0);
    EXPECT_EQ(registered, 0);
    const std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].fields.eventId, kDone);
    for (const int32_t event : {kDone, kSignal}) EXPECT_EQ(KexUnregisterEvent(task, event), 0);
}

TEST_F(EventTest, TheCallsAreRecordedWithTheEventsName)
{
    CallLogView::offer();
    const uint64_t task = createTask("Logged");
    OtString errorInfo = text("before");
    uint32_t interval = 50;
    void* params[] = {&interval};
    EXPECT_EQ(KexRegisterEvent(task, 0, 1, params, &errorInfo), kBadSelector);
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 6, 79},
                                     {kKivParam, 1, "event", 1, 0, 79},
                                     {kKivParam, 2, "nParams", 4, 4, 3},
                                     {kKivEndParams, 3, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfo", 1, 6, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "Logged");
    EXPECT_EQ(CallLogView::value<int32_t>(records[2]), 1);
    EXPECT_EQ(CallLogView::text(records[4]), "before"); // as the host passed it
    EXPECT_TRUE(holdsErrorText(errorInfo));

    EXPECT_EQ(KexRegisterEvent(task, kAcquired, 1, params, &errorInfo), 0);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(CallLogView::text(records[1]), "EveryNSamplesAcqIntoBuffer");

    EXPECT_EQ(KexUnregisterEvent(task, kAcquired), 0);
    records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 6, 79},
                                     {kKivParam, 1, "event", 1, 26, 79},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivFunctionReturn, 0, "", 4, 4, 23},
                                     {kKivEndReturns, 1, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[1]), "EveryNSamplesAcqIntoBuffer");
    EXPECT_EQ(records[3].flag, 1);
}

} // namespace
