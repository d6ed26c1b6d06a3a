// The plug-in selector's dealings with the stand-in storage: the order in which it gives back what
// it opened, the storage errors that stand with everything given back, the lists the storage
// hands over one by one or as one array, and the earlier error that stops every operation.

#include "selectorRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace testsupport::selectorrig;
using testsupport::withoutLine;
using zumivraRedir::DeviceSet;

// The last test puts this error in the status before the first call. It comes with the constant
// nZUMSTS::kErrorInvalidTask, so the report has text that can be compared before and after.
constexpr int32_t kEarlierError = -200088;

// Scopes end in the reverse order of their opening; the stand-in refuses any other.
TEST_F(SelectorTest, GivesBackInReverseOrder)
{
    // Only the local configuration is filled, because the devices that a configuration text names
    // are looked up there.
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
    // The joined list is only a filter: entriesAmong keeps the recorded calls that it names, in
    // the order they were made, so the order inside the list does not matter.
    std::vector<std::string> both = opening;
    both.insert(both.end(), closing.begin(), closing.end());
    // Two channels give two channel specifications, both destroyed before the local session opens.
    // That session and its read operation are opened while the three scopes on the text are still
    // open, so they have to end first: endReadOperation and releaseSession for the local
    // configuration, then the specification read, the read operation and the session of the text.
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
    // Picks the selector call to make. The value remote also occurs: it selects for a device like
    // devices does, but under the URL that has a secondary one.
    const char* operation; // devices, task, copy, config
};

// Each row makes one storage entry fail during one selection, then checks that the storage's code
// comes out as it was and that whatever was open at that moment has been closed.
TEST_F(SelectorTest, StorageErrorsStandAndEverythingIsGivenBack)
{
    addLab();
    addLab(kLocal);
    standin().addClass("remote", "AlphaClass", kAlpha, 0);
    standin().addDevice("remote", "Dev1", "AlphaClass", 0);
    // With a secondary URL the session is opened by getSessionWithSecondaryUrl instead of
    // getSession, so the row for that entry needs a configuration of its own.
    standin().setSecondaryUrl("remote", "remote-mirror");
    // An entry appears again under another operation where that operation reaches it by its own
    // path. In the rows for getChannelSpecificationByTaskAndChan the storage error has to stand;
    // it must not be taken for a channel that the task lacks, which would lead on to the lookup by
    // name.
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
        // The status has to be new for each row, since an error already in it stops the selection
        // before it reaches the storage.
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
        // Code 0 takes the failure away again. All rows use the same error code, so a failure left
        // in place could satisfy a later row that had not come as far as its own entry.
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
    // One signature for both kinds of selection lets the tests loop over them; the bool that
    // selectForTaskOrChannels returns is dropped here.
    std::function<void(zumivraRedir::IPluginSelector&, std::string&, DeviceSet&, zuerr::Status&)> select;
};

// The order matters, as the next test pairs the rows by index with its expected sets, and the name
// "saved task" is compared as text in the test after it. Change either together with those tests.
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
    // The suggestions hold every device of the configuration, so this list shows that three items
    // arrive complete and in order in either form.
    const std::string suggested = "{\"type\":\"usage\",\"usage\":\"kUsageTypeSuggestedDevices\","
                                  "\"value\":[\"Dev1\",\"Dev2\",\"Dev3\"],\"value_type\":\"string\"}";
    // Entry 0 belongs to the configuration text, with c0 on Dev1 and c1 on Dev3. Entry 1 belongs
    // to the saved task, with ch0 on Dev1 and gch on Dev2.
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
        // The third list is read only on the way to an error: when Ghost is not found, the
        // configured devices are fetched for the report.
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
    // The file and component show that the adapter raised the error and not the storage. The line
    // is 0 because withoutLine takes the real one out of the comparison.
    const std::string report = "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":"
                               "\"zuferry/cpp/ItemAdderAdapter\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
    for (const int32_t form : {kStandinAppendNullArray, kStandinAppendNullValues}) {
        SCOPED_TRACE(form);
        standin().setAppendForm(form);
        for (const ListCase& c : kListCases) {
            // Only the channel list of a saved task carries values beside its texts. The objects
            // of a configuration text come as identifiers alone, so there is no array of values
            // that could be null.
            if (form == kStandinAppendNullValues && std::string(c.name) != "saved task") continue;
            SCOPED_TRACE(c.name);
            zuerr::Status status;
            std::string plugin;
            DeviceSet devices;
            c.select(selector(), plugin, devices, status);
            EXPECT_EQ(status.code, -52005);
            EXPECT_EQ(withoutLine(testsupport::textOf(status)), report);
            // The list fails before a device has been read from any of its items, so the set stays
            // as it was passed in.
            EXPECT_TRUE(devices.empty());
            expectNothingOpen();
        }
    }
    // The suggestions are the storage's own affair: without them the unknown device is still named.
    standin().setAppendForm(kStandinAppendNullArray);
    zuerr::Status unknown;
    std::string plugin;
    // Fetching the suggestions fails here, but that error does not replace the one being reported:
    // the invalid device stays the error, and the report has one item instead of two.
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
    // The plug-in and the set start with contents, so that a selection which clears its outputs
    // before it looks at the status would be noticed.
    std::string plugin = "unchanged";
    DeviceSet devices{"Kept"};
    selector().selectForDevices({"Dev1"}, kUrl, plugin, status);
    // Tsk is a saved task and would give true with a clean status; with an earlier error the
    // answer is false.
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
