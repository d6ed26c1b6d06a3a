// Saving through the exports: what reaches the plug-in, the configuration text that comes back to
// the host, the storage's answers about persisted items (also when the library cannot start),
// and what the call log holds.

#include "callLogView.h"
#include "machineKeys.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kHandleNotSized = -50352;
constexpr int32_t kStartUpFailed = -52006; // the shared directory cannot be read
constexpr int32_t kPluginError = -200301;
constexpr int32_t kPluginWarning = 200010;
constexpr int32_t kStorageError = -200220;
constexpr int32_t kStorageWarning = 200011;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";

// One call of an export on the task given, with the error handle given.
struct SaveCall {
    const char* name;
    std::function<int32_t(uint64_t, OtString)> call;
};

class SavingTest : public testsupport::TaskExportTest {
protected:
    // The plug-in's lines with the addresses of string interfaces shown as "@".
    std::vector<std::string> pluginLines()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }

    SaveCall toString(OtString configuration, const uint32_t* instance = nullptr)
    {
        return {"KexSaveTaskToString", [=, this](uint64_t t, OtString e) {
                    return KexSaveTaskToString(instance, t, text(" [Task] "), 7, configuration, e);
                }};
    }
    SaveCall toIniString(OtString configuration)
    {
        return {"KexSaveTaskToIniString", [=, this](uint64_t t, OtString e) {
                    return KexSaveTaskToIniString(nullptr, t, text("ini"), configuration, e);
                }};
    }
    // The four saves into the storage, each with plain arguments.
    std::vector<SaveCall> storageSaves()
    {
        return {
            {"KexSaveTaskConfig", [this](uint64_t t, OtString e) { return KexSaveTaskConfig(t, text("s"), 0, 1, e); }},
            {"KexSaveChannelConfig",
             [this](uint64_t t, OtString e) { return KexSaveChannelConfig(t, text("ch1"), text("s"), 0, 1, e); }},
            {"KexSaveTask",
             [this](uint64_t t, OtString e) { return KexSaveTask(t, text("s"), text("a"), 1, 1, 1, 0, e); }},
            {"KexSaveChannel",
             [this](uint64_t t, OtString e) {
                 return KexSaveChannel(t, text("ch1"), text("s"), text("a"), 1, 1, 1, 0, e);
             }},
        };
    }
};

TEST_F(SavingTest, EachSaveReachesItsEntryWithTrimmedNamesAndFlagsAsBooleans)
{
    const uint64_t task = createTask();
    const struct {
        SaveCall export_;
        std::string line;
    } cases[] = {
        {{"KexSaveTaskConfig",
          [&](uint64_t t, OtString e) { return KexSaveTaskConfig(t, text(" \tsaved\r\n"), 1, 1, e); }},
         "saveTask(task1,\"saved\",\"\",1,1,1,0)"},
        // The flag that is only recorded makes no difference.
        {{"KexSaveTaskConfig", [&](uint64_t t, OtString e) { return KexSaveTaskConfig(t, text("saved"), 0, 0, e); }},
         "saveTask(task1,\"saved\",\"\",0,1,1,0)"},
        {{"KexSaveChannelConfig",
          [&](uint64_t t, OtString e) { return KexSaveChannelConfig(t, text(" ch1 "), text(" kept\v"), 1, -7, e); }},
         "saveChannel(task1,\"ch1\",\"kept\",\"\",1,1,1,0)"},
        {{"KexSaveTask",
          [&](uint64_t t, OtString e) { return KexSaveTask(t, text("  saved "), text(" Ann "), 2, 0, 1, 0, e); }},
         "saveTask(task1,\"saved\",\" Ann \",1,0,1,0)"},
        {{"KexSaveTask",
          [&](uint64_t t, OtString e) { return KexSaveTask(t, text("caf\xE9"), nullptr, 0, -1, 0, 9, e); }},
         "saveTask(task1,\"caf\xC3\xA9\",\"\",0,1,0,1)"},
        {{"KexSaveChannel",
          [&](uint64_t t, OtString e) {
              return KexSaveChannel(t, text("ch1"), text("s"), text("\xE9t\xE9"), 1, 0, 0, 1, e);
          }},
         "saveChannel(task1,\"ch1\",\"s\",\"\xC3\xA9t\xC3\xA9\",1,0,0,1)"},
        {{"KexSaveChannel",
          [&](uint64_t t, OtString e) { return KexSaveChannel(t, nullptr, text(""), text(""), 0, 1, 1, 0, e); }},
         "saveChannel(task1,\"\",\"\",\"\",0,1,1,0)"},
        {toString(text("")), "saveTaskToString(task1,\"\",\"[Task]\",7,@)"},
        {toIniString(text("")), "saveTaskToString(task1,\"\",\"ini\",0,@)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.export_.name + (" -> " + c.line));
        plugin().reset();
        OtString errorInfo = text("untouched");
        EXPECT_EQ(c.export_.call(task, errorInfo), 0);
        EXPECT_EQ(pluginLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(SavingTest, AnUnknownTaskIsReportedWithoutCallingThePluginOrTouchingTheOutput)
{
    createTask();
    OtString configuration = text("previous");
    std::vector<SaveCall> calls = storageSaves();
    calls.push_back(toString(configuration));
    calls.push_back(toIniString(configuration));
    for (const SaveCall& c : calls) {
        SCOPED_TRACE(c.name);
        sibling().reset();
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(kUnknownTask, errorInfo), kInvalidTask);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(sibling().calls(), std::vector<std::string>{});
        EXPECT_EQ(textOf(configuration), "previous");
    }
}

TEST_F(SavingTest, ThePluginsErrorReachesTheHostAndItsWarningComesBackWithoutText)
{
    const uint64_t task = createTask();
    for (const int32_t code : {kPluginError, kPluginWarning}) {
        for (const SaveCall& c : storageSaves()) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(code));
            plugin().reset();
            plugin().fail("saveTask", code);
            plugin().fail("saveChannel", code);
            OtString errorInfo = text("untouched");
            EXPECT_EQ(c.call(task, errorInfo), code);
            if (code < 0) {
                EXPECT_TRUE(holdsErrorText(errorInfo));
            } else {
                EXPECT_EQ(textOf(errorInfo), "untouched");
            }
        }
    }
}

TEST_F(SavingTest, TheConfigurationTextReachesTheHostInItsCodePage)
{
    const uint64_t task = createTask();
    plugin().setText("saveTaskToString", "[Task]\r\nname=caf\xC3\xA9");
    const OtString outputs[] = {text("a longer previous text"), text("a longer previous text")};
    const SaveCall saves[] = {toString(outputs[0]), toIniString(outputs[1])};
    for (size_t i = 0; i < std::size(saves); ++i) {
        SCOPED_TRACE(saves[i].name);
        EXPECT_EQ(saves[i].call(task, text("")), 0);
        EXPECT_EQ(textOf(outputs[i]), "[Task]\r\nname=caf\xE9");
    }
    // Nowhere to write to: the save still runs.
    plugin().reset();
    EXPECT_EQ(toString(nullptr).call(task, nullptr), 0);
    EXPECT_EQ(plugin().callsTo("saveTaskToString").size(), 1u);
}

TEST_F(SavingTest, AnEmptyConfigurationTextEmptiesTheHostsString)
{
    const uint64_t task = createTask();
    OtString configuration = text("previous");
    EXPECT_EQ(toString(configuration).call(task, text("")), 0);
    EXPECT_EQ(textOf(configuration), "");
}

TEST_F(SavingTest, AFailedSaveToTextLeavesTheHostsStringAsItWas)
{
    const uint64_t task = createTask();
    // The plug-in writes its text and then fails: the text must not reach the host.
    plugin().setText("saveTaskToString", "half a configuration");
    plugin().fail("saveTaskToString", kPluginError);
    OtString configuration = text("previous");
    OtString errorInfo = text("");
    EXPECT_EQ(toString(configuration).call(task, errorInfo), kPluginError);
    EXPECT_EQ(textOf(configuration), "previous");
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

TEST_F(SavingTest, AStringTheHostCannotResizeIsReported)
{
    const uint64_t task = createTask();
    plugin().setText("saveTaskToString", "a configuration longer than the string");
    OtString configuration = text("short");
    OtString errorInfo = text("");
    host_.failResizes(1);
    EXPECT_EQ(toString(configuration).call(task, errorInfo), kHandleNotSized);
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

TEST_F(SavingTest, TheSaveToTextGoesToTheStorageLocationOfTheApplicationAtTheAddress)
{
    const uint64_t task = createTask();
    // Read on every call, so setting it now changes only the saves.
    host_.setConfigSetting(kOfflineStorage, "offline place");
    const uint32_t instance = 5;
    EXPECT_EQ(toString(text(""), &instance).call(task, nullptr), 0);
    EXPECT_EQ(host_.lastConfigInstance(), 5u);
    EXPECT_EQ(toString(text(""), nullptr).call(task, nullptr), 0);
    EXPECT_EQ(host_.lastConfigInstance(), 0u);
    EXPECT_EQ(pluginLines(), (std::vector<std::string>{"saveTaskToString(task1,\"offline place\",\"[Task]\",7,@)",
                                                       "saveTaskToString(task1,\"offline place\",\"[Task]\",7,@)"}));
}

TEST_F(SavingTest, TheStorageSavesRecordTheirOwnParametersAndTheStringSavesRecordNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask("saver");
    constexpr int32_t k32 = 4; // the booleans are 32-bit
    const ExpectedRecord taskName{kKivParam, 0, "taskName", 1, 5, 79};
    const struct {
        SaveCall export_;
        std::vector<ExpectedRecord> params;
    } cases[] = {
        {{"KexSaveTaskConfig", [&](uint64_t t, OtString e) { return KexSaveTaskConfig(t, text("as"), 1, 0, e); }},
         {taskName,
          {kKivParam, 1, "saveAs", 1, 2, 79},
          {kKivParam, 2, "saveGlobalChannels", k32, 4, 21},
          {kKivParam, 3, "overwriteMode", k32, 4, 21},
          {kKivEndParams, 4, "", 0, 0, 0}}},
        {{"KexSaveChannelConfig",
          [&](uint64_t t, OtString e) { return KexSaveChannelConfig(t, text("ch1"), text("as"), 1, 0, e); }},
         {taskName,
          {kKivParam, 1, "channel", 1, 3, 79},
          {kKivParam, 2, "saveAs", 1, 2, 79},
          {kKivParam, 3, "saveAsLocalChannel", k32, 4, 21},
          {kKivParam, 4, "overwriteMode", k32, 4, 21},
          {kKivEndParams, 5, "", 0, 0, 0}}},
        {{"KexSaveTask",
          [&](uint64_t t, OtString e) { return KexSaveTask(t, text("as"), text("Ann"), 1, 0, 1, 0, e); }},
         {taskName,
          {kKivParam, 1, "saveAs", 1, 2, 79},
          {kKivParam, 2, "author", 1, 3, 79},
          {kKivParam, 3, "overwriteMode", k32, 4, 21},
          {kKivParam, 4, "allowInteractiveEditing", k32, 4, 21},
          {kKivParam, 5, "allowInteractiveDeletion", k32, 4, 21},
          {kKivParam, 6, "isSavedFromAPI", k32, 4, 21},
          {kKivEndParams, 7, "", 0, 0, 0}}},
        {{"KexSaveChannel",
          [&](uint64_t t, OtString e) {
              return KexSaveChannel(t, text("ch1"), text("as"), text("Ann"), 1, 0, 1, 0, e);
          }},
         {taskName,
          {kKivParam, 1, "channel", 1, 3, 79},
          {kKivParam, 2, "saveAs", 1, 2, 79},
          {kKivParam, 3, "author", 1, 3, 79},
          {kKivParam, 4, "overwriteMode", k32, 4, 21},
          {kKivParam, 5, "allowInteractiveEditing", k32, 4, 21},
          {kKivParam, 6, "allowInteractiveDeletion", k32, 4, 21},
          {kKivParam, 7, "isSavedFromAPI", k32, 4, 21},
          {kKivEndParams, 8, "", 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.export_.name);
        EXPECT_EQ(c.export_.call(task, nullptr), 0);
        EXPECT_EQ(CallLogView::lastApiName(), c.export_.name);
        std::vector<ExpectedRecord> expected = c.params;
        expected.push_back({kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79});
        expected.push_back({kKivFunctionReturn, 1, "", 4, 4, 23});
        expected.push_back({kKivEndReturns, 2, "", 0, 0, 0});
        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, expected);
        if (records.size() < 3) continue;
        EXPECT_EQ(CallLogView::text(records[0]), "saver");
        // The third record of the short saves is the flag that is only recorded.
        if (c.params.size() == 5) {
            EXPECT_EQ(CallLogView::value<int32_t>(records[2]), 1);
        }
    }

    storage_.addChannelBlob("globalChan");
    const int32_t requests = CallLogView::cookieRequests();
    uint32_t present = 0;
    EXPECT_EQ(toString(text("")).call(task, nullptr), 0);
    EXPECT_EQ(toIniString(text("")).call(task, nullptr), 0);
    EXPECT_EQ(KexPersistedChannelBLObPresent(text("globalChan"), &present, nullptr), 0);
    EXPECT_EQ(KexPersistedTaskAssistantBLObPresent(text("globalChan"), &present, nullptr), 0);
    EXPECT_EQ(CallLogView::cookieRequests(), requests);
}

// ---- The storage's answers -------------------------------------------------------------------

using BlobQuery = int32_t (*)(OtString, uint32_t*, OtString);

struct BlobCase {
    const char* name;
    BlobQuery query;
    const char* entry; // the storage's entry
};

const BlobCase kBlobQueries[] = {
    {"KexPersistedChannelBLObPresent", &KexPersistedChannelBLObPresent, "persistedChannelBlobPresent"},
    {"KexPersistedTaskAssistantBLObPresent", &KexPersistedTaskAssistantBLObPresent,
     "persistedTaskAssistantBlobPresent"},
};

class BlobQueryTest : public testsupport::TaskExportTest {
protected:
    std::string call(const char* entry, const char* name) { return std::string(entry) + "(\"" + name + "\")"; }
};

TEST_F(BlobQueryTest, EachQueryAsksItsEntryWithTheTrimmedName)
{
    for (const BlobCase& q : kBlobQueries) {
        SCOPED_TRACE(q.name);
        storage_.reset();
        storage_.addChannelBlob("held");
        storage_.addTaskAssistantBlob("held");
        uint32_t present = 7;
        OtString errorInfo = text("untouched");
        EXPECT_EQ(q.query(text(" held\t"), &present, errorInfo), 0);
        EXPECT_EQ(present, 1u);
        EXPECT_EQ(q.query(text("other"), &present, errorInfo), 0);
        EXPECT_EQ(present, 0u);
        // Blanks only: the empty name; no place for the answer: asked all the same.
        EXPECT_EQ(q.query(text(" \r\n"), nullptr, errorInfo), 0);
        EXPECT_EQ(storage_.calls(),
                  (std::vector<std::string>{call(q.entry, "held"), call(q.entry, "other"), call(q.entry, "")}));
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(BlobQueryTest, TheStoragesErrorIsReportedWithAnswer0AndItsWarningReturned)
{
    for (const BlobCase& q : kBlobQueries) {
        storage_.addChannelBlob("held");
        storage_.addTaskAssistantBlob("held");
        for (const int32_t code : {kStorageError, kStorageWarning}) {
            SCOPED_TRACE(std::string(q.name) + " " + std::to_string(code));
            storage_.fail(q.entry, code);
            uint32_t present = 7;
            OtString errorInfo = text("untouched");
            EXPECT_EQ(q.query(text("held"), &present, errorInfo), code);
            EXPECT_EQ(present, code < 0 ? 0u : 1u);
            EXPECT_EQ(holdsErrorText(errorInfo), code < 0);
            // Without a place for the answer the status is the same.
            EXPECT_EQ(q.query(text("held"), nullptr, nullptr), code);
        }
        storage_.reset();
    }
}

TEST_F(BlobQueryTest, AFailedStartUpAnswers0WithItsErrorAndTheNextCallStartsAgain)
{
    storage_.addChannelBlob("held");
    storage_.addTaskAssistantBlob("held");
    testsupport::MachineKeysReplaced hidden;
    for (const BlobCase& q : kBlobQueries) {
        SCOPED_TRACE(q.name);
        uint32_t present = 7;
        OtString errorInfo = text("");
        EXPECT_EQ(q.query(text("held"), &present, errorInfo), kStartUpFailed);
        EXPECT_EQ(present, 0u);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(q.query(text("held"), nullptr, nullptr), kStartUpFailed);
    }
    EXPECT_TRUE(storage_.calls().empty());

    hidden.restore();
    for (const BlobCase& q : kBlobQueries) {
        SCOPED_TRACE(q.name);
        uint32_t present = 7;
        EXPECT_EQ(q.query(text("held"), &present, nullptr), 0);
        EXPECT_EQ(present, 1u);
    }
}

} // namespace
