// Each entry that the library calls, through its facade into the stand-in storage library,
// which declares its own prototypes: every argument must arrive in its place.

#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zumivraStorageCpp/facades.h"

#include "../standins/storage/storageStandinControl.h"
#include "reportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace zumivraStorageCpp;
using testsupport::textOf;

constexpr const char* kLocal = "127.0.0.1";
constexpr uint32_t kDeviceNamespace = 14798;
constexpr uint32_t kTaskClass = 14796;
constexpr uint32_t kChannelClass = 14795;
constexpr uint32_t kDebugFlag = 12704;
constexpr uint32_t kPluginName = 12696;
constexpr uint32_t kTimingSourceKind = 10696;

// The identifiers the storage appends, kept in a vector.
class IdList {
public:
    ObjectIdAdder* adder() { return list_.adder(); }
    const std::vector<ObjectId>& ids() const { return ids_; }

private:
    std::vector<ObjectId> ids_;
    ObjectIdList list_{&ids_};
};

class StorageCalls : public testing::Test {
protected:
    void SetUp() override
    {
        storage_ = loadFacade<Storage>(status_);
        capabilities_ = loadFacade<Capabilities>(status_);
        storageSpec_ = loadFacade<StorageSpec>(status_);
        channelSpecification_ = loadFacade<ChannelSpecification>(status_);
        channelTaskSpecification_ = loadFacade<ChannelTaskSpecification>(status_);
        ASSERT_EQ(status_.code, 0) << textOf(status_);
        standin_.addClass(kLocal, "ClassA", "zumivraPluginA", 7);
        standin_.addDevice(kLocal, "Dev1", "ClassA", 1);
        standin_.addDevice(kLocal, "Dev2", "ClassA", kStandinDebugFlagAbsent);
        standin_.addTask(kLocal, "SavedTask", "ai0, ai1");
        standin_.addChannel(kLocal, "SavedTask", "ai0", "Dev1");
        standin_.addChannel(kLocal, "", "globalChan", "Dev2");
        standin_.setSecondaryUrl("remote", "remote-2");
    }

    // A text through the string sink.
    template <class Call> std::string textFrom(Call call)
    {
        std::string text;
        zuferry::StringAdapter adapter;
        call(zuferry::makeStringAdapter(adapter, &text));
        return text;
    }

    std::string objectName(uint64_t read, const ObjectId& id)
    {
        return textFrom([&](zuferry_IString* sink) { storage_->getObjectName(read, &id, sink, &status_); });
    }

    std::vector<std::string> namesOf(uint64_t read, const std::vector<ObjectId>& ids)
    {
        std::vector<std::string> names;
        for (const ObjectId& id : ids) names.push_back(objectName(read, id));
        return names;
    }

    testsupport::StorageStandin standin_;
    zuerr::Status status_;
    FacadePtr<Storage> storage_;
    FacadePtr<Capabilities> capabilities_;
    FacadePtr<StorageSpec> storageSpec_;
    FacadePtr<ChannelSpecification> channelSpecification_;
    FacadePtr<ChannelTaskSpecification> channelTaskSpecification_;
};

TEST_F(StorageCalls, SessionsOpenForUrlsSecondaryUrlsAndConfigurationTexts)
{
    std::string secondary;
    zuferry::StringAdapter adapter;
    EXPECT_EQ(storage_->getSecondaryUrl("remote", zuferry::makeStringAdapter(adapter, &secondary), &status_), 1);
    EXPECT_EQ(secondary, "remote-2");
    EXPECT_EQ(storage_->getSecondaryUrl(kLocal, zuferry::makeStringAdapter(adapter, &secondary), &status_), 0);

    const uint64_t local = storage_->getSession(kLocal, &status_);
    const uint64_t remote = storage_->getSessionWithSecondaryUrl("remote", "remote-2", &status_);
    const uint64_t text = storage_->getSessionFromConfigString("task T\nchannel c Dev1\n", 77, &status_);
    ASSERT_EQ(status_.code, 0) << textOf(status_);
    EXPECT_NE(local, 0u);
    EXPECT_NE(remote, local);
    EXPECT_NE(text, 0u);
    EXPECT_EQ(standin_.openSessions(), 3);
    for (uint64_t session : {local, remote, text}) storage_->releaseSession(session, &status_);
    EXPECT_EQ(standin_.openSessions(), 0);
    EXPECT_EQ(status_.code, 0) << textOf(status_);

    const std::vector<std::string> expected = {
        "getSecondaryUrl(\"remote\")",
        "getSecondaryUrl(\"127.0.0.1\")",
        "getSession(\"127.0.0.1\")",
        "getSessionWithSecondaryUrl(\"remote\", \"remote-2\")",
        "getSessionFromConfigString(\"task T\\nchannel c Dev1\\n\", 77)",
        "releaseSession(" + std::to_string(local) + ")",
        "releaseSession(" + std::to_string(remote) + ")",
        "releaseSession(" + std::to_string(text) + ")",
    };
    EXPECT_EQ(standin_.calls(), expected);
}

TEST_F(StorageCalls, DeviceQueriesRunOnAReadOperation)
{
    const uint64_t session = storage_->getSession(kLocal, &status_);
    const uint64_t read = storage_->beginReadOperation(session, &status_);
    ASSERT_NE(read, 0u);

    ObjectId device{};
    storage_->getObjectIDForNameInNamespace(read, kDeviceNamespace, "Dev1", &device, &status_);
    ASSERT_EQ(status_.code, 0) << textOf(status_);
    EXPECT_EQ(objectName(read, device), "Dev1");
    EXPECT_EQ(storage_->getObjectBoolProperty(read, &device, kDebugFlag, &status_), 1);

    ObjectId classId{};
    storage_->getClassIDForObject(read, &device, &classId, &status_);
    EXPECT_EQ(textFrom([&](zuferry_IString* sink) {
                  capabilities_->getSDCClassAttributeString(kLocal, &classId, kPluginName, sink, &status_);
              }),
              "zumivraPluginA");
    EXPECT_EQ(capabilities_->getSDCClassAttributeI32(kLocal, &classId, kTimingSourceKind, &status_), 7);

    IdList configured;
    storage_->getConfiguredDevices(read, kDeviceNamespace, configured.adder(), &status_);
    EXPECT_EQ(namesOf(read, configured.ids()), (std::vector<std::string>{"Dev1", "Dev2"}));
    EXPECT_EQ(status_.code, 0) << textOf(status_);

    const std::string r = std::to_string(read);
    const std::vector<std::string> calls = standin_.calls();
    const std::vector<std::string> expected = {
        "getObjectIDForNameInNamespace(" + r + ", 14798, \"Dev1\")",
        "getObjectBoolProperty(" + r + ", <Dev1>, 12704)",
        "getSDCClassAttributeString(\"127.0.0.1\", <ClassA>, 12696)",
        "getSDCClassAttributeI32(\"127.0.0.1\", <ClassA>, 10696)",
        "getConfiguredDevices(" + r + ", 14798)",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), line), calls.end()) << line;
    }

    ObjectId second{};
    storage_->getObjectIDForNameInNamespace(read, kDeviceNamespace, "Dev2", &second, &status_);
    EXPECT_EQ(storage_->getObjectBoolProperty(read, &second, kDebugFlag, &status_), 0);
    EXPECT_EQ(status_.code, -201266) << "Dev2 has no debug flag";
    zuerr::Status unknown;
    ObjectId none{};
    storage_->getObjectIDForNameInNamespace(read, kDeviceNamespace, "Dev9", &none, &unknown);
    EXPECT_EQ(unknown.code, -201233);

    zuerr::Status end;
    storage_->endReadOperation(read, &end);
    storage_->releaseSession(session, &end);
    EXPECT_TRUE(standin_.nothingOpen());
}

TEST_F(StorageCalls, SpecificationQueriesRunOnASpecificationRead)
{
    const uint64_t session = storage_->getSession(kLocal, &status_);
    const uint64_t read = storageSpec_->beginStorageSpecReadOperation(session, &status_);
    ASSERT_NE(read, 0u);

    const uint64_t task = storageSpec_->getTaskSpecification(read, "SavedTask", &status_);
    ASSERT_NE(task, 0u);
    std::vector<std::string> channels;
    zuferry::ItemAdderAdapter names(&channels);
    ValueAdder values{{nullptr, nullptr}};
    channelTaskSpecification_->ChannelTaskSpecification_getChannelDataList(task, names.adder(), &values, &status_);
    EXPECT_EQ(channels, (std::vector<std::string>{"ai0", "ai1"}));

    const uint64_t inTask = storageSpec_->getChannelSpecificationByTaskAndChan(read, "SavedTask", "ai0", &status_);
    const uint64_t global = storageSpec_->getChannelSpecificationByName(read, "globalChan", &status_);
    const auto deviceOf = [&](uint64_t channel) {
        return textFrom([&](zuferry_IString* sink) {
            channelSpecification_->ChannelSpecification_getEndpointDeviceIdentifier(channel, sink, &status_);
        });
    };
    EXPECT_EQ(deviceOf(inTask), "Dev1");
    EXPECT_EQ(deviceOf(global), "Dev2");
    EXPECT_EQ(storageSpec_->getChannelSpecificationByName(read, "ai0", &status_), 0u) << "ai0 is not global";
    EXPECT_EQ(storageSpec_->getTaskSpecification(read, "NoTask", &status_), 0u);
    EXPECT_EQ(standin_.openSpecifications(), 3);
    EXPECT_EQ(status_.code, 0) << textOf(status_);

    storageSpec_->destroyChannelSpecification(inTask, &status_);
    storageSpec_->destroyChannelSpecification(global, &status_);
    storageSpec_->destroyTaskSpecification(task, &status_);
    storageSpec_->endStorageSpecReadOperation(read, &status_);
    storage_->releaseSession(session, &status_);
    EXPECT_EQ(status_.code, 0) << textOf(status_);
    EXPECT_TRUE(standin_.nothingOpen());
    const std::vector<std::string> calls = standin_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "getChannelSpecificationByTaskAndChan(" + std::to_string(read) + ", \"SavedTask\", \"ai0\")"),
              calls.end());
}

TEST_F(StorageCalls, AConfigurationTextHoldsItsTasksAndChannelsAsObjects)
{
    const char* text = "task T1\nchannel c1 DevA\nchannel c2 DevB\n";
    const uint64_t session = storage_->getSessionFromConfigString(text, 40, &status_);
    const uint64_t read = storage_->beginReadOperation(session, &status_);
    IdList tasks;
    IdList channels;
    storage_->appendObjectsForStorageClass(read, kTaskClass, tasks.adder(), &status_);
    storage_->appendObjectsForStorageClass(read, kChannelClass, channels.adder(), &status_);
    EXPECT_EQ(namesOf(read, tasks.ids()), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(namesOf(read, channels.ids()), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(status_.code, 0) << textOf(status_);
    storage_->endReadOperation(read, &status_);
    storage_->releaseSession(session, &status_);
    EXPECT_TRUE(standin_.nothingOpen());
}

TEST_F(StorageCalls, BlobPresenceIsAskedByName)
{
    standin_.addTaskAssistantBlob("SavedTask");
    standin_.addChannelBlob("globalChan");
    EXPECT_EQ(storage_->persistedTaskAssistantBlobPresent("SavedTask", &status_), 1);
    EXPECT_EQ(storage_->persistedTaskAssistantBlobPresent("globalChan", &status_), 0);
    EXPECT_EQ(storage_->persistedChannelBlobPresent("globalChan", &status_), 1);
    EXPECT_EQ(storage_->persistedChannelBlobPresent("SavedTask", &status_), 0);
    EXPECT_EQ(status_.code, 0) << textOf(status_);
}

// --- The lists the storage fills ----------------------------------------------------------------

class StorageLists : public StorageCalls {
protected:
    // The configured devices and the saved task's channel names, as the storage hands them over.
    void readLists(std::vector<std::string>& devices, std::vector<std::string>& channels, zuerr::Status& status)
    {
        const uint64_t session = storage_->getSession(kLocal, &status);
        const uint64_t read = storage_->beginReadOperation(session, &status);
        const uint64_t specRead = storageSpec_->beginStorageSpecReadOperation(session, &status);
        const uint64_t task = storageSpec_->getTaskSpecification(specRead, "SavedTask", &status);
        IdList configured;
        storage_->getConfiguredDevices(read, kDeviceNamespace, configured.adder(), &status);
        zuerr::Status names;
        for (const ObjectId& id : configured.ids()) {
            devices.push_back(
                textFrom([&](zuferry_IString* sink) { storage_->getObjectName(read, &id, sink, &names); }));
        }
        zuferry::ItemAdderAdapter channelNames(&channels);
        IgnoredValues values;
        channelTaskSpecification_->ChannelTaskSpecification_getChannelDataList(task, channelNames.adder(),
                                                                               values.adder(), &status);
        zuerr::Status end;
        storageSpec_->destroyTaskSpecification(task, &end);
        storageSpec_->endStorageSpecReadOperation(specRead, &end);
        storage_->endReadOperation(read, &end);
        storage_->releaseSession(session, &end);
        EXPECT_TRUE(standin_.nothingOpen());
    }
};

TEST_F(StorageLists, ItemsArriveOneByOneOrAsOneArray)
{
    for (const int32_t form : {kStandinAppendEach, kStandinAppendArray}) {
        SCOPED_TRACE(form);
        standin_.setAppendForm(form);
        zuerr::Status status;
        std::vector<std::string> devices{"stale"};
        std::vector<std::string> channels;
        readLists(devices, channels, status);
        EXPECT_EQ(status.code, 0) << textOf(status);
        EXPECT_EQ(devices, (std::vector<std::string>{"stale", "Dev1", "Dev2"}));
        EXPECT_EQ(channels, (std::vector<std::string>{"ai0", "ai1"}));
    }
}

// n items from a null array: the adapters over the caller's vectors refuse them, in their own name.
TEST_F(StorageLists, ANullArrayOfItemsIsAnInvalidParameterOfTheAdapter)
{
    const struct {
        int32_t form;
        std::vector<std::string> channels; // those added before the fault
    } cases[] = {{kStandinAppendNullArray, {}}, {kStandinAppendNullValues, {"ai0", "ai1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        standin_.setAppendForm(c.form);
        zuerr::Status status;
        std::vector<std::string> devices;
        std::vector<std::string> channels;
        readLists(devices, channels, status);
        EXPECT_EQ(status.code, -52005);
        EXPECT_EQ(testsupport::withoutLine(textOf(status)),
                  "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":\"zuferry/cpp/ItemAdderAdapter\","
                  "\"line\":0,\"component\":\"zuotai_tt_mbcs\"}");
        EXPECT_EQ(channels, c.channels);
    }
}

} // namespace
