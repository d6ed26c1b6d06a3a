// Watchdog expiration states: each element's channels get the element's state (and value) as
// device attributes through the task's own sets, in order, until the first error.

#include "support/pluginStandin.h"
#include "support/reportText.h"
#include "support/taskRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::textOf;
using testsupport::withoutLine;

using Lines = std::vector<std::string>;

std::string watchdogReport(const char* constant)
{
    return std::string("{\"error_constant\":\"") + constant +
           "\",\"file\":\"zumivraRedir/watchdog\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
}

// Host arrays as the watchdog operations receive them.
struct Texts {
    // The order of the members matters: items is filled first, then list takes its address and
    // size. The list borrows that storage, so a copy of a Texts would still point into the items
    // of the original.
    explicit Texts(std::vector<const char*> texts) : items(std::move(texts)), list{items.data(), items.size()} {}
    std::vector<const char*> items;
    zuferry_StringList list;
};

// The view points into items in the same way, so a States has to outlive the operation that is
// given its view.
struct States {
    explicit States(std::vector<int32_t> values) : items(std::move(values)), view{items.data(), items.size()} {}
    std::vector<int32_t> items;
    zuferry_ArrayViewI32 view;
};

// Like States, for the values that go with the analog output states. The view must be taken from
// items, since the constructor's parameter has been moved from by then.
struct Values {
    explicit Values(std::vector<double> values) : items(std::move(values)), view{items.data(), items.size()} {}
    std::vector<double> items;
    zuferry_ArrayViewF64 view;
};

// Members are destroyed in reverse order, so the task goes before the recorder and the rig it was
// made with.
class Watchdog : public ::testing::Test {
protected:
    void SetUp() override
    {
        task = rig.makeTask("Dev1/ao0");
        // Making the task may already have reached the plug-in. Dropping those calls lets a test
        // compare the whole record with what its own operations do.
        rec.reset();
    }

    testsupport::TaskRig rig;
    testsupport::PluginStandin rec{"zumivraRec"};
    zuhtl::SharedPtr<Task> task;
};

// The three operations share one status and one record, so an error in an early one would also
// show up as missing calls of the later ones.
TEST_F(Watchdog, EachOperationSetsItsAttributesPerElementInOrder)
{
    // The second text is one element naming two channels. It becomes one set for both names,
    // Dev1/ao1 and Dev1/ao2, with the one state -11.
    const Texts channels({"Dev1/ao0", "Dev1/ao1:2"});
    const States states({10, -11});
    const Values values({1.5, -2.25});
    zuerr::Status status;
    task->cfgWatchdogAOExpirStates(&channels.list, &states.view, &values.view, &status);
    task->cfgWatchdogCOExpirStates(&channels.list, &states.view, &status);
    task->cfgWatchdogDOExpirStates(&channels.list, &states.view, &status);
    EXPECT_EQ(status.code, 0) << textOf(status);
    // Analog output gives two calls per element, the state (12382) and then the value (12383),
    // before the next element starts. Counter output (12384) and digital output (8615) give one
    // each, so two elements make 4 + 2 + 2 = 8 calls.
    EXPECT_EQ(rec.calls(), (Lines{
                               R"(setDeviceAttributeI32(task1,["Dev1/ao0"],12382,10))",
                               R"(setDeviceAttributeF64(task1,["Dev1/ao0"],12383,1.5))",
                               R"(setDeviceAttributeI32(task1,["Dev1/ao1","Dev1/ao2"],12382,-11))",
                               R"(setDeviceAttributeF64(task1,["Dev1/ao1","Dev1/ao2"],12383,-2.25))",
                               R"(setDeviceAttributeI32(task1,["Dev1/ao0"],12384,10))",
                               R"(setDeviceAttributeI32(task1,["Dev1/ao1","Dev1/ao2"],12384,-11))",
                               R"(setDeviceAttributeI32(task1,["Dev1/ao0"],8615,10))",
                               R"(setDeviceAttributeI32(task1,["Dev1/ao1","Dev1/ao2"],8615,-11))",
                           }));
}

// Blank, empty and null texts, and texts with blanks and empty items around the names.
TEST_F(Watchdog, ChannelTextsAreSplitTrimmedAndMayNameNothing)
{
    // The first three texts name no channel, yet their elements are not skipped: states 1 to 3 are
    // still set, with an empty list. In the fourth, the empty item between the two commas is
    // dropped and the trailing line break is trimmed, which leaves two names.
    const Texts channels({" \t", "", nullptr, " Dev1/port0/line0 ,, Dev1/port0/line1\r\n"});
    const States states({1, 2, 3, 4});
    zuerr::Status status;
    task->cfgWatchdogDOExpirStates(&channels.list, &states.view, &status);
    EXPECT_EQ(status.code, 0) << textOf(status);
    EXPECT_EQ(rec.calls(), (Lines{
                               "setDeviceAttributeI32(task1,[],8615,1)",
                               "setDeviceAttributeI32(task1,[],8615,2)",
                               "setDeviceAttributeI32(task1,[],8615,3)",
                               R"(setDeviceAttributeI32(task1,["Dev1/port0/line0","Dev1/port0/line1"],8615,4))",
                           }));
}

// No elements is valid input, unlike a null array. The structs passed here exist and their counts
// agree at 0, even though the data pointer of an empty vector may itself be null.
TEST_F(Watchdog, EmptyArraysSetNothing)
{
    const Texts channels({});
    const States states({});
    const Values values({});
    zuerr::Status status;
    task->cfgWatchdogAOExpirStates(&channels.list, &states.view, &values.view, &status);
    task->cfgWatchdogDOExpirStates(&channels.list, &states.view, &status);
    EXPECT_EQ(status.code, 0);
    EXPECT_TRUE(rec.calls().empty());
}

// A null array is found before counts are compared, whichever array it is.
TEST_F(Watchdog, NullOrMismatchedArraysAreRefusedBeforeAnySet)
{
    const Texts two({"Dev1/ao0", "Dev1/ao1"});
    const States twoStates({1, 2});
    const States oneState({1});
    const Values threeValues({1.0, 2.0, 3.0});
    struct Case {
        const char* what;
        const zuferry_StringList* channels;
        const zuferry_ArrayViewI32* states;
        const zuferry_ArrayViewF64* values;
        int32_t code;
        const char* constant;
    };
    // The null cases also have counts that disagree, such as 1 state against 3 values. Getting
    // -200604 there and not -200672 is what proves that the null check comes first.
    const Case cases[] = {
        {"more values", &two.list, &twoStates.view, &threeValues.view, -200672,
         "nZUMSTS::kErrorMismatchedInputArraySizes"},
        {"fewer states", &two.list, &oneState.view, &threeValues.view, -200672,
         "nZUMSTS::kErrorMismatchedInputArraySizes"},
        {"null channels", nullptr, &oneState.view, &threeValues.view, -200604, "nZUMSTS::kErrorNULLPtr"},
        {"null states", &two.list, nullptr, &threeValues.view, -200604, "nZUMSTS::kErrorNULLPtr"},
        {"null values", &two.list, &oneState.view, nullptr, -200604, "nZUMSTS::kErrorNULLPtr"},
    };
    for (const Case& c : cases) {
        // A new status for each case, because an operation does nothing when it is handed an
        // error.
        zuerr::Status status;
        task->cfgWatchdogAOExpirStates(c.channels, c.states, c.values, &status);
        EXPECT_EQ(status.code, c.code) << c.what;
        EXPECT_EQ(withoutLine(textOf(status)), watchdogReport(c.constant)) << c.what;
    }
    // The two operations without values make the same checks on the arrays they do take: 2
    // channels against 1 state, then null states.
    zuerr::Status co;
    task->cfgWatchdogCOExpirStates(&two.list, &oneState.view, &co);
    EXPECT_EQ(co.code, -200672);
    zuerr::Status dO;
    task->cfgWatchdogDOExpirStates(&two.list, nullptr, &dO);
    EXPECT_EQ(dO.code, -200604);
    EXPECT_TRUE(rec.calls().empty());
}

// The second element's list is malformed: the first stays applied, the third is not tried.
TEST_F(Watchdog, FirstErrorEndsTheLoop)
{
    // The range in the second text ends in a letter. Texts are split as the loop reaches them, so
    // the bad one is found after the first element has been set, and there is no rollback.
    const Texts channels({"Dev1/ao0", "Dev1/ao1:x", "Dev1/ao2"});
    const States states({1, 2, 3});
    const Values values({0.5, 1.5, 2.5});
    zuerr::Status status;
    task->cfgWatchdogAOExpirStates(&channels.list, &states.view, &values.view, &status);
    EXPECT_EQ(status.code, -200498);
    EXPECT_EQ(rec.calls(), (Lines{
                               R"(setDeviceAttributeI32(task1,["Dev1/ao0"],12382,1))",
                               R"(setDeviceAttributeF64(task1,["Dev1/ao0"],12383,0.5))",
                           }));
}

// The plug-in refuses the state: the value of the same element is not set, nor anything after.
TEST_F(Watchdog, RefusedStateSkipsItsValueAndTheRest)
{
    // The recorder notes a call even when it is told to refuse it, so the one call expected below
    // is the refused one.
    rec.fail("setDeviceAttributeI32", -200077);
    const Texts channels({"Dev1/ao0", "Dev1/ao1"});
    const States states({1, 2});
    const Values values({0.5, 1.5});
    zuerr::Status status;
    task->cfgWatchdogAOExpirStates(&channels.list, &states.view, &values.view, &status);
    EXPECT_EQ(status.code, -200077);
    EXPECT_EQ(rec.calls(), Lines{R"(setDeviceAttributeI32(task1,["Dev1/ao0"],12382,1))"});
}

// The sets go through the same checks as other attribute sets of the task. One without channels is
// refused with -200478, and one with a debug session enabled but not committed with -223804.
TEST_F(Watchdog, SetsRunTheTaskFrame)
{
    const Texts channels({"Dev1/port0"});
    const States states({1});

    auto unbound = rig.makeTask();
    zuerr::Status noPluginTask;
    unbound->cfgWatchdogDOExpirStates(&channels.list, &states.view, &noPluginTask);
    EXPECT_EQ(noPluginTask.code, -200478);

    zuerr::Status enable;
    task->setTaskAttributeBool(kAttributeDebugSessionEnabled, 1, &enable);
    // Stops the test here on failure, since the refusal expected below depends on the attribute
    // being set.
    ASSERT_EQ(enable.code, 0) << textOf(enable);
    // Clears what enabling the debug session recorded, so the final check covers the refused
    // operation alone.
    rec.reset();
    zuerr::Status uncommitted;
    task->cfgWatchdogDOExpirStates(&channels.list, &states.view, &uncommitted);
    EXPECT_EQ(uncommitted.code, -223804);
    EXPECT_TRUE(rec.calls().empty());
}

// The null arrays would give -200604 if they were looked at. Comparing the whole text as well as
// the code shows that the first error's report is not replaced or extended.
TEST_F(Watchdog, IncomingErrorDoesNothing)
{
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = textOf(status);
    task->cfgWatchdogAOExpirStates(nullptr, nullptr, nullptr, &status);
    task->cfgWatchdogCOExpirStates(nullptr, nullptr, &status);
    task->cfgWatchdogDOExpirStates(nullptr, nullptr, &status);
    EXPECT_EQ(status.code, -50004);
    EXPECT_EQ(textOf(status), before);
    EXPECT_TRUE(rec.calls().empty());
}

} // namespace
