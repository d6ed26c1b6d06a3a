// The redirected timing source: it makes its plug-in timing source through the task, forwards
// the host's four requests to that handle (three of them under the task's lock), reports -52002
// without handle or entry, and gives the handle back before it lets go of plug-in and task. The
// scope that holds the task's lock takes over a lock and gives it back before its reference.

#include "support/pluginStandin.h"
#include "support/pluginWithout.h"
#include "support/reportText.h"
#include "support/taskRig.h"
#include "zumivraRedir/TaskLockScope.h"
#include "zumivraRedir/TimingSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using zumivraRedir::testplugins::PluginWithout;
using namespace std::chrono_literals;
using testsupport::textOf;
using testsupport::withoutLine;

using Lines = std::vector<std::string>;

// The four entries behind the requests. Creating and destroying the timing source are left out, so
// a plug-in without these four can still make a handle.
const char* const kTimingSourceEntries[] = {"setSchedulerAction", "addSignalEventObserver", "removeSignalEventObserver",
                                            "reportError"};

// Must write an address in the same form as the recording plug-in, since the records are compared
// as text.
std::string address(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "@%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
    return text;
}

// The line is 0 here because reports pass through withoutLine before the comparison, so the text
// does not depend on where the source raises it.
const std::string kUnsupportedReport = "{\"error_constant\":\"zuapalerr_featureUnsupported\",\"file\":\"zumivraRedir/"
                                       "TimingSource\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";

// Returns the first line number in the report, or 0 if there is none. The text needs a variable of
// its own, because the match refers into it.
int lineOf(const zuerr::Status& status)
{
    std::smatch match;
    const std::string text = textOf(status);
    return std::regex_search(text, match, std::regex("\"line\":([0-9]+)")) ? std::stoi(match[1]) : 0;
}

class TimingSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        task = rig.makeTask("Dev1/ctr0");
        // Reset after the task is made, so the recorded calls of a test begin with
        // createTimingSource.
        rec.reset();
    }

    // Returns the object even when a failure code is expected: a timing source whose creation
    // failed must still answer requests.
    std::unique_ptr<TimingSource> make(zuhtl::SharedPtr<ITask> over, PluginPtr plugin, int32_t expectedCode = 0)
    {
        zuerr::Status status;
        auto made = std::make_unique<TimingSource>(std::move(over), std::move(plugin), status);
        EXPECT_EQ(status.code, expectedCode) << textOf(status);
        return made;
    }

    // The four requests with distinct arguments, each into its own status; their codes.
    std::vector<int32_t> requestAll(TimingSource& source, uint32_t* cookie = nullptr)
    {
        // Each request gets its own status. With a shared one, the first error would make the
        // following requests return at once without being tried.
        std::vector<int32_t> codes;
        zuerr::Status action;
        source.setSchedulerAction(&schedulerAction, &action);
        codes.push_back(action.code);
        zuerr::Status add;
        const uint32_t added = source.addSignalEventObserver(12487, &add);
        if (cookie != nullptr) *cookie = added;
        codes.push_back(add.code);
        zuerr::Status remove;
        // A fixed cookie, not the one just returned, so the record shows that the caller's value
        // is passed through.
        source.removeSignalEventObserver(77, &remove);
        codes.push_back(remove.code);
        zuerr::Status report;
        source.reportError(-200279, "late by 3 ticks", 3, &report);
        codes.push_back(report.code);
        return codes;
    }

    // Whether another thread gets the task's lock while `request` waits inside the plug-in.
    bool lockFreeWhileBlockedIn(const char* entry, const std::function<void()>& request)
    {
        // The block is set before the request starts, so the request cannot slip through the
        // plug-in unnoticed.
        rec.block(entry);
        auto requesting = std::async(std::launch::async, request);
        // The second thread may try the lock only after the request has arrived in the plug-in;
        // earlier, the request might not have taken the lock yet.
        EXPECT_TRUE(rec.waitUntilBlocked()) << entry;
        auto locking = std::async(std::launch::async, [&] {
            task->lock();
            task->unlock();
        });
        // If the other thread is not through within 300 ms, the lock counts as held.
        const bool free = locking.wait_for(300ms) == std::future_status::ready;
        // Must come before get(), which would otherwise wait for a request that is still blocked.
        rec.unblock();
        requesting.get();
        // Checks the other half as well: once the request has returned, the lock is free again.
        EXPECT_EQ(locking.wait_for(10s), std::future_status::ready) << entry;
        return free;
    }

    testsupport::TaskRig rig;
    testsupport::PluginStandin rec{"zumivraRec"};
    // Declared after the rig and the recorder, so the task is destroyed before them.
    zuhtl::SharedPtr<Task> task;
    int schedulerAction = 0;
};

TEST_F(TimingSources, RequestsReachTheirEntriesWithTheHandle)
{
    auto source = make(task, task->plugin());
    // The top bit is set, so a cookie that was narrowed or treated as signed on its way would not
    // compare equal.
    rec.setResult("addSignalEventObserver", 0xFFFFFFF0);
    uint32_t cookie = 0;
    EXPECT_EQ(requestAll(*source, &cookie), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(cookie, 0xFFFFFFF0u);
    // Comparing the whole list fixes the order and the arguments, and rules out extra calls. Each
    // request carries ts1, the handle made in the constructor.
    EXPECT_EQ(rec.calls(), (Lines{
                               "createTimingSource(task1)",
                               "setSchedulerAction(ts1," + address(&schedulerAction) + ")",
                               "addSignalEventObserver(ts1,12487)",
                               "removeSignalEventObserver(ts1,77)",
                               R"(reportError(ts1,-200279,"late by 3 ticks",3))",
                           }));
    EXPECT_EQ(rec.liveTimingSources(), 1);

    // The same source now meets failing entries; each code must come back through the status of
    // its own request.
    for (const char* entry : kTimingSourceEntries) rec.fail(entry, -200010);
    EXPECT_EQ(requestAll(*source), (std::vector<int32_t>(4, -200010)));
}

// The timing source is the task's last holder: the handle goes back before the task ends.
TEST_F(TimingSources, HandleGoesBackBeforePluginAndTask)
{
    auto source = make(task, task->plugin());
    // Drops the fixture's reference, which leaves the source as the last holder of the task.
    task.release();
    source.reset();
    // The order matters: the handle was made from the task and lives in the plug-in, so it has to
    // go first, then the task and last its context.
    EXPECT_EQ(rec.calls(), (Lines{"createTimingSource(task1)", "destroyTimingSource(ts1)", "destroyTask(task1)",
                                  "destroyContext(ctx1)"}));
    EXPECT_EQ(rec.liveTimingSources(), 0);
}

TEST_F(TimingSources, WithoutHandleEveryRequestIsUnsupported)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        zuhtl::SharedPtr<ITask> over;
        int32_t creationCode;
    };
    // Three ways to end up without a handle. A null handle is not an error at creation, so the
    // constructor reports 0 there, yet the requests fail as in the other two cases.
    const Case cases[] = {
        {"task without plug-in task", [] {}, rig.makeTask(), -52002},
        {"null handle", [&] { rec.nullHandle("createTimingSource"); }, task, 0},
        {"plug-in's error", [&] { rec.fail("createTimingSource", -200001); }, task, -200001},
    };
    for (const Case& c : cases) {
        rec.reset();
        // Runs after the reset, which would otherwise clear what is arranged here.
        c.arrange();
        auto source = make(c.over, task->plugin(), c.creationCode);
        // Starts at 1, so that the 0 returned by the failed request is visible.
        uint32_t cookie = 1;
        EXPECT_EQ(requestAll(*source, &cookie), (std::vector<int32_t>(4, -52002))) << c.what;
        EXPECT_EQ(cookie, 0u) << c.what;
        zuerr::Status status;
        source->reportError(1, "", 0, &status);
        EXPECT_EQ(withoutLine(textOf(status)), kUnsupportedReport) << c.what;
        // Counted before the source goes and compared after it: without a handle there is nothing
        // to give back, so the destructor must not call the entry.
        const size_t givenBack = rec.callsTo("destroyTimingSource").size();
        source.reset();
        EXPECT_EQ(rec.callsTo("destroyTimingSource").size(), givenBack) << c.what;
        EXPECT_EQ(rec.liveTimingSources(), 0) << c.what;
    }
}

TEST_F(TimingSources, MissingEntryIsUnsupportedAndReportedApartFromAMissingHandle)
{
    const PluginPtr plugin = task->plugin();
    zuerr::Status status;
    // Wraps the working plug-in and hides the four request entries. The handle is still made, so
    // what fails here is the entry and not the handle.
    const PluginPtr lacking(new PluginWithout(plugin, std::set<std::string>(std::begin(kTimingSourceEntries),
                                                                            std::end(kTimingSourceEntries))),
                            status);
    auto source = make(task, lacking);
    EXPECT_EQ(requestAll(*source), (std::vector<int32_t>(4, -52002)));
    // The requests fail before anything reaches the plug-in, so the creation is the only record.
    EXPECT_EQ(rec.calls(), Lines{"createTimingSource(task1)"});

    // A request that finds no entry must not leave the task locked. Another thread has to try,
    // because a reentrant lock would let this one in again.
    auto locking = std::async(std::launch::async, [&] {
        task->lock();
        task->unlock();
    });
    EXPECT_EQ(locking.wait_for(10s), std::future_status::ready);

    // Each operation reports each cause from a line of its own.
    rec.nullHandle("createTimingSource");
    // The opposite case: the plug-in has every entry, but the handle is null.
    auto withoutHandle = make(task, plugin);
    const std::function<void(TimingSource&, zuerr::Status&)> requests[] = {
        [](TimingSource& s, zuerr::Status& status) { s.setSchedulerAction(nullptr, &status); },
        [](TimingSource& s, zuerr::Status& status) { s.addSignalEventObserver(1, &status); },
        [](TimingSource& s, zuerr::Status& status) { s.removeSignalEventObserver(1, &status); },
        [](TimingSource& s, zuerr::Status& status) { s.reportError(1, "", 0, &status); },
    };
    std::set<int> lines;
    for (TimingSource* target : {source.get(), withoutHandle.get()}) {
        for (const auto& request : requests) {
            zuerr::Status status;
            request(*target, status);
            EXPECT_EQ(withoutLine(textOf(status)), kUnsupportedReport);
            lines.insert(lineOf(status));
        }
    }
    // Four requests with two causes each make eight reports. A line shared by two of them, or a
    // report without a line, which counts as 0 each time, would make the set smaller.
    EXPECT_EQ(lines.size(), 2 * std::size(requests));
}

TEST_F(TimingSources, AllButRemovingAnObserverHoldTheTaskLock)
{
    auto source = make(task, task->plugin());
    zuerr::Status status;
    // False means that the other thread had to wait, so the request holds the task's lock while it
    // is in the plug-in.
    EXPECT_FALSE(lockFreeWhileBlockedIn("setSchedulerAction", [&] { source->setSchedulerAction(nullptr, &status); }));
    EXPECT_FALSE(lockFreeWhileBlockedIn("addSignalEventObserver", [&] { source->addSignalEventObserver(1, &status); }));
    EXPECT_FALSE(lockFreeWhileBlockedIn("reportError", [&] { source->reportError(1, "x", 2, &status); }));
    // Removing an observer is the exception: while it waits in the plug-in, other threads can
    // still lock the task.
    EXPECT_TRUE(
        lockFreeWhileBlockedIn("removeSignalEventObserver", [&] { source->removeSignalEventObserver(1, &status); }));
    EXPECT_EQ(status.code, 0);
}

// Another thread holds the task's lock: a request that tried to take it would not return.
TEST_F(TimingSources, IncomingErrorReturnsAtOnceWithoutTheLock)
{
    auto source = make(task, task->plugin());
    // Drops the record of the creation, so that the list must be empty at the end.
    rec.reset();
    std::promise<void> locked;
    std::promise<void> release;
    // The first promise tells that the lock is taken, the second keeps it taken until the test is
    // done. Without the first, the requests could run before the lock is held.
    auto holding = std::async(std::launch::async, [&] {
        task->lock();
        locked.set_value();
        release.get_future().wait();
        task->unlock();
    });
    locked.get_future().wait();

    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = textOf(status);
    // The requests run on a thread of their own, so a request that waits for the lock fails the
    // timed check below instead of hanging the test.
    auto requesting = std::async(std::launch::async, [&] {
        source->setSchedulerAction(nullptr, &status);
        EXPECT_EQ(source->addSignalEventObserver(1, &status), 0u);
        source->removeSignalEventObserver(1, &status);
        source->reportError(1, "x", 2, &status);
    });
    EXPECT_EQ(requesting.wait_for(10s), std::future_status::ready);
    // Releases the lock even if the wait has failed, so both threads can finish and be joined.
    release.set_value();
    holding.get();
    requesting.get();
    EXPECT_EQ(status.code, -50004);
    // Code and report text are both unchanged: a request with a failed status adds nothing to it.
    EXPECT_EQ(textOf(status), before);
    EXPECT_TRUE(rec.calls().empty());
}

// ---- The scope over a locked task ----

// Records its lock calls and its end in one log, so that the order shows.
class LoggingLockable final : public ILockable {
public:
    // Keeps a reference to the log, so the log must be declared before the object and outlive it.
    explicit LoggingLockable(std::vector<std::string>& log) : log_(log) {}
    ~LoggingLockable() override { log_.emplace_back("destroyed"); }
    void lock() override { log_.emplace_back("lock"); }
    void unlock() override { log_.emplace_back("unlock"); }

private:
    std::vector<std::string>& log_;
};

zuhtl::SharedPtr<ILockable> loggingLockable(std::vector<std::string>& log)
{
    zuerr::Status status;
    zuhtl::SharedPtr<ILockable> made(new LoggingLockable(log), status);
    EXPECT_EQ(status.code, 0);
    return made;
}

TEST(TaskLockScopes, TakesOverTheHoldersLockAndUnlocksBeforeLettingGo)
{
    std::vector<std::string> log;
    {
        zuhtl::SharedPtr<ILockable> object = loggingLockable(log);
        // The test locks and the scope takes the lock over. A constructor that locked again would
        // put a second lock into the log.
        object->lock();
        // The reference is moved in, so the scope is the last holder. That is why destroyed
        // appears in the log, and it must come after unlock, which needs the living object.
        const TaskLockScope held(std::move(object));
        log.emplace_back("work");
    }
    EXPECT_EQ(log, (Lines{"lock", "work", "unlock", "destroyed"}));

    log.clear();
    {
        // Here the static function takes the lock itself; apart from that the log must be the
        // same.
        const TaskLockScope held = TaskLockScope::lock(loggingLockable(log));
        log.emplace_back("work");
    }
    EXPECT_EQ(log, (Lines{"lock", "work", "unlock", "destroyed"}));

    // A scope over nothing must neither lock nor unlock. The test passes if both of these are made
    // and destroyed without following the null pointer.
    const TaskLockScope empty(zuhtl::SharedPtr<ILockable>{});
    const TaskLockScope lockedEmpty = TaskLockScope::lock({});
}

TEST(TaskLockScopes, UnlocksWhenAnExceptionUnwinds)
{
    std::vector<std::string> log;
    // The test keeps a reference of its own, so the object survives the scope and destroyed does
    // not appear in the log.
    const zuhtl::SharedPtr<ILockable> object = loggingLockable(log);
    try {
        const TaskLockScope held = TaskLockScope::lock(object);
        throw std::runtime_error("unwinding");
    } catch (const std::runtime_error&) {
        log.emplace_back("caught");
    }
    // Unwinding destroys the scope before the handler runs, so the unlock stands ahead of caught.
    EXPECT_EQ(log, (Lines{"lock", "unlock", "caught"}));
}

} // namespace
