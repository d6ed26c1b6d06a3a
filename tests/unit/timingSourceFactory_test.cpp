// The timing-source factory checks each device of the task against the storage and builds the
// host source over the plug-in's; the registrar binds the alarms library once, chooses the
// registration mode, and either hands the source over or disposes of it.

#include "../standins/storage/storageStandinControl.h"
#include "TimingSourceFactory.h"
#include "TimingSourceRegistrar.h"
#include "support/alarmsStandin.h"
#include "support/hostRuntime.h"
#include "support/pluginStandin.h"
#include "support/taskRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace nZUOTAI100;
using testsupport::countCalls;

// A host source that tells how its life ended.
class CountingSource final : public nZUOTTL100::iTimingSource {
public:
    // The counters belong to the fixture and must outlive the source, which writes to them when it
    // ends.
    explicit CountingSource(int* released, int* deleted) : released_(released), deleted_(deleted) {}
    // Runs for either kind of end. A released source leaves both counters at 1, while one that is
    // simply deleted leaves released_ at 0; the tests tell the two apart by that.
    ~CountingSource() override { ++*deleted_; }
    void release() override
    {
        ++*released_;
        // The source deletes itself, so it has to come from new, and nobody may touch it after
        // release().
        delete this;
    }
    void attach(void*) override {}
    void commit() override {}
    void start() override {}
    void stop() override {}
    void sendAction7() override {}

private:
    int* released_;
    int* deleted_;
};

class RegistrarTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        alarms_.reset();
        task_ = rig_.makeTask("Dev1/ai0");
    }
    void TearDown() override
    {
        // The task lets go of its plug-in before the base class takes the host down.
        task_ = {};
        HostTest::TearDown();
    }
    void registerSource(TimingSourceRegistrar& registrar, zuerr::Status& status)
    {
        // The new source passes to the registrar with this call. Whatever the outcome, the test
        // does not delete it but reads from the counters what became of it. The name is given in
        // UTF-8, with é as the two bytes C3 A9.
        registrar.registerTimingSourceForTask("Loop\xC3\xA9", *task_, new CountingSource(&released_, &deleted_),
                                              &status);
    }
    int32_t registrations() const { return alarms_.registrations(); }

    testsupport::AlarmsStandin alarms_;
    testsupport::TaskRig rig_;
    testsupport::PluginStandin plugin_{"zumivraRec"};
    zuhtl::SharedPtr<zumivraRedir::Task> task_;
    int released_ = 0;
    int deleted_ = 0;
};

TEST_F(RegistrarTest, HandsTheSourceOverUnderTheNameInTheSystemCodePage)
{
    TimingSourceRegistrar registrar("otalarms");
    zuerr::Status status;
    registerSource(registrar, status);
    EXPECT_EQ(status.code, 0);
    ASSERT_EQ(registrations(), 1);
    // The two UTF-8 bytes have become the single byte E9, the é of the Western European code page.
    EXPECT_EQ(alarms_.registrationName(0), "Loop\xE9");
    ASSERT_EQ(alarms_.sources(), 1);
    // Neither counter can be negative, so a sum of zero means the source is alive and now held by
    // the library.
    EXPECT_EQ(released_ + deleted_, 0);
    // The library side ends the source through release(), which must arrive at the original
    // object.
    alarms_.release(0);
    EXPECT_EQ(released_, 1);
}

// One reading of the attribute and the mode it leads to. A failure of 0 means that the reading
// succeeds; otherwise the reading fails with that code.
struct ModeCase {
    const char* name;
    int32_t failure;
    int64_t value;
    uint32_t mode;
};
class RegistrarMode : public RegistrarTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(RegistrarMode, FollowsTheTaskAttribute)
{
    plugin_.reset();
    // fail() is called only for a nonzero code, so the other cases read the value set in the next
    // line.
    if (GetParam().failure != 0) plugin_.fail("getTimingAttributeU32", GetParam().failure);
    plugin_.setResult("getTimingAttributeU32", GetParam().value);
    TimingSourceRegistrar registrar("otalarms");
    zuerr::Status status;
    registerSource(registrar, status);
    // A failed reading of the attribute must not reach the caller: it decides the mode and the
    // registration goes on.
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(alarms_.registrationMode(0), GetParam().mode);
    alarms_.release(0);
}

// The value 2 gives mode 3, and 0 and 5 give mode 1. An attribute that cannot be read is treated
// like 2, not like the other values.
INSTANTIATE_TEST_SUITE_P(Attribute12399, RegistrarMode,
                         testing::Values(ModeCase{"two", 0, 2, 3}, ModeCase{"unreadable", -200452, 0, 3},
                                         ModeCase{"zero", 0, 0, 1}, ModeCase{"five", 0, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistrarTest, ARefusalIsReportedAndTheSourceDisposed)
{
    // A negative result is a refusal. The library keeps no source, so the registrar has to end it
    // through release().
    alarms_.setRegisterResult(-200700);
    TimingSourceRegistrar registrar("otalarms");
    zuerr::Status status;
    registerSource(registrar, status);
    EXPECT_EQ(status.code, -200700);
    EXPECT_NE(std::string(status.text()).find("\"error_constant\":\"otAlarmStatus\""), std::string::npos);
    EXPECT_EQ(released_, 1);
    EXPECT_EQ(alarms_.sources(), 0);
}

TEST_F(RegistrarTest, AWarningIsKeptAndTheUnclaimedSourceDestroyedPlainly)
{
    // The same number with a positive sign is a warning. It stays in the status, but no one has
    // claimed the source, which is then deleted without a release() call.
    alarms_.setRegisterResult(200700);
    TimingSourceRegistrar registrar("otalarms");
    zuerr::Status status;
    registerSource(registrar, status);
    EXPECT_EQ(status.code, 200700);
    EXPECT_EQ(released_, 0);
    EXPECT_EQ(deleted_, 1);
}

TEST_F(RegistrarTest, AnIncomingErrorDisposesTheSourceWithoutTheLibrary)
{
    TimingSourceRegistrar registrar("otalarms");
    zuerr::Status status;
    // The status has failed before the call. The source is still given away by then, so the
    // registrar must release it even though it does not register anything.
    status.fail(zuerr::kErrorInvalidTask);
    registerSource(registrar, status);
    EXPECT_EQ(released_, 1);
    EXPECT_EQ(registrations(), 0);
}

TEST_F(RegistrarTest, AMissingLibraryOrFunctionGivesInvalidParameterAndIsRetriedWithOneLoad)
{
    for (const char* library : {"otalarms_missing", "otalarms_noinfo"}) {
        {
            // The registrar lives in an inner scope, so its destructor has run before the module
            // is looked up below.
            TimingSourceRegistrar registrar(library);
            // The second attempt uses the same registrar: a failed binding must give the same code
            // again.
            for (int attempt = 0; attempt < 2; ++attempt) {
                zuerr::Status status;
                registerSource(registrar, status);
                EXPECT_EQ(status.code, -52005) << library;
            }
        }
        // GetModuleHandleA takes no reference of its own and returns null once a module's load
        // count is down to zero, so a single load not given back would show.
        EXPECT_EQ(GetModuleHandleA("otalarms_noinfo.dll"), nullptr) << "every load was given back";
    }
    // Two libraries with two attempts each make four sources, and each of them was released.
    EXPECT_EQ(released_, 4);
}

TEST_F(RegistrarTest, CapabilitiesComeFromTheLibraryOrStayZero)
{
    alarms_.setCapabilities(5);
    TimingSourceRegistrar full("otalarms");
    zuerr::Status status;
    EXPECT_EQ(full.getClientCapabilities(&status), 5u);
    // This library lacks the capabilities function alone. That is no error: the answer is 0, the
    // status stays good, and registering below still works.
    TimingSourceRegistrar lacking("otalarms_nocaps");
    EXPECT_EQ(lacking.getClientCapabilities(&status), 0u);
    EXPECT_EQ(status.code, 0);
    registerSource(lacking, status);
    EXPECT_EQ(status.code, 0);
    // The source was neither released nor deleted, so the registration went through.
    EXPECT_EQ(deleted_ + released_, 0);
    // With a failed status the answer is 0, although the same registrar gave 5 before.
    status.fail(zuerr::kErrorInvalidTask);
    EXPECT_EQ(full.getClientCapabilities(&status), 0u);
}

TEST(TimingConstants, MapKindsAndTellWhichServe)
{
    const int32_t serving[] = {1, 2, 3, 5, 6, 7, 8, 25, 26};
    // The range runs past both ends of the list, so negative and unknown kinds are shown not to
    // serve as well.
    for (int32_t kind = -2; kind < 34; ++kind) {
        const bool expected = std::find(std::begin(serving), std::end(serving), kind) != std::end(serving);
        EXPECT_EQ(canServeAsTimingSource(timingConstantOfKind(kind)), expected) << kind;
    }
    // Three kinds outside the serving list have constants of their own all the same, so a known
    // constant does not by itself mean that a device can serve.
    EXPECT_EQ(timingConstantOfKind(4), 14662);
    EXPECT_EQ(timingConstantOfKind(29), 16151);
    EXPECT_EQ(timingConstantOfKind(21), 12588);
}

// Adds a storage with three devices and a factory over it, and takes the alarms library, task and
// plug-in from the registrar's fixture.
class FactoryTest : public RegistrarTest {
protected:
    void SetUp() override
    {
        RegistrarTest::SetUp();
        storageControl_.reset();
        zuerr::Status status;
        factory_ = std::make_unique<TimingSourceFactory>(
            zumivraStorageCpp::loadFacade<zumivraStorageCpp::Capabilities>(status),
            zumivraStorageCpp::loadFacade<zumivraStorageCpp::Storage>(status), registrar_);
        // One status passes through both facade loads, so this single check covers them.
        ASSERT_EQ(status.code, 0);
        // The last argument is the timing kind: 1 and 26 are in the serving list of the test
        // above, 4 is not. Dev1 and Dev2 can therefore serve and Dev3 cannot.
        storageControl_.addClass("", "Serving", "zumivraRec", 1);
        storageControl_.addClass("", "AlsoServing", "zumivraRec", 26);
        storageControl_.addClass("", "NotServing", "zumivraRec", 4);
        storageControl_.addDevice("", "Dev1", "Serving", 0);
        storageControl_.addDevice("", "Dev2", "AlsoServing", 0);
        storageControl_.addDevice("", "Dev3", "NotServing", 0);
        // Comes last, so that the tests do not count calls recorded while the fixture was being
        // set up.
        plugin_.reset();
    }
    OTTimingSource* create(zuerr::Status& status)
    {
        // 44 is the signal that the tests look for in the plug-in's record.
        return factory_->createTimingSource(7, zuhtl::SharedPtr<zumivraRedir::ITask>(task_), 44, false, &status);
    }

    testsupport::StorageStandin storageControl_;
    // The pointer's constructor wants a status, so a lambda called on the spot supplies one. This
    // runs when the fixture is constructed, before SetUp.
    zuhtl::SharedPtr<ITimingSourceRegistrar> registrar_{[] {
        zuerr::Status status;
        return zuhtl::SharedPtr<ITimingSourceRegistrar>(new TimingSourceRegistrar("otalarms"), status);
    }()};
    std::unique_ptr<TimingSourceFactory> factory_;
};

TEST_F(FactoryTest, ServingDevicesGiveASourceAndTheSignalIsRecorded)
{
    for (const char* devices : {"Dev1,Dev2", ""}) {
        // Each round starts with an empty record, so exactly one attribute write is expected per
        // creation.
        plugin_.reset();
        plugin_.setDevices(devices);
        zuerr::Status status;
        OTTimingSource* source = create(status);
        // Fatal, as the source is deleted below. The report is streamed only if there is one,
        // because text() can be null.
        ASSERT_NE(source, nullptr) << devices << (status.text() != nullptr ? status.text() : "");
        const auto written = plugin_.callsTo("setTimingAttributeI32");
        ASSERT_EQ(written.size(), 1u);
        // The signal passed to create() is written as attribute 8783 of the task.
        EXPECT_NE(written[0].find("8783,44"), std::string::npos) << written[0];
        EXPECT_EQ(plugin_.liveTimingSources(), 1);
        // The host source owns the one in the plug-in: deleting it brings the count of live ones
        // back to zero.
        delete source;
        EXPECT_EQ(plugin_.liveTimingSources(), 0);
    }
}

TEST_F(FactoryTest, ADeviceThatCannotServeStopsTheCreation)
{
    // The first device can serve and the second cannot, so the check has to go through the whole
    // list.
    plugin_.setDevices("Dev1,Dev3");
    zuerr::Status status;
    EXPECT_EQ(create(status), nullptr);
    EXPECT_EQ(status.code, -50256);
    EXPECT_NE(std::string(status.text()).find("\"error_constant\":\"-50256\",\"file\":\"TimingSourceFactory\""),
              std::string::npos);
    // The devices are checked before the plug-in is asked for a source, so there is none to take
    // back.
    EXPECT_EQ(countCalls(plugin_, "createTimingSource"), 0);
    // Stopping halfway must still close the storage session and the open read.
    EXPECT_EQ(storageControl_.openSessions(), 0);
    EXPECT_EQ(storageControl_.openReads(), 0);
}

TEST_F(FactoryTest, AnUnknownDeviceOrARefusingLibraryGivesNoSource)
{
    // Dev9 was not added to the storage, so looking it up fails. The test asks for an error but
    // does not fix its code.
    plugin_.setDevices("Dev9");
    zuerr::Status unknown;
    EXPECT_EQ(create(unknown), nullptr);
    EXPECT_TRUE(unknown.isError());

    plugin_.reset();
    // With this answer from the library the factory refuses, although the devices set after the
    // reset raise no objection. The refusing factory gets a registrar of its own.
    alarms_.setCapabilities(1);
    zuerr::Status building;
    TimingSourceFactory refusing(
        zumivraStorageCpp::loadFacade<zumivraStorageCpp::Capabilities>(building),
        zumivraStorageCpp::loadFacade<zumivraStorageCpp::Storage>(building),
        zuhtl::SharedPtr<ITimingSourceRegistrar>(new TimingSourceRegistrar("otalarms"), building));
    zuerr::Status status;
    EXPECT_EQ(refusing.createTimingSource(7, zuhtl::SharedPtr<zumivraRedir::ITask>(task_), 44, false, &status),
              nullptr);
    EXPECT_EQ(status.code, -50256);
    // However far the creation got, no plug-in source may be left over.
    EXPECT_EQ(plugin_.liveTimingSources(), 0);
}

TEST_F(FactoryTest, NoTaskGivesBadPointer)
{
    zuerr::Status status;
    // An empty task pointer is answered with a code of its own instead of being followed.
    EXPECT_EQ(factory_->createTimingSource(7, {}, 44, false, &status), nullptr);
    EXPECT_EQ(status.code, -50004);
}

} // namespace
