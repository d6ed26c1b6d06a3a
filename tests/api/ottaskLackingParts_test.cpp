// Creating and destroying tasks when a part that the exports rely on is lacking: a start-up that
// fails, reported by each export and run again later, and a sibling library without some or all
// of its task exports.

#include "machineKeys.h"
#include "taskLife.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport::tasklife;

constexpr int32_t kFeatureUnsupported = -52002;
constexpr int32_t kNoSharedDirectory = -52006;

// ---- A failed start-up ----

// Each export reports the start-up's failure, and a later call starts up once the shared
// directory can be read again.
TEST_F(TaskLifeTest, AFailedStartUpIsReportedAndRunAgain)
{
    testsupport::MachineKeysReplaced hidden;
    uint64_t task = kUntouched;
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask(text("Task1"), text(""), &task, text("ch1"), errorInfo), kNoSharedDirectory);
    EXPECT_EQ(task, kUntouched);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(KexCreateTask110(kRefnum, text("Task1"), text(""), 1, text("ch1"), nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexCreateTask120(kRefnum, text("Task1"), text(""), 1, text("ch1"), text(""), nullptr),
              kNoSharedDirectory);
    EXPECT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 1, text("ch1"), nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexDestroyTask(kForeignTask, nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexAutoDestroyTask(kForeignTask), kNoSharedDirectory);
    // The host's callback answers 0 and learns that no task was made.
    OtString list = text("ch1");
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);
    task = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);
    EXPECT_EQ(sessionCalls(), std::vector<std::string>{});

    hidden.restore();
    EXPECT_NE(createUnder(kRefnum), 0u);
}

// ---- A sibling that lacks exports ----

// The lacking sibling in a shared directory of its own, which holds no plug-in: tasks without
// channels need none.
class LackingSiblingTest : public TaskLifeTest {
protected:
    testsupport::MachineKeysReplaced keys_{"shared-sibling-lacking"};
};

TEST_F(LackingSiblingTest, EachExportReportsTheMissingExportAsItsOwn)
{
    // The automatic session: nothing made, and the host learns so.
    uint64_t task = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);

    OtString errorInfo = text("");
    EXPECT_EQ(KexAbort(kForeignTask, 0, errorInfo), kFeatureUnsupported);
    EXPECT_TRUE(holdsErrorText(errorInfo));

    // A foreign session's end reports nothing.
    ASSERT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 0, text(""), nullptr), 0);
    ASSERT_EQ(KexDestroyTask(sessionOf(kRefnum), nullptr), 0);
    errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().back(), unregistration(kRefnum));
    EXPECT_TRUE(sibling().calls().empty());
}

// The bare sibling, which has no task export at all, in a shared directory of its own.
class BareSiblingTest : public TaskLifeTest {
protected:
    testsupport::MachineKeysReplaced keys_{"shared-sibling-bare"};
};

// A value destroyed once is the sibling's: the explicit destroy reports that the sibling lacks
// its export, the host's automatic one says nothing.
TEST_F(BareSiblingTest, OnlyTheExplicitDestroyReportsTheMissingExport)
{
    ASSERT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 0, text(""), nullptr), 0);
    const uint64_t task = sessionOf(kRefnum);
    ASSERT_EQ(KexDestroyTask(task, nullptr), 0);

    OtString errorInfo = text("");
    EXPECT_EQ(KexDestroyTask(task, errorInfo), kFeatureUnsupported);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(KexAutoDestroyTask(task), 0);
    errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().back(), unregistration(kRefnum));
    uint64_t session = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &session, nullptr), 0);
    EXPECT_EQ(session, 0u);
}

} // namespace
