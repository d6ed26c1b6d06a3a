// The event adapters as a plug-in fires them: each kind's table and references, the events
// they post to the host and until when, the reports of a refused or impossible fire, an exception
// inside a fire, and the type name the host's class gives them.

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
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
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

// Wider than 32 bits, so a session cut to 0x34567890 on its way to the host would fail the
// comparison with the posted field.
constexpr uint64_t kSession = 0x1234567890ull;

// Expected when the host refuses a posted event.
constexpr int32_t kFireFailed = -223803;
// Expected when an adapter was built without the host's poster or with a status that already held
// an error.
constexpr int32_t kBadPointer = -50004;
// Expected when an adapter was built for session 0.
constexpr int32_t kSoftwareFault = -50150;

// A host string is a pointer to a pointer to a block that starts with a 32-bit length, followed by
// the characters. The length decides where the text ends, not a NUL.
std::string hostText(OtString handle)
{
    return std::string(reinterpret_cast<const char*>(*handle) + sizeof(int32_t),
                       static_cast<size_t>((*handle)->length));
}

// Builds adapters the way the tests need them, keeps them alive, and records what they post to the
// host. Tests get plain event pointers and must leave the creator's reference to the fixture.
class EventAdapters : public testsupport::HostTest {
protected:
    // Asks with a fresh status, because a status with an error would keep the host from being
    // asked for the type name. Session 0 gives a target that adapters refuse to fire at.
    HostEventTarget target(uint64_t session = kSession)
    {
        zuerr::Status status;
        return zuferry::ot::hostEventTarget(session, status);
    }
    // The creator's reference, given back at the end of the test.
    template <class Adapter, class... Args> zuferry_IEvent* make(Args&&... args)
    {
        auto* adapter = new Adapter(std::forward<Args>(args)...);
        // Takes over the reference that the new adapter starts with. The pointer returned below is
        // borrowed and stays valid as long as this entry does.
        held_.emplace_back(adapter->event());
        return adapter->event();
    }
    // An id other than kDone and kSignal gets the every-N-samples adapter, which is told the id
    // because kAcquired and kTransferred share that class.
    zuferry_IEvent* makeOfKind(int32_t eventId, const HostEventTarget& to, const zuerr::Status& status)
    {
        if (eventId == kDone) return make<OTEventDoneAdapter>(to, status);
        if (eventId == kSignal) return make<OTEventSignalAdapter>(to, status);
        return make<OTEventEveryNSamplesAdapter>(to, static_cast<uint32_t>(eventId), status);
    }

    HostEvents events_{host_};

private:
    // Declared after events_ and therefore destroyed before it, so the adapters are released while
    // the recorder still exists.
    std::vector<zuferry::ot::EventObjectReference> held_;
};

// The cast functions return the event itself for its own kind and null for the other two. The
// first addReference gives 2 after these casts, so they take no reference of their own.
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
        // The count goes from the creator's 1 to 2 and 3 and back to 2 and 1. A further release
        // here would take away the reference that held_ gives back later.
        EXPECT_EQ(table.addReference(c.event), 2u);
        EXPECT_EQ(table.addReference(c.event), 3u);
        EXPECT_EQ(table.release(c.event), 2u);
        EXPECT_EQ(table.release(c.event), 1u); // the creator's, given back by the fixture
    }
}

// The done status is what gets reported, while the incoming status belongs to the call. The flag
// is 1 just for the negative done code; the warning 200010 leaves it 0. The last row shows that an
// incoming error neither stops the post nor is changed by it.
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
    // Fatal on purpose, since the loop below uses the index of a posted event to look up its case.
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
    // Joined at once, because the lambda uses the local statuses by reference and the checks below
    // need the fire to be finished.
    std::thread([&] { fireDone(event, &done, status); }).join();
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(events_.posted().size(), 1u);
}

// The first number passed is how many events to fire and the second the samples per event, so 3
// and 5 give three posts with a sample count of 5, and 0 gives none.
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
    // Three from before, one accepted and one refused: the recorder counts a refused post too. A
    // sixth entry would mean that the adapter went on after the refusal.
    EXPECT_EQ(events_.posted().size(), 5u);

    // An error that stands: nothing is posted.
    fireEveryN(event, 1, 9, status);
    EXPECT_EQ(events_.posted().size(), 5u);
}

// Signal events carry no samples or done code, so the record has its data pointer set but marks
// the data as absent.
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
    // Two from before plus the refused one. The second of these two events is not tried.
    EXPECT_EQ(events_.posted().size(), 3u);
}

// Compares the whole report, not just its code. The line number is set to 0 first, so that edits
// to the adapter's source do not break the comparison.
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
    // Handed to the adapters while they are built. The fires use a status without an error, so
    // what they report comes from the adapter's own state.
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
        // The override has to be in place while the target and the adapter are built, and the
        // adapter keeps what it found then. The module is set back before the fire, which is
        // refused all the same.
        zuferry_IEvent* withoutPoster = makeOfKind(kind.eventId, target(), zuerr::Status());
        host::setModuleOverride(nullptr);
        zuerr::Status noPoster;
        fireOnce(withoutPoster, noPoster);
        EXPECT_EQ(noPoster.code, kBadPointer);
    }
    EXPECT_TRUE(events_.posted().empty());
}

// The done adapter needs the done status to fill its record, so null is reported as an error
// before a post is made.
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
    // Lasts for the whole process: the first request for room throws, and later ones go to the
    // default allocator. A request of 0 does not use up the throw.
    static bool thrown = false;
    if (capacity != 0 && !thrown) {
        thrown = true;
        throw std::bad_alloc();
    }
    return zuerr::defaultReallocJson(status, capacity);
}

// The host refuses the post, the adapter then reports that in the status, and growing the status
// for the report text throws. The exception must not leave the fire, as it is called through the
// plug-in's function table.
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
    // Each round builds a new target and adapter, because the type name is settled when the target
    // is made and not when the event is fired.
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
    // The posts are in the order of the answers: the registered class gives "Types.udr", the
    // unregistered one the fallback name. The target made after the error was not fired and adds
    // no post.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].typeName, "Types.udr");
    EXPECT_EQ(posted[1].typeName, "ZUKex");
}

} // namespace
