// Signal export: the signal's terminal attribute is set through the task's own timing-attribute
// set; an id without an attribute, and an attribute that the task's plug-in refuses, are
// reported as signal errors.

#include "support/pluginStandin.h"
#include "support/reportText.h"
#include "support/taskRig.h"
#include "zuferry/cpp/CStringList.h"
#include "zumivraRedir/hardwareSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::textOf;
using testsupport::withoutLine;

// Both usage items are written as signed 32-bit values.
std::string signalReport(const char* constant, const char* usage, int32_t value)
{
    // Spells out the whole report, so that an item too many or in another order makes the
    // comparison fail. The line is given as 0, the form in which it is compared with the result of
    // withoutLine.
    return std::string("{\"error_constant\":\"") + constant +
           "\",\"file\":\"zumivraRedir/hardwareSignals\",\"line\":0,\"component\":\"zuotai_tt_mbcs\","
           "\"translator\":\"mvlator_zumivra\",\"translator_info\":{\"is_debug\":\"0\",\"version\":1,"
           "\"ordered_data\":[{\"type\":\"usage\",\"usage\":\"" +
           usage + "\",\"value\":" + std::to_string(value) + ",\"value_type\":\"int32_t\"}]}}";
}

class ExportSignal : public ::testing::Test {
protected:
    void SetUp() override { rec.reset(); }

    // Exports on a task bound to the recording plug-in; the record holds only what the export did.
    void exportOn(ITask& task, uint32_t signalID, zuerr::Status& status)
    {
        // Drops what was recorded while the task was made or by the previous round of a loop, so
        // that a comparison with the full list of calls is possible.
        rec.reset();
        task.exportSignal(signalID, &context, &terminals, &status);
    }

    testsupport::TaskRig rig;
    testsupport::PluginStandin rec{"zumivraRec"};
    // Members are built in the order of their declaration. The status and the two vectors have to
    // stand before the lists, whose constructors use them.
    zuerr::Status listStatus;
    std::vector<std::string> contextNames{"Dev1/ai0"};
    std::vector<std::string> terminalNames{"/Dev1/PFI0", "/Dev1/PFI1"};
    zuferry::CStringList context{contextNames, listStatus};
    zuferry::CStringList terminals{terminalNames, listStatus};
};

TEST_F(ExportSignal, SetsTheSignalsTerminalAttributeWithTheListsAsGiven)
{
    auto task = rig.makeTask("Dev1/ai0");
    // Pairs of a signal and the attribute that is expected in the recorded call. Comparing the
    // whole list of calls also shows that there is exactly one call per export.
    for (const auto& [signal, attribute] : {std::pair{12487u, 5731u}, {14833u, 10922u}, {12484u, 5767u}}) {
        zuerr::Status status;
        exportOn(*task, signal, status);
        EXPECT_EQ(status.code, 0) << signal;
        EXPECT_EQ(rec.calls(),
                  std::vector<std::string>{"setTimingAttributeStringVtr(task1,[\"Dev1/ai0\"]," +
                                           std::to_string(attribute) + ",[\"/Dev1/PFI0\",\"/Dev1/PFI1\"])"})
            << signal;
    }

    // An empty context is no error: the plug-in is still called and gets an empty list. exportOn
    // always passes the fixture's context, so the export is called directly here.
    const zuferry_StringList noContext{nullptr, 0};
    rec.reset();
    zuerr::Status status;
    task->exportSignal(12521, &noContext, &terminals, &status);
    EXPECT_EQ(rec.calls(),
              std::vector<std::string>{R"(setTimingAttributeStringVtr(task1,[],1367,["/Dev1/PFI0","/Dev1/PFI1"]))"});
}

TEST(ExportSignalTable, EveryExportableSignalHasItsTerminalAttribute)
{
    // The attribute numbers follow no rule that could be computed from the signals, so each pair
    // is checked by itself.
    const std::pair<uint32_t, uint32_t> rows[] = {
        {12484, 5767}, {12486, 5719}, {12487, 5731}, {12488, 5701},  {12489, 5653}, {12490, 1424}, {12491, 1412},
        {12492, 5713}, {12493, 6381}, {12494, 5911}, {12498, 5941},  {12499, 6400}, {12500, 5683}, {12501, 5641},
        {12502, 1398}, {12503, 6394}, {12511, 8599}, {12512, 8618},  {12520, 6399}, {12521, 1367}, {12536, 8814},
        {12564, 5689}, {12565, 8945}, {12566, 6398}, {14833, 10922},
    };
    for (const auto& [signal, attribute] : rows) {
        zuerr::Status status;
        EXPECT_EQ(getExportSignalAttribute(signal, status), attribute) << signal;
        EXPECT_EQ(status.code, 0) << signal;
    }
    zuerr::Status failed;
    failed.fail(zuerr::kErrorBadPointer);
    // With an error in the status even a signal that has a row gives 0, and the error stays as it
    // was.
    EXPECT_EQ(getExportSignalAttribute(12487, failed), 0u);
    EXPECT_EQ(failed.code, -50004);
}

// Named signals without an exportable terminal, a neighbour of a row, and nothing.
TEST_F(ExportSignal, SignalWithoutTerminalAttributeIsRefusedBeforeThePlugin)
{
    auto task = rig.makeTask("Dev1/ai0");
    // 12485 lies between the rows 12484 and 12486, which would expose a look-up that settles for
    // the nearest one. 0xFFFFFFFF appears in the report as -1, since the value is written as a
    // signed number.
    for (const uint32_t signal : {12530u, 14638u, 14639u, 14640u, 12485u, 0u, 0xFFFFFFFFu}) {
        zuerr::Status status;
        exportOn(*task, signal, status);
        EXPECT_EQ(status.code, -200374) << signal;
        EXPECT_EQ(withoutLine(textOf(status)), signalReport("nZUMSTS::kErrorInvalidSignalTypeExportSignal",
                                                            "kUsageTypeSignalEventType", static_cast<int32_t>(signal)))
            << signal;
        EXPECT_TRUE(rec.calls().empty()) << signal;
    }
}

TEST_F(ExportSignal, AttributeRefusedForTheTaskBecomesAnUnsupportedSignalAlone)
{
    auto task = rig.makeTask("Dev1/ai0");
    // exportOn would reset the recording plug-in after this failure has been set up, so the test
    // calls the export itself.
    rec.fail("setTimingAttributeStringVtr", -200452);
    zuerr::Status status;
    task->exportSignal(12487, &context, &terminals, &status);
    EXPECT_EQ(status.code, -200375);
    // The report names the attribute 5731 and not the signal 12487 that was asked for. It is
    // compared in full, which shows that nothing of the plug-in's own report remains in it.
    EXPECT_EQ(withoutLine(textOf(status)),
              signalReport("nZUMSTS::kErrorUnsupportedSignalTypeExportSignal", "kUsageTypeAttributeIdentifier", 5731));
}

// Only the plug-in's -200452 is translated; every other outcome of the set stands as it came.
TEST_F(ExportSignal, OtherOutcomesOfTheSetStayAsTheyAre)
{
    auto bound = rig.makeTask("Dev1/ai0");
    // The codes on both sides of -200452, the same number as a warning, and success: a comparison
    // by range or without the sign would translate one of them.
    for (const int32_t code : {-200451, -200453, 200452, 0}) {
        rec.fail("setTimingAttributeStringVtr", code);
        zuerr::Status status;
        bound->exportSignal(12491, &context, &terminals, &status);
        EXPECT_EQ(status.code, code);
        EXPECT_EQ(textOf(status), code != 0 ? R"({"standin_entry":"setTimingAttributeStringVtr"})" : "") << code;
    }

    // Made without a channel, the task has no plug-in to ask. The error for that passes through
    // untranslated as well.
    auto unbound = rig.makeTask();
    zuerr::Status status;
    unbound->exportSignal(12491, &context, &terminals, &status);
    EXPECT_EQ(status.code, -200478);
}

TEST_F(ExportSignal, IncomingErrorDoesNothing)
{
    auto task = rig.makeTask("Dev1/ai0");
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = textOf(status);
    // On a clean status this signal would be refused with -200374 and the next one would reach the
    // plug-in. With an error present neither happens, and the text of the status stays the same
    // too.
    exportOn(*task, 12530, status);
    exportOn(*task, 12487, status);
    EXPECT_EQ(status.code, -50004);
    EXPECT_EQ(textOf(status), before);
    EXPECT_TRUE(rec.calls().empty());
}

TEST_F(ExportSignal, UncommittedDebugSessionStopsTheSet)
{
    auto task = rig.makeTask("Dev1/ai0");
    zuerr::Status enable;
    // Switches the debug session on without committing it. The export then stops with -223804
    // before the attribute is set, so just the calls of that one entry are looked for.
    task->setTaskAttributeBool(kAttributeDebugSessionEnabled, 1, &enable);
    ASSERT_EQ(enable.code, 0) << textOf(enable);
    zuerr::Status status;
    exportOn(*task, 12487, status);
    EXPECT_EQ(status.code, -223804);
    EXPECT_TRUE(rec.callsTo("setTimingAttributeStringVtr").empty());
}

} // namespace
