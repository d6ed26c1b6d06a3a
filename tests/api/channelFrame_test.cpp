// The frame of the channel creators, through KexCreateAIVoltageChan: the task behind the host's
// refnum (made on the fly for a refnum without one), the arguments as the plug-in receives them,
// the created names for the host, and the call log.

#include "callLogView.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr uintptr_t kUnboundRefnum = 0x9100;
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kDifferential = 10106;
constexpr int32_t kVolts = 10348;
constexpr int32_t kTerminalConfigEnum = 4247;

class ChannelFrameTest : public testsupport::TaskExportTest {
protected:
    void nameRefnum(uintptr_t refnum, std::string_view name) const
    {
        host_.entry<void(uintptr_t, const char*, int32_t)>("StandinSetRefnumName")(refnum, name.data(),
                                                                                   static_cast<int32_t>(name.size()));
    }
    int64_t nameRequests() const { return host_.entry<int64_t()>("StandinRefnumNameRequests")(); }
    int32_t createVoltage(uintptr_t refnum, std::string_view channel, std::string_view name, OtString namesOut,
                          OtString errorInfo, std::string_view scale = " \tmyScale ")
    {
        return KexCreateAIVoltageChan(nullptr, refnum, text(channel), text(name), kDifferential, -5.0, 5.0, kVolts,
                                      text(scale), namesOut, errorInfo);
    }
    // The plug-in's creator calls, without the item adder's address at their end.
    std::vector<std::string> creations()
    {
        std::vector<std::string> lines = plugin().callsTo("createAIVoltageChannel");
        for (std::string& line : lines) line.erase(line.rfind(",@"));
        return lines;
    }
};

TEST_F(ChannelFrameTest, AnUnboundRefnumGetsATaskOverItsTrimmedNameAndKeepsIt)
{
    nameRefnum(kUnboundRefnum, " \tch1\r\n");
    OtString namesOut = text("old");
    ASSERT_EQ(createVoltage(kUnboundRefnum, " Dev1/ai1", "volts", namesOut, text("")), 0);
    const uint64_t task = sessionOf(kUnboundRefnum);
    ASSERT_NE(task, 0u);
    EXPECT_EQ(textOf(namesOut), "volts");
    // The channel texts keep their blanks; the scale loses them.
    EXPECT_EQ(creations(), std::vector<std::string>{
                               "createAIVoltageChannel(task1,\" Dev1/ai1\",\"volts\",10106,-5,5,10348,\"myScale\""});

    ASSERT_EQ(createVoltage(kUnboundRefnum, "Dev1/ai2", "more", namesOut, text("")), 0);
    EXPECT_EQ(sessionOf(kUnboundRefnum), task);
    EXPECT_EQ(nameRequests(), 1) << "the bound refnum is not asked for its name again";
    EXPECT_EQ(textOf(namesOut), "more");
}

// The refnum's name reaches the automatic creation trimmed at its ends only, without a last NUL.
TEST_F(ChannelFrameTest, TheRefnumsNameBecomesTheChannelListOfTheNewTask)
{
    const std::pair<std::string_view, const char*> cases[] = {
        {" \tch1\r\n", "ch1"},
        {" ch1, ch2 ", "ch1, ch2"},
        {std::string_view("ch2\0", 4), "ch2"},
        {" \t\v ", ""},
        {"", ""},
    };
    uintptr_t refnum = kUnboundRefnum;
    for (const auto& [name, channels] : cases) {
        SCOPED_TRACE(channels);
        plugin().reset();
        nameRefnum(++refnum, name);
        OtString errorInfo = text("");
        ASSERT_EQ(createVoltage(refnum, "Dev1/ai1", "volts", text("old"), errorInfo), 0) << textOf(errorInfo);
        const std::vector<std::string> made = plugin().callsTo("createTask");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NE(made[0].find(std::string(",\"\",\"") + channels + "\",0)"), std::string::npos) << made[0];
    }
}

TEST_F(ChannelFrameTest, RefnumZeroMakesAnUnboundTaskOnEveryCall)
{
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(createVoltage(0, "Dev1/ai1", "volts", text("old"), text("")), 0);
    }
    EXPECT_EQ(plugin().callsTo("createTask").size(), 2u);
    EXPECT_EQ(sessionOf(0), 0u);
}

TEST_F(ChannelFrameTest, AFailedAutomaticCreationStaysBoundAndReportsItsFailure)
{
    nameRefnum(kUnboundRefnum, "noSuchChannel");
    OtString errorInfo = text("");
    const int32_t failure = createVoltage(kUnboundRefnum, "Dev1/ai1", "volts", text("old"), errorInfo);
    EXPECT_LT(failure, 0);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_NE(sessionOf(kUnboundRefnum), 0u);
    EXPECT_EQ(createVoltage(kUnboundRefnum, "Dev1/ai2", "more", text("old"), text("")), failure);
    EXPECT_EQ(nameRequests(), 1);
}

TEST_F(ChannelFrameTest, ANameHandleTheHostCannotGiveIsReportedAndCreatesNothing)
{
    nameRefnum(kUnboundRefnum, "ch1");
    OtString channel = text("Dev1/ai1");
    OtString name = text("volts");
    OtString scale = text("");
    OtString namesOut = text("old");
    OtString errorInfo = text("");
    host_.failAllocations(1);
    EXPECT_EQ(KexCreateAIVoltageChan(nullptr, kUnboundRefnum, channel, name, kDifferential, -5.0, 5.0, kVolts, scale,
                                     namesOut, errorInfo),
              kMemoryFull);
    EXPECT_EQ(sessionOf(kUnboundRefnum), 0u) << "the refnum stays free";
    EXPECT_EQ(nameRequests(), 0);
    EXPECT_EQ(textOf(namesOut), "");
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_FALSE(testsupport::PluginStandin::isLoaded(kPlugin)) << "no task was made";
}

TEST_F(ChannelFrameTest, AFailedResolutionCallsNoOperationAndEmptiesTheNames)
{
    const uint64_t task = createTask();
    KexDestroyTask(task, nullptr);
    // The refnum's session still holds the destroyed task's value.
    OtString namesOut = text("old");
    OtString errorInfo = text("");
    EXPECT_EQ(createVoltage(kFirstRefnum, "Dev1/ai1", "volts", namesOut, errorInfo), kInvalidTask);
    EXPECT_EQ(textOf(namesOut), "");
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(creations().empty());
}

TEST_F(ChannelFrameTest, APluginErrorStillHandsBackTheNamesMadeBeforeIt)
{
    createTask();
    plugin().fail("createAIVoltageChannel", -200077);
    OtString namesOut = text("");
    OtString errorInfo = text("");
    EXPECT_EQ(createVoltage(kFirstRefnum, "Dev1/ai1", "volts", namesOut, errorInfo), -200077);
    EXPECT_EQ(textOf(namesOut), "volts");
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

TEST_F(ChannelFrameTest, ANullNamesHandleReceivesNothing)
{
    createTask();
    EXPECT_EQ(createVoltage(kFirstRefnum, "Dev1/ai1", "volts", nullptr, nullptr), 0);
    EXPECT_EQ(creations().size(), 1u);
}

TEST_F(ChannelFrameTest, TheCallIsRecordedInTheCreatorsOrder)
{
    CallLogView::offer();
    createTask();
    OtString namesOut = text("");
    ASSERT_EQ(createVoltage(kFirstRefnum, "Dev1/ai1", "volts", namesOut, text("")), 0);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 12, 79},
                                     {kKivParam, 1, "channelNameIn", 1, 5, 79},
                                     {kKivParam, 2, "physicalChannelName", 1, 8, 79},
                                     {kKivParam, 3, "terminalConfig", 4, 8, 103},
                                     {kKivParam, 4, "minVal", 8, 8, 19},
                                     {kKivParam, 5, "maxVal", 8, 8, 19},
                                     {kKivParam, 6, "units", 4, 8, 103},
                                     {kKivParam, 7, "customScaleName", 1, 10, 79},
                                     {kKivEndParams, 8, "", 0, 0, 0},
                                     {kKivReturn, 0, "channelNamesOut", 1, 5, 79},
                                     {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 2, "", 4, 4, 23},
                                     {kKivEndReturns, 3, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "_invalidTask");
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), kTerminalConfigEnum);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3], 4), kDifferential);
    EXPECT_EQ(CallLogView::text(records[7]), " \tmyScale ") << "the host's bytes as they stand";
    EXPECT_EQ(CallLogView::text(records[9]), "volts");
}

// Creators on one refnum without a session, at the same time: the first makes and binds the task
// while the plug-in holds its creation; the second waits for it, then adds its channel to it.
class ChannelFrameRaceTest : public ChannelFrameTest {
protected:
    // Long enough for a second creator that does not wait to reach the plug-in.
    static constexpr std::chrono::milliseconds kRaceWindow{1000};
    static constexpr uintptr_t kOtherUnboundRefnum = kUnboundRefnum + 1;

    void SetUp() override
    {
        ChannelFrameTest::SetUp();
        createTask();
    }
    // Starts a creator on the refnum and returns once the plug-in holds the creation of its task,
    // made over the global channel that the refnum's name gives, before the refnum is bound.
    std::thread startBlockedCreation(uintptr_t refnum, int32_t& code)
    {
        nameRefnum(refnum, "ch1");
        plugin().block("createTask");
        OtString channel = text("Dev1/ai0");
        OtString name = text("first");
        OtString namesOut = text("");
        std::thread first([=, this, &code] { code = createOn(refnum, channel, name, namesOut); });
        EXPECT_TRUE(plugin().waitUntilBlocked());
        return first;
    }
    int32_t createOn(uintptr_t refnum, OtString channel, OtString name, OtString namesOut) const
    {
        return KexCreateAIVoltageChan(nullptr, refnum, channel, name, kDifferential, -5.0, 5.0, kVolts, nullptr,
                                      namesOut, nullptr);
    }
    // Whether the plug-in records more than `count` calls within the time.
    bool callsExceed(size_t count, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (plugin().calls().size() <= count) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    int64_t hostCalls() const { return host_.entry<int64_t()>("StandinCalls")(); }
    // Waits until the host has had a call beyond `count`: a creator started after the count was
    // read has then begun its work.
    bool hostCallsExceed(int64_t count) const
    {
        const auto end = std::chrono::steady_clock::now() + kRaceWindow;
        while (hostCalls() <= count) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The plug-in task of each channel creation.
    std::vector<std::string> creationTasks()
    {
        std::vector<std::string> tasks;
        for (const std::string& line : creations()) tasks.push_back(line.substr(0, line.find(',')));
        return tasks;
    }
};

TEST_F(ChannelFrameRaceTest, TheSecondCreatorOfANewRefnumAddsItsChannelToTheFirstOnesTask)
{
    const int32_t liveBefore = plugin().liveTasks();
    int32_t codes[2] = {-1, -1};
    std::thread first = startBlockedCreation(kUnboundRefnum, codes[0]);
    const size_t calls = plugin().calls().size();
    OtString channel = text("Dev1/ai1");
    OtString name = text("second");
    OtString namesOut = text("");
    const int64_t hostCallsBefore = hostCalls();
    std::thread second([&] { codes[1] = createOn(kUnboundRefnum, channel, name, namesOut); });
    EXPECT_TRUE(hostCallsExceed(hostCallsBefore)) << "the second creator did not start";
    EXPECT_FALSE(callsExceed(calls, kRaceWindow)) << "the second creator made a task of its own";
    plugin().unblock();
    first.join();
    second.join();

    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0);
    EXPECT_EQ(textOf(namesOut), "second");
    EXPECT_EQ(plugin().callsTo("createTask").size(), 1u);
    const std::vector<std::string> tasks = creationTasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0], tasks[1]);
    EXPECT_EQ(KexDestroyTask110(kUnboundRefnum, nullptr), 0);
    EXPECT_EQ(plugin().liveTasks(), liveBefore) << "no task of the refnum is left";
}

// Only a new refnum's creation waits: a creator of another new refnum, or of a bound one, goes on
// while the first creation is held.
TEST_F(ChannelFrameRaceTest, CreatorsOfOtherRefnumsDoNotWait)
{
    const uintptr_t others[] = {kOtherUnboundRefnum, kFirstRefnum};
    uintptr_t held = kUnboundRefnum + 2;
    for (const uintptr_t other : others) {
        SCOPED_TRACE(other);
        int32_t codes[2] = {-1, -1};
        std::thread first = startBlockedCreation(++held, codes[0]);
        const size_t calls = plugin().calls().size();
        OtString channel = text("Dev1/ai1");
        OtString name = text("second");
        OtString namesOut = text("");
        std::thread second([&] { codes[1] = createOn(other, channel, name, namesOut); });
        EXPECT_TRUE(callsExceed(calls, std::chrono::milliseconds(testsupport::PluginStandin::kBlockTimeoutMs)));
        plugin().unblock();
        first.join();
        second.join();
        EXPECT_EQ(codes[0], 0);
        EXPECT_EQ(codes[1], 0);
    }
}

} // namespace
