// Logging a task's data to a file through the exports: what reaches the plug-in (the path
// converted and trimmed, the group name trimmed and left in the host's code page, the values as
// they came), the errors of tasks that cannot log, and the call log of each export.

#include "callLogView.h"
#include "taskExports.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::CallLogView;

// The three codes are refusals the tests expect from the library itself. The failure set on the
// plug-in uses a different code, -200279, so a result shows which side produced it.
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kNoChannels = -200478;
constexpr int32_t kFeatureUnsupported = -52002;
// Passed where a test needs a number that belongs to no task. The exports must answer it with
// kInvalidTask before they reach the plug-in.
constexpr uint64_t kUnknownTask = 0xDEAD0;
// An enumerated parameter is logged as 8 bytes: the number of its enumeration first, then the
// value at offset 4. These two numbers are what the first half must hold.
constexpr int32_t kLoggingModeEnumeration = 11973;
constexpr int32_t kLoggingOperationEnumeration = 11975;

using FileLoggingTest = testsupport::TaskExportTest;

// One call of each export on the task, with the host's error text handle.
struct Export {
    const char* name;
    // The task is a parameter, not a capture, so that one row can be run against an unknown, an
    // empty and a working task.
    std::function<int32_t(uint64_t, OtString)> call;
};

TEST_F(FileLoggingTest, EachExportReachesItsEntryWithTrimmedTextsAndItsValuesUnchanged)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        // The call is stored and not run here, because the plug-in's list has to be reset just
        // before each row makes its call.
        std::function<int32_t()> call;
        std::string line;
    };
    const Case cases[] = {
        {"configure",
         [&] {
             // Tab, line feed, vertical tab, form feed and carriage return are trimmed along with
             // spaces, but only at the ends: the space inside "group 1" stays.
             return KexConfigureLogging(task, text(" \tC:\\logs\\run.tdms\r\n"), 2, text("\vgroup 1 \f"), 3, nullptr);
         },
         "configureLogging(task1,\"C:\\logs\\run.tdms\",2,\"group 1\",3)"},
        {"configure with values out of range",
         [&] { return KexConfigureLogging(task, text(""), -1, text(" "), 77, nullptr); },
         "configureLogging(task1,\"\",4294967295,\"\",77)"},
        {"new file at a path", [&] { return KexStartNewFile1620(task, text("  D:\\next.tdms \n"), nullptr); },
         "startNewFile(task1,\"D:\\next.tdms\")"},
        {"new file at no path", [&] { return KexStartNewFile1620(task, nullptr, nullptr); },
         "startNewFile(task1,\"\")"},
        {"new file", [&] { return KexStartNewFile(task, nullptr); }, "setReadAttributeBool(task1,[],12266,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison below is with the whole list of calls, so a line left from the row before
        // would fail this one. An unexpected extra call by the export fails it as well.
        plugin().reset();
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});
    }
}

TEST_F(FileLoggingTest, ThePathIsConvertedToUtf8AndTheGroupNameKeepsTheHostsBytes)
{
    // The bytes below are characters of code page 1252. Under another code page \xE9 can stand for
    // something else, and the expected UTF-8 would be wrong.
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    const uint64_t task = createTask();
    // The same kind of byte goes two ways in one call: \xE9 in the path becomes the two bytes C3
    // A9, while \xFC\xDF in the group name arrives unchanged.
    EXPECT_EQ(KexConfigureLogging(task, text("caf\xE9.tdms"), 0, text("Gr\xFC\xDF"), 0, nullptr), 0);
    EXPECT_EQ(KexStartNewFile1620(task, text("\xE9t\xE9.tdms"), nullptr), 0);
    // A hex escape swallows any hex digits that follow it. Here each one is followed by a
    // backslash, a dot, a "t" or the end of the text, so keep that in mind when changing these
    // names.
    EXPECT_EQ(plugin().calls(),
              (std::vector<std::string>{"configureLogging(task1,\"caf\xC3\xA9.tdms\",0,\"Gr\xFC\xDF\",0)",
                                        "startNewFile(task1,\"\xC3\xA9t\xC3\xA9.tdms\")"}));
}

TEST_F(FileLoggingTest, ATaskThatCannotLogReportsWhyWithTheText)
{
    const uint64_t task = createTask();
    // Created without channels, so it is a valid task with no plug-in task behind it.
    const uint64_t empty = createTask("", "");
    const Export exports[] = {
        {"KexConfigureLogging",
         [&](uint64_t t, OtString errorInfo) {
             return KexConfigureLogging(t, text("a.tdms"), 1, text("g"), 1, errorInfo);
         }},
        {"KexStartNewFile1620",
         [&](uint64_t t, OtString errorInfo) { return KexStartNewFile1620(t, text("a"), errorInfo); }},
        {"KexStartNewFile", [&](uint64_t t, OtString errorInfo) { return KexStartNewFile(t, errorInfo); }},
    };
    // This array and emptyCodes run parallel to exports by index. The loop is bounded by exports
    // alone, so a new export needs a row in all three.
    const char* entries[] = {"configureLogging", "startNewFile", "setReadAttributeBool"};
    // Without a plug-in task the plain operations are unsupported, the attribute has no channels.
    const int32_t emptyCodes[] = {kFeatureUnsupported, kFeatureUnsupported, kNoChannels};
    for (size_t i = 0; i < std::size(exports); ++i) {
        SCOPED_TRACE(exports[i].name);
        plugin().reset();
        // Only the entry that this export ends in is made to fail. If the export called a
        // different entry, the task would not return -200279.
        plugin().fail(entries[i], -200279);
        const std::pair<uint64_t, int32_t> cases[] = {
            {kUnknownTask, kInvalidTask}, {empty, emptyCodes[i]}, {task, -200279}};
        for (const auto& [target, code] : cases) {
            // A new handle for each case, so that text left by the case before cannot satisfy the
            // check.
            OtString errorInfo = text("");
            EXPECT_EQ(exports[i].call(target, errorInfo), code);
            EXPECT_TRUE(holdsErrorText(errorInfo));
        }
        // Three calls were made, but the unknown and the empty task must be refused inside the
        // library, which leaves one line.
        EXPECT_EQ(plugin().calls().size(), 1u) << "only the task with a plug-in task reaches the plug-in";
    }
}

TEST_F(FileLoggingTest, TheModeAndOperationAreRecordedWithTheirEnumerations)
{
    CallLogView::offer();
    const uint64_t task = createTask("logTask");
    EXPECT_EQ(KexConfigureLogging(task, text(" a.tdms"), 2, text("grp"), 5, nullptr), 0);
    const auto records = CallLogView::lastCall();
    // The fifth column is the length in bytes: 7 for "logTask" and for " a.tdms", 3 for "grp", 8
    // for an enumerated value, 0 for the null error text. The index starts again at 0 with the
    // returns, and each end record carries the count of the records before it, here 5 and 2.
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 7, 79},
                                     {kKivParam, 1, "filePath", 1, 7, 79},
                                     {kKivParam, 2, "loggingMode", 4, 8, 103},
                                     {kKivParam, 3, "groupName", 1, 3, 79},
                                     {kKivParam, 4, "operation", 4, 8, 103},
                                     {kKivEndParams, 5, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::lastApiName(), "KexConfigureLogging");
    // The log keeps the path as the host passed it, with the leading space. Trimming shows only in
    // what the plug-in receives.
    EXPECT_EQ(CallLogView::text(records[1]), " a.tdms");
    EXPECT_EQ(CallLogView::value<int32_t>(records[2]), kLoggingModeEnumeration);
    EXPECT_EQ(CallLogView::value<int32_t>(records[2], 4), 2);
    EXPECT_EQ(CallLogView::text(records[3]), "grp");
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kLoggingOperationEnumeration);
    EXPECT_EQ(CallLogView::value<int32_t>(records[4], 4), 5);
}

TEST_F(FileLoggingTest, BothNewFileExportsAreRecordedUnderOneName)
{
    CallLogView::offer();
    const uint64_t task = createTask("logTask");
    EXPECT_EQ(KexStartNewFile1620(task, text("b.tdms"), nullptr), 0);
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 7, 79},
                                     {kKivParam, 1, "filePath", 1, 6, 79},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    // The name has no 1620 suffix although that export was called. Only the filePath record tells
    // the two calls apart.
    EXPECT_EQ(CallLogView::lastApiName(), "KexStartNewFile");

    EXPECT_EQ(KexStartNewFile(task, nullptr), 0);
    records = CallLogView::lastCall();
    // With no filePath record, the end of the parameters moves from index 2 to index 1.
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 7, 79},
                                     {kKivEndParams, 1, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::lastApiName(), "KexStartNewFile");
}

} // namespace
