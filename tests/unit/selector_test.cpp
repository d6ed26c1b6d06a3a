// The plug-in selector against the stand-in storage library: which devices a task uses, which
// plug-in serves them, what is reported when they cannot be found or do not agree, and that every
// session, read and specification it opened is given back, on success and on every error path.

#include "reportText.h"
#include "zuerr/Status.h"
#include "zumivraRedir/TaskPluginSelector.h"
#include "zumivraStorageCpp/facades.h"

#include "../standins/storage/storageStandinControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace storage = zumivraStorageCpp;
using testsupport::withoutLine;
using zumivraRedir::DeviceSet;

constexpr const char* kUrl = "lab";
constexpr const char* kLocal = "127.0.0.1";
constexpr const char* kAlpha = "zumivraAlpha";
constexpr const char* kBeta = "zumivraBeta";
constexpr const char* kDebugSession = "zumivraDebug";
constexpr int32_t kStorageError = -201999;
constexpr int32_t kEarlierError = -200088;

// The error pattern's members for an error the selector raises.
std::string reportHead(const char* constant)
{
    return std::string("{\"error_constant\":\"") + constant +
           "\",\"file\":\"zumivraRedir/TaskPluginSelector\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"";
}

// The same, with the items of the driver's debug data.
std::string reportWithItems(const char* constant, const std::string& items)
{
    return reportHead(constant) +
           ",\"translator\":\"mvlator_zumivra\",\"translator_info\":{\"is_debug\":\"0\",\"version\":1,"
           "\"ordered_data\":[" +
           items + "]}}";
}

std::string stringUsage(const char* usage, const std::string& value)
{
    return std::string("{\"type\":\"usage\",\"usage\":\"") + usage + "\",\"value\":" + testsupport::quoted(value) +
           ",\"value_type\":\"string\"}";
}

const std::string kConflictReport =
    reportWithItems("zuapalerr_featureUnsupported",
                    "{\"type\":\"comment\",\"comment\":\"Channel expansion across plugins not supported yet\"}");

// The entry names of the calls, in order, of those entries only.
std::vector<std::string> entriesAmong(const std::vector<std::string>& calls, const std::vector<std::string>& wanted)
{
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        const std::string entry = call.substr(0, call.find('('));
        if (std::find(wanted.begin(), wanted.end(), entry) != wanted.end()) found.push_back(entry);
    }
    return found;
}

// A status that holds what the stand-in writes: a code, and no text or the empty object.
bool holdsNoReport(const zuerr::Status& status)
{
    const std::string text = testsupport::textOf(status);
    return text.empty() || text == "{}";
}

bool called(const std::vector<std::string>& calls, const std::string& line)
{
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// A call of the entry whose arguments end with these (the handles before them vary).
bool calledEndingWith(const std::vector<std::string>& calls, const std::string& entry, const std::string& tail)
{
    const std::string head = entry + "(";
    const std::string end = tail + ")";
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.starts_with(head) && call.ends_with(end); });
}

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zuerr::Status status;
        auto storageFacade = storage::loadFacade<storage::Storage>(status);
        auto capabilities = storage::loadFacade<storage::Capabilities>(status);
        auto storageSpec = storage::loadFacade<storage::StorageSpec>(status);
        auto channelSpecification = storage::loadFacade<storage::ChannelSpecification>(status);
        auto channelTaskSpecification = storage::loadFacade<storage::ChannelTaskSpecification>(status);
        ASSERT_EQ(status.code, 0) << testsupport::textOf(status);
        selector_ = std::make_unique<zumivraRedir::TaskPluginSelector>(capabilities, storageFacade, storageSpec,
                                                                       channelSpecification, channelTaskSpecification);
        standin_.reset();
    }

    // Whatever the test did, the selector has given back all it took.
    void TearDown() override
    {
        if (!selector_) return;
        expectNothingOpen();
    }

    void expectNothingOpen() const
    {
        EXPECT_EQ(standin_.openSessions(), 0);
        EXPECT_EQ(standin_.openReads(), 0);
        EXPECT_EQ(standin_.openSpecReads(), 0);
        EXPECT_EQ(standin_.openSpecifications(), 0);
    }

    zumivraRedir::IPluginSelector& selector() { return *selector_; }
    const testsupport::StorageStandin& standin() const { return standin_; }

    // Classes of both plug-ins, one without a plug-in, and a saved task "Tsk" with a channel of
    // its own on Dev1 and the global channel gch on Dev2; gch3 is a global channel on Dev3.
    void addLab(const char* url = kUrl) const
    {
        standin_.addClass(url, "AlphaClass", kAlpha, 0);
        standin_.addClass(url, "OtherAlphaClass", kAlpha, 0);
        standin_.addClass(url, "BetaClass", kBeta, 0);
        standin_.addClass(url, "BareClass", "", 0);
        standin_.addDevice(url, "Dev1", "AlphaClass", kStandinDebugFlagAbsent);
        standin_.addDevice(url, "Dev2", "OtherAlphaClass", 0);
        standin_.addDevice(url, "Dev3", "AlphaClass", kStandinDebugFlagAbsent);
        standin_.addTask(url, "Tsk", "ch0, gch");
        standin_.addChannel(url, "Tsk", "ch0", "Dev1");
        standin_.addChannel(url, "", "gch", "Dev2");
        standin_.addChannel(url, "", "gch3", "Dev3");
    }

private:
    testsupport::StorageStandin standin_;
    std::unique_ptr<zumivraRedir::TaskPluginSelector> selector_;
};

// --- One plug-in for the whole set ---------------------------------------------------------------

enum class Kind { alpha, otherAlpha, alphaFlagFalse, alphaUpper, beta, bare, debug };

struct ChoiceCase {
    const char* name;
    std::vector<Kind> devices; // Dev1, Dev2, ... in the set's order
    const char* plugin;        // expected when there is no error
    int32_t code;
};

void addDeviceOfKind(const testsupport::StorageStandin& standin, const std::string& name, Kind kind)
{
    struct Row {
        Kind kind;
        const char* className;
        const char* plugin;
        int32_t debugFlag;
    };
    static const Row kRows[] = {
        {Kind::alpha, "AlphaClass", kAlpha, kStandinDebugFlagAbsent},
        {Kind::otherAlpha, "OtherAlphaClass", kAlpha, kStandinDebugFlagAbsent},
        {Kind::alphaFlagFalse, "AlphaClass", kAlpha, 0},
        {Kind::alphaUpper, "UpperClass", "ZumivraAlpha", kStandinDebugFlagAbsent},
        {Kind::beta, "BetaClass", kBeta, kStandinDebugFlagAbsent},
        {Kind::bare, "BareClass", "", kStandinDebugFlagAbsent},
        {Kind::debug, "AlphaClass", kAlpha, 1},
    };
    const Row& row = *std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.kind == kind; });
    standin.addClass(kUrl, row.className, row.plugin, 0);
    standin.addDevice(kUrl, name.c_str(), row.className, row.debugFlag);
}

TEST_F(SelectorTest, ChoosesOnePluginForTheWholeSet)
{
    using enum Kind;
    const ChoiceCase cases[] = {
        {"two classes naming one plug-in", {alpha, otherAlpha}, kAlpha, 0},
        {"debug flag false", {alphaFlagFalse}, kAlpha, 0},
        {"debug flag set", {debug}, kDebugSession, 0},
        {"class without a plug-in", {bare}, "", 0},
        {"a bare device agrees with any", {bare, alpha, bare}, kAlpha, 0},
        {"other plug-in last", {alpha, otherAlpha, beta}, nullptr, -52002},
        {"other plug-in between", {alpha, beta, otherAlpha}, nullptr, -52002},
        {"other plug-in first", {beta, alpha, otherAlpha}, nullptr, -52002},
        {"after a bare device", {bare, beta, alpha}, nullptr, -52002},
        {"debug beside its own class", {debug, alpha}, nullptr, -52002},
        {"plug-in names differ in case", {alpha, alphaUpper}, nullptr, -52002},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        standin().reset();
        DeviceSet devices;
        for (size_t i = 0; i < c.devices.size(); ++i) {
            const std::string name = "Dev" + std::to_string(i + 1);
            addDeviceOfKind(standin(), name, c.devices[i]);
            devices.insert(name);
        }
        zuerr::Status status;
        std::string plugin = "stale";
        selector().selectForDevices(devices, kUrl, plugin, status);
        EXPECT_EQ(status.code, c.code);
        if (c.code == 0) {
            EXPECT_EQ(plugin, c.plugin);
        } else {
            EXPECT_EQ(withoutLine(testsupport::textOf(status)), kConflictReport);
        }
    }
}

TEST_F(SelectorTest, MissingDebugFlagLeavesNoTraceInTheStatus)
{
    standin().addClass(kUrl, "AlphaClass", kAlpha, 0);
    standin().addDevice(kUrl, "Dev1", "AlphaClass", kStandinDebugFlagAbsent);
    zuerr::Status status;
    std::string plugin;
    selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(testsupport::textOf(status), "{}");
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    EXPECT_EQ(entriesAmong(calls, {"getObjectBoolProperty", "getClassIDForObject", "getSDCClassAttributeString"}),
              (std::vector<std::string>{"getObjectBoolProperty", "getClassIDForObject", "getSDCClassAttributeString"}));
    EXPECT_TRUE(called(calls, "getSDCClassAttributeString(\"lab\", <AlphaClass>, 12696)"));
}

TEST_F(SelectorTest, SecondaryUrlOpensTheSession)
{
    addLab();
    standin().setSecondaryUrl(kUrl, "lab-mirror");
    zuerr::Status status;
    std::string plugin;
    selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    EXPECT_TRUE(called(calls, "getSessionWithSecondaryUrl(\"lab\", \"lab-mirror\")"));
    EXPECT_TRUE(entriesAmong(calls, {"getSession"}).empty());
}

// --- Devices the configuration does not hold ------------------------------------------------------

struct UnknownDeviceCase {
    const char* name;
    int32_t lookupCode;                  // what the storage says for Ghost, 0: its own answer
    std::vector<const char*> configured; // devices the configuration holds, in its order
    int32_t code;
    std::string report; // empty: the storage's own
};

TEST_F(SelectorTest, UnknownDeviceNamesItAndSuggestsTheConfiguredOnes)
{
    const std::string specified = stringUsage("kUsageTypeDeviceSpecified", "Ghost");
    const std::string suggested = "{\"type\":\"usage\",\"usage\":\"kUsageTypeSuggestedDevices\","
                                  "\"value\":[\"Dev2\",\"Dev1\"],\"value_type\":\"string\"}";
    const UnknownDeviceCase cases[] = {
        {"with devices",
         0,
         {"Dev2", "Dev1"},
         -200220,
         reportWithItems("nZUMSTS::kErrorInvalidDeviceID", specified + "," + suggested)},
        {"without devices", 0, {}, -200220, reportWithItems("nZUMSTS::kErrorInvalidDeviceID", specified)},
        {"storage says -200220",
         -200220,
         {"Dev2", "Dev1"},
         -200220,
         reportWithItems("nZUMSTS::kErrorInvalidDeviceID", specified + "," + suggested)},
        {"other storage error stands", kStorageError, {"Dev2"}, kStorageError, ""},
    };
    for (const UnknownDeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        standin().reset();
        standin().addClass(kUrl, "AlphaClass", kAlpha, 0);
        for (const char* device : c.configured) standin().addDevice(kUrl, device, "AlphaClass", 0);
        standin().addChannel(kUrl, "", "gch", "Ghost");
        if (c.lookupCode != 0) standin().fail("getObjectIDForNameInNamespace", c.lookupCode);
        zuerr::Status status;
        std::string plugin;
        DeviceSet devices;
        selector().selectForTaskOrChannels("gch", kUrl, plugin, devices, status);
        EXPECT_EQ(status.code, c.code);
        if (c.report.empty()) {
            EXPECT_TRUE(holdsNoReport(status)) << testsupport::textOf(status);
        } else {
            EXPECT_EQ(withoutLine(testsupport::textOf(status)), c.report);
        }
        EXPECT_EQ(devices, DeviceSet{"Ghost"});
    }
}

// --- A saved task or a list of channels ------------------------------------------------------------

TEST_F(SelectorTest, SavedTaskGivesTheDevicesOfAllItsChannels)
{
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    EXPECT_TRUE(selector().selectForTaskOrChannels("Tsk", kUrl, plugin, devices, status));
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, (DeviceSet{"Dev1", "Dev2"}));
    EXPECT_EQ(plugin, kAlpha);
    // gch is no channel of the task itself: it is found as a global channel.
    const auto calls = standin().calls();
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"Tsk\", \"ch0\""));
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByName", "\"gch\""));
    EXPECT_FALSE(calledEndingWith(calls, "getChannelSpecificationByName", "\"ch0\""));
}

TEST_F(SelectorTest, ChannelListGivesTheDevicesOfItsChannels)
{
    addLab();
    standin().addChannel(kUrl, "", "gch4", "DEV3"); // Dev3 in other case: the same device
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    EXPECT_FALSE(selector().selectForTaskOrChannels(" gch , gch3:4", kUrl, plugin, devices, status));
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    ASSERT_EQ(devices, (DeviceSet{"Dev2", "Dev3"}));
    EXPECT_EQ(*devices.rbegin(), "Dev3"); // the first spelling stays
    EXPECT_EQ(plugin, kAlpha);
}

TEST_F(SelectorTest, ChannelListLooksUpGlobalChannelsOnly)
{
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    EXPECT_FALSE(selector().selectForTaskOrChannels("gch, ch0", kUrl, plugin, devices, status));
    EXPECT_EQ(status.code, -200428);
    EXPECT_EQ(withoutLine(testsupport::textOf(status)), reportHead("nZUMSTS100::kErrorOstrinInvalidTaskOrChans") + "}");
    const auto calls = standin().calls();
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"\", \"ch0\""));
    EXPECT_TRUE(entriesAmong(calls, {"getChannelSpecificationByName"}).empty());
    EXPECT_TRUE(entriesAmong(calls, {"beginReadOperation"}).empty()); // no plug-in is chosen
}

struct NoDeviceCase {
    const char* name;
    std::function<void(zumivraRedir::IPluginSelector&, zuerr::Status&)> select;
    int32_t code;
    const char* constant;
    bool callsStorage;
};

TEST_F(SelectorTest, NothingToSelectFrom)
{
    addLab();
    standin().addTask(kUrl, "Empty", "");
    std::string plugin;
    DeviceSet devices;
    const NoDeviceCase cases[] = {
        {"no devices", [&](auto& s, auto& st) { s.selectForDevices({}, kUrl, plugin, st); }, -200099,
         "nZUMSTS::kErrorPhysicalChannelNotSpecified", false},
        {"empty text",
         [&](auto& s, auto& st) { EXPECT_FALSE(s.selectForTaskOrChannels("", kUrl, plugin, devices, st)); }, -200429,
         "nZUMSTS::kErrorOstrinEmptyTaskOrChans", false},
        {"blanks only",
         [&](auto& s, auto& st) { EXPECT_FALSE(s.selectForTaskOrChannels(" \t", kUrl, plugin, devices, st)); }, -200099,
         "nZUMSTS::kErrorPhysicalChannelNotSpecified", true},
        {"saved task without channels",
         [&](auto& s, auto& st) { EXPECT_FALSE(s.selectForTaskOrChannels("Empty", kUrl, plugin, devices, st)); },
         -200099, "nZUMSTS::kErrorPhysicalChannelNotSpecified", true},
        {"two empty texts",
         [&](auto& s, auto& st) { s.selectForTaskToCopyAndChannels("", "", kUrl, plugin, devices, st); }, -200099,
         "nZUMSTS::kErrorPhysicalChannelNotSpecified", false},
        {"channel list of commas",
         [&](auto& s, auto& st) { s.selectForTaskToCopyAndChannels("", ",,", kUrl, plugin, devices, st); }, -200099,
         "nZUMSTS::kErrorPhysicalChannelNotSpecified", true},
    };
    for (const NoDeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t callsBefore = standin().calls().size();
        zuerr::Status status;
        c.select(selector(), status);
        EXPECT_EQ(status.code, c.code);
        EXPECT_EQ(withoutLine(testsupport::textOf(status)), reportHead(c.constant) + "}");
        EXPECT_EQ(standin().calls().size() > callsBefore, c.callsStorage);
        EXPECT_TRUE(devices.empty());
    }
}

// --- A saved task to copy and channels -------------------------------------------------------------

TEST_F(SelectorTest, TaskToCopyAndChannelsJoinTheirDevices)
{
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    selector().selectForTaskToCopyAndChannels("Tsk", "gch3", kUrl, plugin, devices, status);
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, (DeviceSet{"Dev1", "Dev2", "Dev3"}));
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"\", \"gch3\""));
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"Tsk\", \"ch0\""));
}

TEST_F(SelectorTest, TaskToCopyThatIsNotSavedIsNamed)
{
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    selector().selectForTaskToCopyAndChannels("Nope", "gch3", kUrl, plugin, devices, status);
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(withoutLine(testsupport::textOf(status)),
              reportWithItems("nZUMSTS::kErrorInvalidTask", stringUsage("kUsageTypeInvalidTaskName", "Nope")));
    EXPECT_TRUE(plugin.empty());
}

// --- A configuration text --------------------------------------------------------------------------

TEST_F(SelectorTest, ConfigurationTextDevicesAreServedByTheLocalConfiguration)
{
    addLab(kLocal);
    const std::string text = "task T1\nchannel c0 Dev1\nchannel c1 Dev3\n";
    constexpr uint32_t kIniFormat = 0;
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    selector().selectForConfigString(kIniFormat, text, plugin, devices, status);
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, (DeviceSet{"Dev1", "Dev3"}));
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    EXPECT_TRUE(called(calls, "getSessionFromConfigString(\"task T1\\nchannel c0 Dev1\\nchannel c1 Dev3\\n\", 0)"));
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"T1\", \"c1\""));
    EXPECT_TRUE(called(calls, "getSession(\"127.0.0.1\")"));
    EXPECT_TRUE(calledEndingWith(calls, "getSDCClassAttributeString", "\"127.0.0.1\", <AlphaClass>, 12696"));
}

TEST_F(SelectorTest, ConfigurationFormatIsHandedOnUnchanged)
{
    addLab(kLocal);
    constexpr uint32_t kOtherFormat = 3; // shorter than the text: it does not size it
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    selector().selectForConfigString(kOtherFormat, "task T1\nchannel c0 Dev1\n", plugin, devices, status);
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, DeviceSet{"Dev1"});
    EXPECT_TRUE(called(standin().calls(), "getSessionFromConfigString(\"task T1\\nchannel c0 Dev1\\n\", 3)"));
}

TEST_F(SelectorTest, ConfigurationTextNeedsExactlyOneTask)
{
    addLab(kLocal);
    for (const char* text : {"channel c0 Dev1\n", "task T1\nchannel c0 Dev1\ntask T2\nchannel c1 Dev3\n"}) {
        SCOPED_TRACE(text);
        zuerr::Status status;
        std::string plugin;
        DeviceSet devices;
        selector().selectForConfigString(0, text, plugin, devices, status);
        EXPECT_EQ(status.code, -224514);
        EXPECT_EQ(withoutLine(testsupport::textOf(status)),
                  reportHead("nZUMESL100::kInternalErrorIllegalNumberOfTasksFoundInTaskINI") + "}");
        EXPECT_TRUE(devices.empty());
    }
}

// Scopes end in the reverse order of their opening; the stand-in refuses any other.
TEST_F(SelectorTest, GivesBackInReverseOrder)
{
    addLab(kLocal);
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    selector().selectForConfigString(0, "task T1\nchannel c0 Dev1\nchannel c1 Dev3\n", plugin, devices, status);
    ASSERT_EQ(status.code, 0) << testsupport::textOf(status);
    const std::vector<std::string> opening = {"getSessionFromConfigString", "getSession", "beginReadOperation",
                                              "beginStorageSpecReadOperation"};
    const std::vector<std::string> closing = {"releaseSession", "endReadOperation", "endStorageSpecReadOperation",
                                              "destroyChannelSpecification"};
    std::vector<std::string> both = opening;
    both.insert(both.end(), closing.begin(), closing.end());
    EXPECT_EQ(
        entriesAmong(standin().calls(), both),
        (std::vector<std::string>{"getSessionFromConfigString", "beginReadOperation", "beginStorageSpecReadOperation",
                                  "destroyChannelSpecification", "destroyChannelSpecification", "getSession",
                                  "beginReadOperation", "endReadOperation", "releaseSession",
                                  "endStorageSpecReadOperation", "endReadOperation", "releaseSession"}));
}

// --- Errors on the way ------------------------------------------------------------------------------

struct StorageFailureCase {
    const char* entry;
    const char* operation; // devices, task, copy, config
};

TEST_F(SelectorTest, StorageErrorsStandAndEverythingIsGivenBack)
{
    addLab();
    addLab(kLocal);
    standin().addClass("remote", "AlphaClass", kAlpha, 0);
    standin().addDevice("remote", "Dev1", "AlphaClass", 0);
    standin().setSecondaryUrl("remote", "remote-mirror");
    const StorageFailureCase cases[] = {
        {"getSecondaryUrl", "devices"},
        {"getSession", "devices"},
        {"getSessionWithSecondaryUrl", "remote"},
        {"beginReadOperation", "devices"},
        {"getObjectIDForNameInNamespace", "devices"},
        {"getObjectBoolProperty", "remote"},
        {"getClassIDForObject", "devices"},
        {"getSDCClassAttributeString", "devices"},
        {"beginStorageSpecReadOperation", "task"},
        {"getTaskSpecification", "task"},
        {"ChannelTaskSpecification_getChannelDataList", "task"},
        {"getChannelSpecificationByTaskAndChan", "task"},
        {"getChannelSpecificationByName", "task"},
        {"ChannelSpecification_getEndpointDeviceIdentifier", "task"},
        {"beginReadOperation", "task"},
        {"getTaskSpecification", "copy"},
        {"ChannelTaskSpecification_getChannelDataList", "copy"},
        {"getChannelSpecificationByTaskAndChan", "copy"},
        {"ChannelSpecification_getEndpointDeviceIdentifier", "copy"},
        {"getSDCClassAttributeString", "copy"},
        {"getSessionFromConfigString", "config"},
        {"beginReadOperation", "config"},
        {"appendObjectsForStorageClass", "config"},
        {"getObjectName", "config"},
        {"beginStorageSpecReadOperation", "config"},
        {"getChannelSpecificationByTaskAndChan", "config"},
        {"getSession", "config"},
        {"getObjectIDForNameInNamespace", "config"},
    };
    for (const StorageFailureCase& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in " + c.operation);
        standin().fail(c.entry, kStorageError);
        zuerr::Status status;
        std::string plugin;
        DeviceSet devices;
        const std::string operation = c.operation;
        if (operation == "devices") {
            selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
        } else if (operation == "remote") {
            selector().selectForDevices({"Dev1"}, "remote", plugin, status);
        } else if (operation == "task") {
            selector().selectForTaskOrChannels("Tsk", kUrl, plugin, devices, status);
        } else if (operation == "copy") {
            selector().selectForTaskToCopyAndChannels("Tsk", "gch3", kUrl, plugin, devices, status);
        } else {
            selector().selectForConfigString(0, "task T1\nchannel c0 Dev1\n", plugin, devices, status);
        }
        standin().fail(c.entry, 0);
        EXPECT_EQ(status.code, kStorageError);
        EXPECT_TRUE(holdsNoReport(status)) << testsupport::textOf(status); // as the storage wrote it
        expectNothingOpen();
    }
}

// --- How the storage hands its lists over ---------------------------------------------------------

// The selections that read lists: the objects of a configuration text (identifiers), the channels
// of a saved task (texts and ignored values) and, for an unknown device, the configured devices.
struct ListCase {
    const char* name;
    std::function<void(zumivraRedir::IPluginSelector&, std::string&, DeviceSet&, zuerr::Status&)> select;
};

const ListCase kListCases[] = {
    {"configuration text",
     [](auto& s, auto& plugin, auto& devices, auto& st) {
         s.selectForConfigString(0, "task T1\nchannel c0 Dev1\nchannel c1 Dev3\n", plugin, devices, st);
     }},
    {"saved task", [](auto& s, auto& plugin, auto& devices,
                      auto& st) { s.selectForTaskOrChannels("Tsk", kUrl, plugin, devices, st); }},
};

TEST_F(SelectorTest, ListsArriveOneByOneOrAsOneArray)
{
    addLab();
    addLab(kLocal);
    const std::string suggested = "{\"type\":\"usage\",\"usage\":\"kUsageTypeSuggestedDevices\","
                                  "\"value\":[\"Dev1\",\"Dev2\",\"Dev3\"],\"value_type\":\"string\"}";
    const DeviceSet expected[] = {{"Dev1", "Dev3"}, {"Dev1", "Dev2"}};
    for (const int32_t form : {kStandinAppendEach, kStandinAppendArray}) {
        SCOPED_TRACE(form);
        standin().setAppendForm(form);
        for (size_t i = 0; i < std::size(kListCases); ++i) {
            SCOPED_TRACE(kListCases[i].name);
            zuerr::Status status;
            std::string plugin;
            DeviceSet devices;
            kListCases[i].select(selector(), plugin, devices, status);
            EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
            EXPECT_EQ(devices, expected[i]);
            EXPECT_EQ(plugin, kAlpha);
        }
        zuerr::Status unknown;
        std::string plugin;
        selector().selectForDevices({"Ghost"}, kUrl, plugin, unknown);
        EXPECT_EQ(withoutLine(testsupport::textOf(unknown)),
                  reportWithItems("nZUMSTS::kErrorInvalidDeviceID",
                                  stringUsage("kUsageTypeDeviceSpecified", "Ghost") + "," + suggested));
    }
}

// A storage at fault hands n items from a null array: the adapter over the selector's vector
// refuses them in its own name, and everything is given back.
TEST_F(SelectorTest, ANullArrayFromTheStorageIsAnInvalidParameterOfTheAdapter)
{
    addLab();
    addLab(kLocal);
    const std::string report = "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":"
                               "\"zuferry/cpp/ItemAdderAdapter\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
    for (const int32_t form : {kStandinAppendNullArray, kStandinAppendNullValues}) {
        SCOPED_TRACE(form);
        standin().setAppendForm(form);
        for (const ListCase& c : kListCases) {
            if (form == kStandinAppendNullValues && std::string(c.name) != "saved task") continue;
            SCOPED_TRACE(c.name);
            zuerr::Status status;
            std::string plugin;
            DeviceSet devices;
            c.select(selector(), plugin, devices, status);
            EXPECT_EQ(status.code, -52005);
            EXPECT_EQ(withoutLine(testsupport::textOf(status)), report);
            EXPECT_TRUE(devices.empty());
            expectNothingOpen();
        }
    }
    // The suggestions are the storage's own affair: without them the unknown device is still named.
    standin().setAppendForm(kStandinAppendNullArray);
    zuerr::Status unknown;
    std::string plugin;
    selector().selectForDevices({"Ghost"}, kUrl, plugin, unknown);
    EXPECT_EQ(withoutLine(testsupport::textOf(unknown)),
              reportWithItems("nZUMSTS::kErrorInvalidDeviceID", stringUsage("kUsageTypeDeviceSpecified", "Ghost")));
}

TEST_F(SelectorTest, EarlierErrorStopsEveryOperation)
{
    addLab();
    addLab(kLocal);
    zuerr::Status status;
    status.fail({kEarlierError, "nZUMSTS::kErrorInvalidTask"});
    const std::string before = testsupport::textOf(status);
    std::string plugin = "unchanged";
    DeviceSet devices{"Kept"};
    selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
    EXPECT_FALSE(selector().selectForTaskOrChannels("Tsk", kUrl, plugin, devices, status));
    selector().selectForTaskToCopyAndChannels("Tsk", "gch3", kUrl, plugin, devices, status);
    selector().selectForConfigString(0, "task T1\nchannel c0 Dev1\n", plugin, devices, status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(testsupport::textOf(status), before);
    EXPECT_EQ(plugin, "unchanged");
    EXPECT_EQ(devices, DeviceSet{"Kept"});
    EXPECT_TRUE(standin().calls().empty());
}

} // namespace
