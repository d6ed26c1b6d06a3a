// The plug-in selector against the stand-in storage library: which devices a task, a list of
// channels, a task to copy or a configuration text uses, which plug-in serves them, and what is
// reported when they cannot be found or do not agree.

#include "selectorRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace testsupport::selectorrig;
using testsupport::withoutLine;
using zumivraRedir::DeviceSet;

// The name expected in place of the class's own plug-in when a device has its debug flag set.
constexpr const char* kDebugSession = "zumivraDebug";

// All conflicts share this one report. It names neither the devices nor the plug-ins, so the rows
// below can differ in which device disagrees and still expect the same text.
const std::string kConflictReport =
    reportWithItems("zuapalerr_featureUnsupported",
                    "{\"type\":\"comment\",\"comment\":\"Channel expansion across plugins not supported yet\"}");

// Compares the whole recorded line, arguments included, so it suits calls without handles. Calls
// that take a handle need calledEndingWith.
bool called(const std::vector<std::string>& calls, const std::string& line)
{
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// A call of the entry whose arguments end with these (the handles before them vary).
bool calledEndingWith(const std::vector<std::string>& calls, const std::string& entry, const std::string& tail)
{
    // The opening bracket ends the entry's name; without it getSession would also match
    // getSessionWithSecondaryUrl.
    const std::string head = entry + "(";
    // The closing bracket ties the tail to the last arguments. The quotes in the tail matter too:
    // "gch" in quotes does not match a call that ends in "gch3".
    const std::string end = tail + ")";
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.starts_with(head) && call.ends_with(end); });
}

// --- One plug-in for the whole set ---------------------------------------------------------------

enum class Kind { alpha, otherAlpha, alphaFlagFalse, alphaUpper, beta, bare, debug };

struct ChoiceCase {
    const char* name;
    std::vector<Kind> devices; // Dev1, Dev2, ... in the set's order
    const char* plugin;        // expected when there is no error
    // Either 0 or the code of a conflict, -52002. With 0 the plug-in is compared, otherwise the
    // report.
    int32_t code;
};

// Adds the class along with the device, so a row may use the same class twice, as {bare, alpha,
// bare} does; the repeated addition carries the same data.
void addDeviceOfKind(const testsupport::StorageStandin& standin, const std::string& name, Kind kind)
{
    struct Row {
        Kind kind;
        const char* className;
        const char* plugin;
        int32_t debugFlag;
    };
    // The kinds differ in one respect at a time: otherAlpha has another class but the same
    // plug-in, debug has the class of alpha and only the flag set, and bare has a class whose
    // plug-in name is empty.
    static const Row kRows[] = {
        {Kind::alpha, "AlphaClass", kAlpha, kStandinDebugFlagAbsent},
        {Kind::otherAlpha, "OtherAlphaClass", kAlpha, kStandinDebugFlagAbsent},
        {Kind::alphaFlagFalse, "AlphaClass", kAlpha, 0},
        {Kind::alphaUpper, "UpperClass", "ZumivraAlpha", kStandinDebugFlagAbsent},
        {Kind::beta, "BetaClass", kBeta, kStandinDebugFlagAbsent},
        {Kind::bare, "BareClass", "", kStandinDebugFlagAbsent},
        {Kind::debug, "AlphaClass", kAlpha, 1},
    };
    // The result is dereferenced without a check for the end, so every Kind needs a row in the
    // table.
    const Row& row = *std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.kind == kind; });
    standin.addClass(kUrl, row.className, row.plugin, 0);
    standin.addDevice(kUrl, name.c_str(), row.className, row.debugFlag);
}

TEST_F(SelectorTest, ChoosesOnePluginForTheWholeSet)
{
    using enum Kind;
    // The conflict rows move the odd device through the set, because it has to be found in any
    // place. A bare device neither decides nor conflicts: {bare, alpha, bare} gives the plug-in of
    // alpha, while {bare, beta, alpha} still fails on beta against alpha. The debug session counts
    // as a plug-in of its own, so {debug, alpha} conflicts although both devices share one class.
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
        // The rows use the same device names again for other kinds, so the configuration of the
        // row before has to go first.
        standin().reset();
        DeviceSet devices;
        for (size_t i = 0; i < c.devices.size(); ++i) {
            // The names count up from Dev1, so that the set goes through the devices in the order
            // in which the row lists them.
            const std::string name = "Dev" + std::to_string(i + 1);
            addDeviceOfKind(standin(), name, c.devices[i]);
            devices.insert(name);
        }
        zuerr::Status status;
        // Starts with a text so that the row for the class without a plug-in proves something: the
        // selector has to write the empty name, not just leave the string alone.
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

// A device without the flag is an ordinary one. The flag is asked for, its absence is passed over,
// and the choice goes on to the device's class.
TEST_F(SelectorTest, MissingDebugFlagLeavesNoTraceInTheStatus)
{
    standin().addClass(kUrl, "AlphaClass", kAlpha, 0);
    standin().addDevice(kUrl, "Dev1", "AlphaClass", kStandinDebugFlagAbsent);
    zuerr::Status status;
    std::string plugin;
    selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
    EXPECT_EQ(status.code, 0);
    // This is the text of a status that holds no report, so the code alone being 0 would not be
    // enough.
    EXPECT_EQ(testsupport::textOf(status), "{}");
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    // The flag is read first, then the class of the device, then the plug-in attribute of that
    // class. Each is asked for once for the single device.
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
    // The storage gets both URLs, the one that was asked for and the secondary one.
    EXPECT_TRUE(called(calls, "getSessionWithSecondaryUrl(\"lab\", \"lab-mirror\")"));
    // entriesAmong compares whole entry names, so the call above does not count as a getSession.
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

// The storage's plain answer that there is no such device and its error -200220 lead to the same
// report; any other code is passed on without one.
TEST_F(SelectorTest, UnknownDeviceNamesItAndSuggestsTheConfiguredOnes)
{
    const std::string specified = stringUsage("kUsageTypeDeviceSpecified", "Ghost");
    // Dev2 comes before Dev1, as the configuration holds them: the suggestions are not sorted.
    const std::string suggested = "{\"type\":\"usage\",\"usage\":\"kUsageTypeSuggestedDevices\","
                                  "\"value\":[\"Dev2\",\"Dev1\"],\"value_type\":\"string\"}";
    // With no devices configured the suggestion item is left out altogether; it does not appear
    // with an empty list.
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
        // An empty task name makes this a global channel. Its device Ghost is not added to the
        // configuration, so the channel is found and the lookup of its device is what fails.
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
        // The set is filled from the channels before the plug-in is chosen, so the device stays in
        // it even when that choice fails.
        EXPECT_EQ(devices, DeviceSet{"Ghost"});
    }
}

// --- A saved task or a list of channels ------------------------------------------------------------

TEST_F(SelectorTest, SavedTaskGivesTheDevicesOfAllItsChannels)
{
    // The saved task Tsk has the channels ch0 on Dev1 and gch on Dev2.
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    // True says that the text named a saved task; a text read as a list of channels gives false.
    EXPECT_TRUE(selector().selectForTaskOrChannels("Tsk", kUrl, plugin, devices, status));
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, (DeviceSet{"Dev1", "Dev2"}));
    EXPECT_EQ(plugin, kAlpha);
    // gch is no channel of the task itself: it is found as a global channel.
    const auto calls = standin().calls();
    // A channel is first looked up inside its task, and by name alone only if the task does not
    // have it. So ch0 is settled by the first lookup, and gch needs both.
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
    // Blanks around the names are dropped and the range is spread out, so the text stands for gch,
    // gch3 and gch4, on Dev2, Dev3 and DEV3.
    EXPECT_FALSE(selector().selectForTaskOrChannels(" gch , gch3:4", kUrl, plugin, devices, status));
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    // An assertion that ends the test, because the next line reads the last element and needs a
    // set that is not empty.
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
    // ch0 exists only inside Tsk. A list names no task, so it is looked up with an empty one and
    // is not found, although gch before it is.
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
    // Tells a text refused at once from one that is refused only after the storage was asked.
    bool callsStorage;
};

TEST_F(SelectorTest, NothingToSelectFrom)
{
    addLab();
    standin().addTask(kUrl, "Empty", "");
    // The lambdas in the table hold references to these two, so they have to outlive it. They are
    // also shared by all rows.
    std::string plugin;
    DeviceSet devices;
    // Only a text of length 0 is refused as empty, with -200429 and no storage call. Blanks or
    // commas are text, so the storage is asked before they turn out to name no channel, which
    // gives -200099. Two empty texts in the task-to-copy selection also give -200099, but without
    // asking the storage.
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
    // The devices come from both sources: ch0 and gch of the task give Dev1 and Dev2, and the
    // global channel gch3 gives Dev3.
    selector().selectForTaskToCopyAndChannels("Tsk", "gch3", kUrl, plugin, devices, status);
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    EXPECT_EQ(devices, (DeviceSet{"Dev1", "Dev2", "Dev3"}));
    EXPECT_EQ(plugin, kAlpha);
    const auto calls = standin().calls();
    // The separate channel is looked up with an empty task name, not as a channel of the task to
    // copy.
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"\", \"gch3\""));
    EXPECT_TRUE(calledEndingWith(calls, "getChannelSpecificationByTaskAndChan", "\"Tsk\", \"ch0\""));
}

TEST_F(SelectorTest, TaskToCopyThatIsNotSavedIsNamed)
{
    addLab();
    zuerr::Status status;
    std::string plugin;
    DeviceSet devices;
    // gch3 exists, but a valid channel does not make up for the missing task: the selection fails
    // and no plug-in is chosen for the rest.
    selector().selectForTaskToCopyAndChannels("Nope", "gch3", kUrl, plugin, devices, status);
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(withoutLine(testsupport::textOf(status)),
              reportWithItems("nZUMSTS::kErrorInvalidTask", stringUsage("kUsageTypeInvalidTaskName", "Nope")));
    EXPECT_TRUE(plugin.empty());
}

// --- A configuration text --------------------------------------------------------------------------

TEST_F(SelectorTest, ConfigurationTextDevicesAreServedByTheLocalConfiguration)
{
    // The default configuration stays empty, so the devices can be found only if the selector goes
    // to the local one.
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
    // The record writes each line break as a backslash and an n, hence the doubled backslashes
    // here.
    EXPECT_TRUE(called(calls, "getSessionFromConfigString(\"task T1\\nchannel c0 Dev1\\nchannel c1 Dev3\\n\", 0)"));
    // The text's own session answers for task and channels; the two lines below show that the
    // devices and their classes are then read from the local configuration.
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
    // All 24 characters of the text are in the record although the format is 3, so the number went
    // through as a format and nothing was cut off.
    EXPECT_TRUE(called(standin().calls(), "getSessionFromConfigString(\"task T1\\nchannel c0 Dev1\\n\", 3)"));
}

TEST_F(SelectorTest, ConfigurationTextNeedsExactlyOneTask)
{
    addLab(kLocal);
    // One text has a channel but no task, the other has two complete tasks. Both miss the required
    // count of one and get the same error.
    for (const char* text : {"channel c0 Dev1\n", "task T1\nchannel c0 Dev1\ntask T2\nchannel c1 Dev3\n"}) {
        SCOPED_TRACE(text);
        zuerr::Status status;
        std::string plugin;
        DeviceSet devices;
        selector().selectForConfigString(0, text, plugin, devices, status);
        EXPECT_EQ(status.code, -224514);
        EXPECT_EQ(withoutLine(testsupport::textOf(status)),
                  reportHead("nZUMESL100::kInternalErrorIllegalNumberOfTasksFoundInTaskINI") + "}");
        // The count is settled before any device is collected, so even the text with two usable
        // tasks leaves the set empty.
        EXPECT_TRUE(devices.empty());
    }
}

} // namespace
