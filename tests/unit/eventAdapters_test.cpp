#include "MivraEventRegistration.h"
#include "foundation/host/hostModule.h"
#include "foundation/startup/sharedObjects.h"
#include "support/allocationFailure.h"
#include "support/fakeEvent.h"
#include "support/hostEvents.h"
#include "support/hostRuntime.h"
#include "support/pluginStandin.h"
#include "support/reportText.h"
#include "support/taskRig.h"
#include "zuerr/errors.h"
#include "zuferry/ot/OTEventDoneAdapter.h"
#include "zuferry/ot/OTEventEveryNSamplesAdapter.h"
#include "zuferry/ot/OTEventSignalAdapter.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::HostEvents;
using testsupport::Posted;
using testsupport::PostedFields;
using zuferry::ot::HostEventTarget;
using zuferry::ot::OTEventDoneAdapter;
using zuferry::ot::OTEventEveryNSamplesAdapter;
using zuferry::ot::OTEventSignalAdapter;

constexpr int32_t kSignal = 12575;
constexpr int32_t kDone = 12576;
constexpr int32_t kAcquired = 12580;
constexpr int32_t kTransferred = 12581;
constexpr uint64_t kSession = 0x1234567890ull;
constexpr int32_t kEarlierError = -200088;

constexpr int32_t kFireFailed = -223803;
constexpr int32_t kBadPointer = -50004;
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kInvalidParameter = -52005;

std::string fileOf(const zuerr::Status& status)
{
    const std::string text = testsupport::textOf(status);
    const size_t start = text.find("\"file\":\"");
    if (start == std::string::npos) return {};
    const size_t from = start + 8;
    return text.substr(from, text.find('"', from) - from);
}

std::string hostText(OtString handle)
{
    return std::string(reinterpret_cast<const char*>(*handle) + sizeof(int32_t),
                       static_cast<size_t>((*handle)->length));
}

// Fires an event object as a plug-in does, through its table.
void fireDone(zuferry_IEvent* event, const zuerr::Status* doneStatus, zuerr::Status& status)
{
    reinterpret_cast<zuferry_DoneEventFire>(event->table->fire)(event, doneStatus, &status);
}
void fireEveryN(zuferry_IEvent* event, uint64_t events, uint32_t sampleCount, zuerr::Status& status)
{
    reinterpret_cast<zuferry_EveryNSamplesEventFire>(event->table->fire)(event, events, sampleCount, &status);
}
void fireSignal(zuferry_IEvent* event, uint64_t events, zuerr::Status& status)
{
    reinterpret_cast<zuferry_SignalEventFire>(event->table->fire)(event, events, &status);
}
// Fires whichever kind the object is, once, with a successful done status and 7 samples.
void fireOnce(zuferry_IEvent* event, zuerr::Status& status)
{
    const zuerr::Status done;
    if (event->table->asDoneEvent(event) != nullptr) {
        fireDone(event, &done, status);
    } else if (event->table->asEveryNSamplesEvent(event) != nullptr) {
        fireEveryN(event, 1, 7, status);
    } else {
        fireSignal(event, 1, status);
    }
}

// --- The adapters, fired as a plug-in fires them ----------------------------------------------

class EventAdapters : public testsupport::HostTest {
protected:
    HostEventTarget target(uint64_t session = kSession)
    {
        zuerr::Status status;
        return zuferry::ot::hostEventTarget(session, status);
    }
    // The creator's reference, given back at the end of the test.
    template <class Adapter, class... Args> zuferry_IEvent* make(Args&&... args)
    {
        auto* adapter = new Adapter(std::forward<Args>(args)...);
        held_.emplace_back(adapter->event());
        return adapter->event();
    }
    zuferry_IEvent* makeOfKind(int32_t eventId, const HostEventTarget& to, const zuerr::Status& status)
    {
        if (eventId == kDone) return make<OTEventDoneAdapter>(to, status);
        if (eventId == kSignal) return make<OTEventSignalAdapter>(to, status);
        return make<OTEventEveryNSamplesAdapter>(to, static_cast<uint32_t>(eventId), status);
    }

    HostEvents events_{host_};

private:
    std::vector<zuferry::ot::EventObjectReference> held_;
};

TEST_F(EventAdapters, EachTableAnswersForItsOwnKindAndCountsReferences)
{
    const zuerr::Status status;
    struct Case {
        zuferry_IEvent* event;
        bool everyN, done, signal;
    };
    const Case cases[] = {{makeOfKind(kDone, target(), status), false, true, false},
                          {makeOfKind(kAcquired, target(), status), true, false, false},
                          {makeOfKind(kSignal, target(), status), false, false, true}};
    for (const Case& c : cases) {
        const zuferry_IEventTable& table = *c.event->table;
        EXPECT_EQ(table.self(c.event), c.event);
        EXPECT_EQ(table.asEveryNSamplesEvent(c.event), c.everyN ? c.event : nullptr);
        EXPECT_EQ(table.asDoneEvent(c.event), c.done ? c.event : nullptr);
        EXPECT_EQ(table.asSignalEvent(c.event), c.signal ? c.event : nullptr);
        EXPECT_EQ(table.addReference(c.event), 2u);
        EXPECT_EQ(table.addReference(c.event), 3u);
        EXPECT_EQ(table.release(c.event), 2u);
        EXPECT_EQ(table.release(c.event), 1u); // the creator's, given back by the fixture
    }
}

TEST_F(EventAdapters, DonePostsTheDoneCodeEvenAfterAnError)
{
    struct Case {
        int32_t doneCode;
        int32_t incoming;
        uint8_t flag;
    };
    const Case cases[] = {{-200088, 0, 1}, {0, 0, 0}, {200010, 0, 0}, {0, kEarlierError, 0}};
    zuferry_IEvent* event = make<OTEventDoneAdapter>(target(), zuerr::Status());
    for (const Case& c : cases) {
        zuerr::Status done;
        done.setCode(c.doneCode);
        zuerr::Status status;
        status.setCode(c.incoming);
        fireDone(event, &done, status);
        EXPECT_EQ(status.code, c.incoming);
    }
    const std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), std::size(cases));
    for (size_t i = 0; i < posted.size(); ++i) {
        const PostedFields& fields = posted[i].fields;
        EXPECT_EQ(fields.session, kSession);
        EXPECT_EQ(fields.eventId, kDone);
        EXPECT_EQ(posted[i].typeName, "ZUKex");
        EXPECT_EQ(posted[i].className, "Task");
        EXPECT_EQ(fields.dataPresent, 1);
        EXPECT_EQ(fields.doneFlag, cases[i].flag);
        EXPECT_EQ(fields.doneCode, cases[i].doneCode);
        EXPECT_EQ(fields.doneSourcePresent, 0);
    }
}

// The fixture's check fails when the handle that the host leaves in the record is not disposed.
// The plug-in fires on a thread of its own.
TEST_F(EventAdapters, DoneDisposesTheSourceTextTheHostLeaves)
{
    events_.leaveDoneSource("from the host");
    zuferry_IEvent* event = make<OTEventDoneAdapter>(target(), zuerr::Status());
    const zuerr::Status done;
    zuerr::Status status;
    std::thread([&] { fireDone(event, &done, status); }).join();
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(events_.posted().size(), 1u);
}

TEST_F(EventAdapters, EveryNSamplesPostsOncePerEventUntilTheHostRefuses)
{
    zuferry_IEvent* event =
        make<OTEventEveryNSamplesAdapter>(target(), static_cast<uint32_t>(kTransferred), zuerr::Status());
    zuerr::Status status;
    fireEveryN(event, 0, 5, status);
    EXPECT_TRUE(events_.posted().empty());

    fireEveryN(event, 3, 5, status);
    EXPECT_EQ(status.code, 0);
    std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), 3u);
    for (const Posted& one : posted) {
        EXPECT_EQ(one.fields.eventId, kTransferred);
        EXPECT_EQ(one.fields.session, kSession);
        EXPECT_EQ(one.fields.dataPresent, 1);
        EXPECT_EQ(one.fields.sampleCount, 5u);
    }

    events_.failPostsAfter(1); // the second of the next three is refused, the third never posted
    fireEveryN(event, 3, 9, status);
    EXPECT_EQ(status.code, kFireFailed);
    EXPECT_EQ(fileOf(status), "zuferry/ot/OTEventEveryNSamplesAdapter");
    EXPECT_EQ(events_.posted().size(), 5u);

    // An error that stands: nothing is posted.
    fireEveryN(event, 1, 9, status);
    EXPECT_EQ(events_.posted().size(), 5u);
}

TEST_F(EventAdapters, SignalPostsWithoutDataUntilTheHostRefuses)
{
    zuferry_IEvent* event = make<OTEventSignalAdapter>(target(), zuerr::Status());
    zuerr::Status status;
    fireSignal(event, 2, status);
    EXPECT_EQ(status.code, 0);
    std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].fields.eventId, kSignal);
    EXPECT_EQ(posted[0].fields.dataPointerPresent, 1);
    EXPECT_EQ(posted[0].fields.dataPresent, 0);

    events_.failPostsAfter(0);
    fireSignal(event, 2, status);
    EXPECT_EQ(status.code, kFireFailed);
    EXPECT_EQ(fileOf(status), "zuferry/ot/OTEventSignalAdapter");
    EXPECT_EQ(events_.posted().size(), 3u);
}

TEST_F(EventAdapters, ARefusedDoneEventIsReportedInItsOwnFile)
{
    events_.failPostsAfter(0);
    events_.leaveDoneSource("ignored"); // a refused post leaves nothing
    zuferry_IEvent* event = make<OTEventDoneAdapter>(target(), zuerr::Status());
    const zuerr::Status done;
    zuerr::Status status;
    fireDone(event, &done, status);
    EXPECT_EQ(status.code, kFireFailed);
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)),
              "{\"error_constant\":\"nZUMESL100::kInternalErrorOstrinFireEventReturnedUnexpectedError\",\"file\":"
              "\"zuferry/ot/OTEventDoneAdapter\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}");
}

// Without a session, or built while the host had no poster (or after an error), nothing is posted.
TEST_F(EventAdapters, WithoutSessionOrPosterEveryFireIsRefused)
{
    struct Case {
        int32_t eventId;
        const char* file;
    };
    const Case kinds[] = {{kDone, "zuferry/ot/OTEventDoneAdapter"},
                          {kAcquired, "zuferry/ot/OTEventEveryNSamplesAdapter"},
                          {kSignal, "zuferry/ot/OTEventSignalAdapter"}};
    zuerr::Status failed;
    failed.setCode(kEarlierError);
    for (const Case& kind : kinds) {
        SCOPED_TRACE(kind.eventId);
        zuerr::Status noSession;
        fireOnce(makeOfKind(kind.eventId, target(0), zuerr::Status()), noSession);
        EXPECT_EQ(noSession.code, kSoftwareFault);
        EXPECT_EQ(fileOf(noSession), kind.file);

        zuerr::Status builtAfterError;
        fireOnce(makeOfKind(kind.eventId, target(), failed), builtAfterError);
        EXPECT_EQ(builtAfterError.code, kBadPointer);
        EXPECT_EQ(fileOf(builtAfterError), kind.file);

        // A host module without the poster: the test program itself.
        host::setModuleOverride(GetModuleHandleA(nullptr));
        zuferry_IEvent* withoutPoster = makeOfKind(kind.eventId, target(), zuerr::Status());
        host::setModuleOverride(nullptr);
        zuerr::Status noPoster;
        fireOnce(withoutPoster, noPoster);
        EXPECT_EQ(noPoster.code, kBadPointer);
    }
    EXPECT_TRUE(events_.posted().empty());
}

TEST_F(EventAdapters, ANullDoneStatusIsAnInvalidParameter)
{
    zuferry_IEvent* event = make<OTEventDoneAdapter>(target(), zuerr::Status());
    zuerr::Status status;
    fireDone(event, nullptr, status);
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_TRUE(events_.posted().empty());
}

// A status whose allocator throws once, as a stand-in for anything that throws inside a fire.
uint8_t throwingOnceAllocator(zuerr::StatusFields* status, uint32_t capacity)
{
    static bool thrown = false;
    if (capacity != 0 && !thrown) {
        thrown = true;
        throw std::bad_alloc();
    }
    return zuerr::defaultReallocJson(status, capacity);
}

TEST_F(EventAdapters, AnExceptionInsideAFireStaysInItsStatus)
{
    events_.failPostsAfter(0);
    zuferry_IEvent* event = make<OTEventSignalAdapter>(target(), zuerr::Status());
    zuerr::Status status;
    status.allocator = &throwingOnceAllocator;
    fireSignal(event, 1, status); // the refusal's report throws; the fire returns all the same
    EXPECT_TRUE(status.isError());
}

TEST_F(EventAdapters, TheTypeNameFollowsTheHostsUdrClass)
{
    EXPECT_EQ(events_.udrQueries(), 0);
    for (const int32_t answer : {1, 0}) {
        events_.setUdrClassRegistered(answer);
        zuferry_IEvent* event = make<OTEventSignalAdapter>(target(), zuerr::Status());
        zuerr::Status status;
        fireSignal(event, 1, status);
    }
    EXPECT_EQ(events_.lastUdrQuery(), "Types.udr,Task,21");

    // After an error the host is not asked.
    events_.setUdrClassRegistered(1);
    zuerr::Status failed;
    failed.setCode(kEarlierError);
    const int64_t asked = events_.udrQueries();
    EXPECT_EQ(hostText(zuferry::ot::hostEventTarget(kSession, failed).typeName), "ZUKex");
    EXPECT_EQ(events_.udrQueries(), asked);

    const std::vector<Posted> posted = events_.posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].typeName, "Types.udr");
    EXPECT_EQ(posted[1].typeName, "ZUKex");
}

// --- Registration through a redirected task ---------------------------------------------------

constexpr const char* kPlugin = "zumivraRec";

struct Parameters {
    int32_t count;
    uint32_t value;
    bool arrayGiven;
    bool firstGiven;
};
constexpr Parameters kOneParameter{1, 0, true, true};

class EventRegistration : public testsupport::HostTest {
protected:
    // The record starts after the task's creation.
    explicit EventRegistration(const char* host = "otrt.dll") : HostTest(host) { plugin.reset(); }

    void registerEvent(int32_t eventId, Parameters parameters, zuerr::Status& status)
    {
        uint32_t value = parameters.value;
        void* first = parameters.firstGiven ? &value : nullptr;
        void* array[] = {first};
        nZUOTAI100::registerEvent(*task, eventId, parameters.count, parameters.arrayGiven ? array : nullptr, status);
    }
    // The event object the plug-in was handed by its last registration entry.
    zuferry_IEvent* handedToPlugin() const
    {
        const std::vector<std::string> calls = plugin.calls();
        for (auto line = calls.rbegin(); line != calls.rend(); ++line) {
            const size_t at = line->find('@');
            if (line->rfind("register", 0) == 0 && at != std::string::npos) {
                return reinterpret_cast<zuferry_IEvent*>(std::strtoull(line->c_str() + at + 1, nullptr, 16));
            }
        }
        return nullptr;
    }
    std::vector<uint64_t> listed(int32_t eventId) const
    {
        zuerr::Status status;
        return task->getRegisteredEvents(eventId, &status);
    }

    testsupport::TaskRig rig;
    zuhtl::SharedPtr<zumivraRedir::Task> task = rig.makeTask("Dev1/ai0");
    testsupport::PluginStandin plugin{kPlugin};
    HostEvents events_{host_};
};

TEST_F(EventRegistration, EachEventHandsItsAdapterToThePluginUntilUnregistered)
{
    struct Case {
        int32_t eventId;
        uint32_t parameter;
        const char* call;
    };
    const Case cases[] = {{kAcquired, 100, "registerEveryNSamplesEvent(task1,12580,100,0,@"},
                          {kTransferred, 1, "registerEveryNSamplesEvent(task1,12581,1,0,@"},
                          {kDone, 0, "registerDoneEvent(task1,0,@"},
                          {kSignal, 12487, "registerSignalEvent(task1,12487,0,@"}};
    ASSERT_TRUE(task);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        plugin.reset();
        zuerr::Status status;
        registerEvent(c.eventId, {1, c.parameter, true, true}, status);
        ASSERT_EQ(status.code, 0) << testsupport::textOf(status);
        ASSERT_EQ(plugin.calls().size(), 1u);
        EXPECT_EQ(plugin.calls()[0].rfind(c.call, 0), 0u) << plugin.calls()[0];
        ASSERT_EQ(listed(c.eventId).size(), 1u);

        // The plug-in's and the cache's references stand; the export's was given back.
        zuferry_IEvent* event = handedToPlugin();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->table->addReference(event), 3u);
        EXPECT_EQ(event->table->release(event), 2u);

        zuerr::Status fired;
        fireOnce(event, fired);
        EXPECT_EQ(fired.code, 0);
        const std::vector<Posted> posted = events_.posted();
        ASSERT_FALSE(posted.empty());
        EXPECT_EQ(posted.back().fields.eventId, c.eventId);
        EXPECT_EQ(posted.back().fields.session, reinterpret_cast<uint64_t>(task.get()));

        nZUOTAI100::unregisterEvent(*task, c.eventId, status);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(plugin.callsTo("unregisterEvent").size(), 1u);
        EXPECT_TRUE(listed(c.eventId).empty());
    }
    EXPECT_EQ(plugin.liveEvents(), 0);
}

TEST_F(EventRegistration, ASecondRegistrationIsRefusedWithTheEventsCode)
{
    struct Case {
        int32_t eventId;
        int32_t code;
    };
    const Case cases[] = {{kAcquired, -200966}, {kTransferred, -200967}, {kDone, -200950}, {kSignal, -50003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        zuerr::Status first;
        registerEvent(c.eventId, kOneParameter, first);
        ASSERT_EQ(first.code, 0);
        plugin.reset();

        zuerr::Status second;
        registerEvent(c.eventId, kOneParameter, second);
        EXPECT_EQ(second.code, c.code);
        EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(second)),
                  "{\"error_constant\":\"s_getEventAlreadyRegisteredErrorCode(eventType)\",\"file\":"
                  "\"MivraEventRegistration\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}");
        EXPECT_TRUE(plugin.calls().empty());
        EXPECT_EQ(listed(c.eventId).size(), 1u);

        zuerr::Status status;
        nZUOTAI100::unregisterEvent(*task, c.eventId, status);
        EXPECT_EQ(status.code, 0);
    }
    EXPECT_EQ(plugin.liveEvents(), 0);
}

TEST_F(EventRegistration, RefusalsBeforeThePlugin)
{
    struct Case {
        const char* name;
        int32_t eventId;
        Parameters parameters;
        int32_t code;
        const char* constant;
    };
    const Case cases[] = {
        {"unknown event", 0, kOneParameter, -50003, "zupalerr_badSelector"},
        {"no parameters", kAcquired, {0, 5, true, true}, kInvalidParameter, "zuapalerr_invalidParameter"},
        {"negative count", kSignal, {-1, 5, true, true}, kInvalidParameter, "zuapalerr_invalidParameter"},
        {"no parameter array", kTransferred, {1, 5, false, true}, kInvalidParameter, "zuapalerr_invalidParameter"},
        {"null first parameter", kSignal, {1, 5, true, false}, kInvalidParameter, "zuapalerr_invalidParameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zuerr::Status status;
        registerEvent(c.eventId, c.parameters, status);
        EXPECT_EQ(status.code, c.code);
        EXPECT_NE(testsupport::textOf(status).find(std::string("\"error_constant\":\"") + c.constant + "\""),
                  std::string::npos);
        EXPECT_EQ(fileOf(status), "MivraEventRegistration");
    }
    EXPECT_TRUE(plugin.calls().empty());

    // The done event reads no parameter.
    zuerr::Status status;
    registerEvent(kDone, {0, 0, false, false}, status);
    EXPECT_EQ(status.code, 0);
    nZUOTAI100::unregisterEvent(*task, kDone, status);
    EXPECT_EQ(plugin.liveEvents(), 0);
}

TEST_F(EventRegistration, UnregisteringWhatWasNeverRegisteredIsObjectNotFound)
{
    zuerr::Status status;
    nZUOTAI100::unregisterEvent(*task, kAcquired, status);
    EXPECT_EQ(status.code, -223807);
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)),
              "{\"error_constant\":\"nZUMESL::kInternalErrorObjectNotFound\",\"file\":"
              "\"MivraEventRegistration\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}");
    EXPECT_TRUE(plugin.calls().empty());
}

TEST_F(EventRegistration, ThePluginsRefusalIsReturnedAndTheAdapterGivenBack)
{
    plugin.fail("registerDoneEvent", kEarlierError);
    zuerr::Status status;
    registerEvent(kDone, kOneParameter, status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_TRUE(listed(kDone).empty());
    EXPECT_EQ(plugin.liveEvents(), 0);
}

TEST_F(EventRegistration, AnAdapterThatCannotBeMadeIsMemoryFull)
{
    testsupport::failAllocationsOfAtLeast(sizeof(OTEventDoneAdapter), 1);
    zuerr::Status status;
    registerEvent(kDone, kOneParameter, status);
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(status.code, -52000);
    EXPECT_EQ(fileOf(status), "MivraEventRegistration");
    EXPECT_TRUE(plugin.calls().empty());
}

TEST_F(EventRegistration, AnErrorThatStandsRegistersNothing)
{
    zuerr::Status status;
    status.setCode(kEarlierError);
    registerEvent(kDone, kOneParameter, status);
    nZUOTAI100::unregisterEvent(*task, kDone, status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_TRUE(plugin.calls().empty());
}

// The exports over the pool that the start-up builds, with the rig's task in it. The task holds
// so many done registrations that listing them is the first allocation of that size in an
// export; a refused one throws inside the export's body, which turns it into the status.
class EventExports : public EventRegistration {
protected:
    static constexpr size_t kRegistrations = 256;

    void SetUp() override
    {
        EventRegistration::SetUp();
        zuerr::Status status;
        pool_ = foundation::startup::getTaskPool(status);
        ASSERT_TRUE(pool_) << testsupport::textOf(status);
        pool_->add(task, status);
        for (size_t i = 0; i < kRegistrations; ++i) task->registerDoneEvent(0, registered().event(), &status);
        ASSERT_EQ(status.code, 0) << testsupport::textOf(status);
        ASSERT_EQ(listed(kDone).size(), kRegistrations);
        plugin.reset();
    }
    void TearDown() override
    {
        if (pool_) {
            zuerr::Status status;
            pool_->remove(task, status);
            pool_.release();
        }
        EventRegistration::TearDown();
    }
    static void refuseTheListing() { testsupport::failAllocationsOfAtLeast(kRegistrations * sizeof(uint64_t), 1); }

    // Outlives the task, whose registrations still refer to it while the fixture goes.
    static testsupport::FakeEvent& registered()
    {
        static testsupport::FakeEvent event;
        return event;
    }

    zuhtl::SharedPtr<nZUOTAI100::ITaskPool> pool_;
};

TEST_F(EventExports, AThrowInsideEitherExportBecomesItsStatus)
{
    const uint64_t value = nZUOTAI100::taskValueOf(task.get());
    refuseTheListing();
    EXPECT_EQ(KexUnregisterEvent(value, kDone), -52000);
    EXPECT_EQ(testsupport::allocationRefusalsLeft(), 0);

    refuseTheListing();
    OtString errorInfo = nullptr;
    EXPECT_EQ(KexRegisterEvent(value, kDone, 0, nullptr, &errorInfo), -52000);
    EXPECT_EQ(testsupport::allocationRefusalsLeft(), 0);
    // The host's variable may have been given a text, which is the host's to dispose.
    if (errorInfo != nullptr) host_.entry<int32_t(OtString)>("DSDisposeHandle")(errorInfo);

    EXPECT_TRUE(plugin.calls().empty());
    EXPECT_EQ(listed(kDone).size(), kRegistrations);
}

TEST_F(EventExports, UnregisteringRemovesTheFirstRegistrationAndLeavesTheLaterOnes)
{
    const std::vector<uint64_t> before = listed(kDone);
    EXPECT_EQ(KexUnregisterEvent(nZUOTAI100::taskValueOf(task.get()), kDone), 0);
    EXPECT_EQ(plugin.callsTo("unregisterEvent"),
              std::vector<std::string>{"unregisterEvent(task1," + std::to_string(before.front()) + ")"});
    EXPECT_EQ(listed(kDone), std::vector<uint64_t>(before.begin() + 1, before.end()));
}

// Hosts that lack the flush of pending events, or the registration of session kinds.
class EventRegistrationWithoutHostSupport : public EventRegistration, public testing::WithParamInterface<const char*> {
protected:
    EventRegistrationWithoutHostSupport() : EventRegistration(GetParam()) {}
    void SetUp() override
    {
        EventRegistration::SetUp();
        host::setModuleOverride(host_.module());
    }
    void TearDown() override
    {
        host::setModuleOverride(nullptr);
        EventRegistration::TearDown();
    }
};

TEST_P(EventRegistrationWithoutHostSupport, RegistersNothing)
{
    zuerr::Status status;
    registerEvent(kDone, kOneParameter, status);
    EXPECT_EQ(status.code, -201000);
    EXPECT_EQ(fileOf(status), "MivraEventRegistration");
    EXPECT_TRUE(plugin.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, EventRegistrationWithoutHostSupport,
                         testing::Values("otrt_noflush.dll", "otrt_nosessionkinds.dll"), [](const auto& info) {
                             const std::string name(info.param);
                             const size_t from = name.find('_') + 1;
                             return name.substr(from, name.find('.') - from);
                         });

} // namespace
