// The host timing source: each operation drives the task and the plug-in's timing source, and
// reports its own errors to the plug-in's source once; the release stops or unregisters the task
// only while the host still holds its session, and ends the object's life.

#include "OTTimingSource.h"
#include "support/hostRuntime.h"
#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zumivraRedir/TimingSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nZUOTAI100::OTTimingSource;
using testsupport::countCalls;

// Shared by make, holdSession and endSession: the object and the host's session must carry the
// same number to belong together.
constexpr uint64_t kRefnum = 0x51;
// Commit and start report this refusal as -200740, while stop passes it on unchanged.
constexpr int32_t kTaskAlreadyRunning = -200479;

struct Unregistration {
    uint64_t refnum;
    uint64_t taskValue;
};
// Global because the callback is a plain function without a context argument. SetUp empties it so
// that no entry carries over between tests.
std::vector<Unregistration> gUnregistrations;

// Given to the constructor as its unregistration callback. It records the call and answers success
// without ending the host's session, which is why tests that hold one call endSession themselves.
bool recordUnregistration(uintptr_t refnum, uint64_t taskValue, zuerr::Status&)
{
    gUnregistrations.push_back({refnum, taskValue});
    return true;
}

class OTTimingSourceTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        plugin_.reset();
        gUnregistrations.clear();
        task_ = rig_.makeTask("Dev1/ai0");
        ASSERT_TRUE(task_);
    }
    void TearDown() override
    {
        // Lets go of the task before the host fixture shuts down; the member's own destructor
        // would run only afterwards.
        task_ = {};
        HostTest::TearDown();
    }

    // The caller owns the result and ends it once, either with delete or through release.
    OTTimingSource* make(bool autoCleanup = false)
    {
        zuerr::Status status;
        zuhtl::SharedPtr<zumivraRedir::ITask> task(task_);
        zuhtl::SharedPtr<zumivraRedir::ITimingSource> source(
            new zumivraRedir::TimingSource(task, task_->plugin(), status), status);
        // Created with new because release ends the object's life, which would not work for a
        // local variable.
        auto* made = new OTTimingSource(kRefnum, task, source, autoCleanup, &recordUnregistration, status);
        EXPECT_EQ(status.code, 0);
        // Drops the calls recorded during construction, so the counts in a test begin with its own
        // first operation.
        plugin_.reset();
        return made;
    }
    // The host's session of the refnum, as the registration leaves it.
    void holdSession()
    {
        using Register = int32_t(uint8_t**, uint64_t, uint8_t**, uint8_t**, uintptr_t, int32_t, uint8_t**, int32_t,
                                 uint8_t**, uint8_t**);
        // The step through void (*)() avoids the warning some compilers give for casting the
        // result of GetProcAddress straight to an unrelated function type.
        auto* registerSession =
            reinterpret_cast<Register*>(reinterpret_cast<void (*)()>(GetProcAddress(host_.module(), "UDRegisterSesn")));
        ASSERT_NE(registerSession, nullptr);
        // The session's value is the task's address, the same number the unregistration test
        // expects in taskValue.
        ASSERT_EQ(registerSession(nullptr, reinterpret_cast<uint64_t>(task_.get()), nullptr, nullptr, kRefnum, 3,
                                  nullptr, 0, nullptr, nullptr),
                  0);
    }
    // Call it after release, since release decides what to do by whether the session is still
    // there.
    void endSession()
    {
        auto* unregister = reinterpret_cast<int32_t (*)(uintptr_t)>(
            reinterpret_cast<void (*)()>(GetProcAddress(host_.module(), "UDUnregisterSesn")));
        ASSERT_NE(unregister, nullptr);
        unregister(kRefnum);
    }
    std::vector<std::string> reports() const { return plugin_.callsTo("reportError"); }

    testsupport::TaskRig rig_;
    testsupport::PluginStandin plugin_{"zumivraRec"};
    // Declared last, so on destruction it goes before the plug-in and the rig.
    zuhtl::SharedPtr<zumivraRedir::Task> task_;
};

TEST_F(OTTimingSourceTest, AttachObservesTheTaskSignalAndRecordsTheObserver)
{
    OTTimingSource* source = make();
    // The signal the task names, 5, must come back as the last argument of addSignalEventObserver.
    // The result of that call, 77, must end up both in the object and in the task's attribute
    // 8784.
    plugin_.setResult("getTimingAttributeU32", 5);
    plugin_.setResult("addSignalEventObserver", 77);
    int action = 0;
    source->attach(&action);
    EXPECT_EQ(source->observer(), 77u);
    EXPECT_EQ(plugin_.callsTo("setSchedulerAction").size(), 1u);
    const auto added = plugin_.callsTo("addSignalEventObserver");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].find(",5)"), std::string::npos) << added[0];
    const auto written = plugin_.callsTo("setTimingAttributeU32");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].find("8784,77"), std::string::npos) << written[0];
    EXPECT_TRUE(reports().empty());

    // A second attach hands its action on, keeps the first observer and reports the fault.
    source->attach(&action);
    // Still the first observer: the second call sets the scheduler action again but adds no
    // observer, so the total stays at one.
    EXPECT_EQ(source->observer(), 77u);
    EXPECT_EQ(plugin_.callsTo("setSchedulerAction").size(), 2u);
    EXPECT_EQ(plugin_.callsTo("addSignalEventObserver").size(), 1u);
    const auto reported = reports();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("-50150"), std::string::npos) << reported[0];
    delete source;
}

TEST_F(OTTimingSourceTest, AttachObservesSignalTwoWhenTheTaskCannotTell)
{
    OTTimingSource* source = make();
    // Reading the signal fails here, so attach falls back to signal 2. The failed read is
    // swallowed, which is why no report is expected.
    plugin_.fail("getTimingAttributeU32", -200452);
    source->attach(nullptr);
    const auto added = plugin_.callsTo("addSignalEventObserver");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].find(",2)"), std::string::npos) << added[0];
    EXPECT_TRUE(reports().empty());
    delete source;
}

TEST_F(OTTimingSourceTest, AFailedAttachDetachesAndForgetsTheObserver)
{
    OTTimingSource* source = make();
    // The observer is added successfully and the later attribute write fails. Attach has to undo
    // the first step, and it reports the write's own error, -200300.
    plugin_.setResult("addSignalEventObserver", 9);
    plugin_.fail("setTimingAttributeU32", -200300);
    source->attach(nullptr);
    EXPECT_EQ(source->observer(), 0u);
    EXPECT_EQ(plugin_.callsTo("removeSignalEventObserver").size(), 1u);
    const auto reported = reports();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("-200300"), std::string::npos) << reported[0];
    delete source;
}

struct ControlCase {
    const char* name;
    void (OTTimingSource::*operation)();
    // The number expected in the recorded controlTask call.
    int action;
    // The error the plug-in returns, which may differ from the one the object reports.
    int32_t refusal;
    int32_t reported;
};

class OTTimingSourceControl : public OTTimingSourceTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(OTTimingSourceControl, SendsItsActionAndReportsARefusalOnce)
{
    const ControlCase& c = GetParam();
    OTTimingSource* source = make();
    (source->*c.operation)();
    const auto controls = plugin_.callsTo("controlTask");
    ASSERT_EQ(controls.size(), 1u);
    // The commas on both sides match the whole argument, so action 1 is not found inside a longer
    // number.
    EXPECT_NE(controls[0].find("," + std::to_string(c.action) + ","), std::string::npos) << controls[0];
    EXPECT_TRUE(reports().empty());

    // Clears the successful call before the refused one, so the report counted below belongs to
    // the second run.
    plugin_.reset();
    plugin_.fail("controlTask", c.refusal);
    (source->*c.operation)();
    const auto reported = reports();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(std::to_string(c.reported)), std::string::npos) << reported[0];
    delete source;
}

// The same refusal, -200479, becomes -200740 for commit and start but stays as it is for stop. The
// startOther case shows that start does not translate other codes: -200010 comes out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Operations, OTTimingSourceControl,
    testing::Values(ControlCase{"commit", &OTTimingSource::commit, 3, kTaskAlreadyRunning, -200740},
                    ControlCase{"start", &OTTimingSource::start, 0, kTaskAlreadyRunning, -200740},
                    ControlCase{"startOther", &OTTimingSource::start, 0, -200010, -200010},
                    ControlCase{"stop", &OTTimingSource::stop, 1, kTaskAlreadyRunning, kTaskAlreadyRunning},
                    ControlCase{"action7", &OTTimingSource::sendAction7, 7, -200010, -200010}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OTTimingSourceTest, AReportedErrorLeavesItsTextInTheObjectUntilItGoes)
{
    OTTimingSource* source = make();
    plugin_.fail("controlTask", -200010);
    // Two failures in a row, so the object has to deal with the text of the first when it stores
    // the second.
    source->stop();
    source->stop();
    EXPECT_EQ(reports().size(), 2u);
    // The text handle is the object's: the host fixture finds it disposed after the delete.
    delete source;
}

TEST_F(OTTimingSourceTest, ReleaseAfterAttachStopsTheTaskAndDetaches)
{
    OTTimingSource* source = make();
    plugin_.setResult("addSignalEventObserver", 12);
    source->attach(nullptr);
    holdSession();
    // Forgets the calls made by attach, leaving those of the release to be counted.
    plugin_.reset();
    source->release();
    const auto controls = plugin_.callsTo("controlTask");
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_NE(controls[0].find(",1,"), std::string::npos) << controls[0];
    const auto written = plugin_.callsTo("setTimingAttributeU32");
    ASSERT_EQ(written.size(), 1u);
    // 4294967295 is 0xFFFFFFFF, written over the observer number 12 to mark that no observer is
    // attached.
    EXPECT_NE(written[0].find("8784,4294967295"), std::string::npos) << written[0];
    EXPECT_EQ(plugin_.callsTo("removeSignalEventObserver").size(), 1u);
    // The object is gone after release, so source must not be used from here on.
    EXPECT_EQ(plugin_.liveTimingSources(), 0);
    EXPECT_TRUE(gUnregistrations.empty());
    endSession();
}

TEST_F(OTTimingSourceTest, ReleaseWithAutoCleanupUnregistersInsteadOfStopping)
{
    OTTimingSource* source = make(true);
    source->attach(nullptr);
    holdSession();
    plugin_.reset();
    source->release();
    ASSERT_EQ(gUnregistrations.size(), 1u);
    EXPECT_EQ(gUnregistrations[0].refnum, kRefnum);
    // The callback gets the address of the task, not of the timing source.
    EXPECT_EQ(gUnregistrations[0].taskValue, reinterpret_cast<uint64_t>(task_.get()));
    EXPECT_EQ(countCalls(plugin_, "controlTask"), 0);
    endSession();
}

TEST_F(OTTimingSourceTest, ReleaseWithoutAHostSessionLeavesTheTaskAlone)
{
    // Auto cleanup is on and an observer is attached, yet no session is held. The missing session
    // outweighs both: no callback, no stop and no detaching.
    OTTimingSource* source = make(true);
    source->attach(nullptr);
    plugin_.reset();
    source->release();
    EXPECT_TRUE(gUnregistrations.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that ignores the arguments.
    EXPECT_TRUE(plugin_.calls().size() == 1u && plugin_.calls()[0].rfind("destroyTimingSource", 0) == 0)
        << "only the plug-in's source goes back";
}

TEST_F(OTTimingSourceTest, ConstructionRefusesAMissingTaskOrSource)
{
    zuerr::Status status;
    // The refusal arrives in status and not as an exception, so the object exists and its
    // destructor runs with both pointers empty.
    OTTimingSource missing(kRefnum, {}, {}, false, &recordUnregistration, status);
    EXPECT_EQ(status.code, -50004);
}

} // namespace
