// The registration of events through a redirected task: each event hands its adapter to the
// plug-in until it is unregistered, the refusals before and from the plug-in, the exports that
// register and unregister, and hosts that lack the support for events.

#include "MivraEventRegistration.h"
#include "foundation/host/hostModule.h"
#include "foundation/startup/sharedObjects.h"
#include "support/allocationFailure.h"
#include "support/eventFiring.h"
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
#include <string>
#include <vector>

namespace {

using namespace testsupport::eventfiring;
using testsupport::HostEvents;
using testsupport::Posted;
using testsupport::PostedFields;
using zuferry::ot::HostEventTarget;
using zuferry::ot::OTEventDoneAdapter;
using zuferry::ot::OTEventEveryNSamplesAdapter;
using zuferry::ot::OTEventSignalAdapter;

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
