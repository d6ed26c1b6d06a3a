// The accessors of absolute times as rows of the accessors' table, in their own call records
// (no task name; the value's address and its four words); and what the table does not show: a
// null value pointer, a warning, an unknown task.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kCalibrationDate = 0x229A;
constexpr uint32_t kCalibrationExpirationDate = 0x229B;
constexpr uint32_t kStartTimeWhen = 0x304D;
constexpr uint32_t kArmStartTimeWhen = 0x3131;
constexpr uint32_t kSyncPulseTimeWhen = 0x3137;
constexpr uint32_t kFirstSampleClockWhen = 0x3182;
constexpr uint32_t kFirstSampleTimestamp = 0x313A;
constexpr uint32_t kStartTriggerTimestamp = 0x314B;
constexpr uint32_t kReferenceTriggerTimestamp = 0x312F;
constexpr uint32_t kArmStartTriggerTimestamp = 0x3134;
constexpr int32_t kLoggedPointer = 15;

constexpr OtAbsoluteTime kSentTime{1, 2, 3, 4};
constexpr OtAbsoluteTime kPluginTime{5, 6, 7, 8};
constexpr OtAbsoluteTime kHeldTime{9, 9, 9, 9}; // what the host's variable holds before a getter's call
constexpr const char* kPluginTimeShown = "5,6,7,8";
constexpr OtAbsoluteTime kAllZeroTime{0, 0, 0, 0}; // a getter's after a failure
constexpr const char* kAllZero = "0,0,0,0";
const LoggedParam kPointerParam{"dateValuePtr", 8, 8, kLoggedPointer};
constexpr AccessorForm kNoTaskName{.taskName = false};

using TimeGetter = int32_t (*)(uint64_t, OtString*, uint32_t, OtAbsoluteTime*, OtString*);
using TimeSetter = int32_t (*)(uint64_t, OtString*, uint32_t, const OtAbsoluteTime*, OtString*);

std::string shown(const OtAbsoluteTime& time)
{
    return std::to_string(time.t1) + "," + std::to_string(time.t2) + "," + std::to_string(time.t3) + "," +
           std::to_string(time.t4);
}

auto callTimeGetter(TimeGetter get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        OtAbsoluteTime held = kHeldTime;
        const int32_t code = get(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
        value = shown(held);
        return code;
    };
}
auto callTimeSetter(TimeSetter set)
{
    return [set](const AccessorArgs& a, std::string&) {
        return set(a.task, a.activeProperty, a.attributeID, &kSentTime, a.errorInfo);
    };
}
// The time through the entry's pointer, whose address the plug-in's line then hides.
auto answerTime(const char* entry)
{
    return [entry](PluginStandin& p) {
        p.setOutput(entry, kPluginTime);
        p.hideAddresses();
    };
}

LoggedParam listParam(const char* name)
{
    return textParam(name, kActiveListBytes);
}
std::vector<LoggedParam> timeRecords(const OtAbsoluteTime& time)
{
    return {{"absoluteTime.t1", 4, 4, kLoggedI32, static_cast<int32_t>(time.t1)},
            {"absoluteTime.t2", 4, 4, kLoggedI32, static_cast<int32_t>(time.t2)},
            {"absoluteTime.t3", 4, 4, kLoggedI32, static_cast<int32_t>(time.t3)},
            {"absoluteTime.t4", 4, 4, kLoggedI32, time.t4}};
}
std::vector<LoggedParam> withTime(std::vector<LoggedParam> params, const OtAbsoluteTime& time)
{
    const std::vector<LoggedParam> words = timeRecords(time);
    params.insert(params.end(), words.begin(), words.end());
    return params;
}

const AccessorCase kRows[] = {
    {"get229A",
     "getAIChanCalCalDate",
     kCalibrationDate,
     answerTime("getChannelAttributeAbsoluteTime"),
     callTimeGetter(get229A),
     "getChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8858,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeProperty"), getterIdParam(kCalibrationDate), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set229A",
     "setAIChanCalCalDate",
     kCalibrationDate,
     nullptr,
     callTimeSetter(set229A),
     "setChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8858,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeProperty"), setterIdParam(kCalibrationDate), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset229A",
     "resetAIChanCalCalDate",
     kCalibrationDate,
     nullptr,
     callReset(reset229A),
     "resetChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8858)",
     "",
     "",
     {listParam("activeProperty"), setterIdParam(kCalibrationDate)},
     {},
     {},
     kNoTaskName},
    {"get229B",
     "getAIChanCalExpDate",
     kCalibrationExpirationDate,
     answerTime("getChannelAttributeAbsoluteTime"),
     callTimeGetter(get229B),
     "getChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8859,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeProperty"), getterIdParam(kCalibrationExpirationDate), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set229B",
     "setAIChanCalExpDate",
     kCalibrationExpirationDate,
     nullptr,
     callTimeSetter(set229B),
     "setChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8859,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeProperty"), setterIdParam(kCalibrationExpirationDate), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset229B",
     "resetAIChanCalExpDate",
     kCalibrationExpirationDate,
     nullptr,
     callReset(reset229B),
     "resetChannelAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],8859)",
     "",
     "",
     {listParam("activeProperty"), setterIdParam(kCalibrationExpirationDate)},
     {},
     {},
     kNoTaskName},
    {"get304D",
     "getStartTimeWhen",
     kStartTimeWhen,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get304D),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12365,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kStartTimeWhen), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set304D",
     "setStartTimeWhen",
     kStartTimeWhen,
     nullptr,
     callTimeSetter(set304D),
     "setTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12365,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeDevice"), setterIdParam(kStartTimeWhen), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset304D",
     "resetStartTimeWhen",
     kStartTimeWhen,
     nullptr,
     callReset(reset304D),
     "resetTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12365)",
     "",
     "",
     {listParam("activeDevice"), setterIdParam(kStartTimeWhen)},
     {},
     {},
     kNoTaskName},
    {"get3131",
     "getArmStartTimeWhen",
     kArmStartTimeWhen,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get3131),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12593,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kArmStartTimeWhen), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set3131",
     "setArmStartTimeWhen",
     kArmStartTimeWhen,
     nullptr,
     callTimeSetter(set3131),
     "setTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12593,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeDevice"), setterIdParam(kArmStartTimeWhen), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset3131",
     "resetArmStartTimeWhen",
     kArmStartTimeWhen,
     nullptr,
     callReset(reset3131),
     "resetTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12593)",
     "",
     "",
     {listParam("activeDevice"), setterIdParam(kArmStartTimeWhen)},
     {},
     {},
     kNoTaskName},
    {"get3137",
     "getSyncPulseTimeWhen",
     kSyncPulseTimeWhen,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get3137),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12599,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kSyncPulseTimeWhen), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set3137",
     "setSyncPulseTimeWhen",
     kSyncPulseTimeWhen,
     nullptr,
     callTimeSetter(set3137),
     "setTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12599,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeDevice"), setterIdParam(kSyncPulseTimeWhen), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset3137",
     "resetSyncPulseTimeWhen",
     kSyncPulseTimeWhen,
     nullptr,
     callReset(reset3137),
     "resetTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12599)",
     "",
     "",
     {listParam("activeDevice"), setterIdParam(kSyncPulseTimeWhen)},
     {},
     {},
     kNoTaskName},
    {"get3182",
     "getFirstSampClkWhen",
     kFirstSampleClockWhen,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get3182),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12674,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kFirstSampleClockWhen), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"set3182",
     "setFirstSampClkWhen",
     kFirstSampleClockWhen,
     nullptr,
     callTimeSetter(set3182),
     "setTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12674,{1,2,3,4})",
     "",
     "",
     withTime({listParam("activeDevice"), setterIdParam(kFirstSampleClockWhen), kPointerParam}, kSentTime),
     {},
     {},
     kNoTaskName},
    {"reset3182",
     "resetFirstSampClkWhen",
     kFirstSampleClockWhen,
     nullptr,
     callReset(reset3182),
     "resetTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12674)",
     "",
     "",
     {listParam("activeDevice"), setterIdParam(kFirstSampleClockWhen)},
     {},
     {},
     kNoTaskName},
    {"get313A",
     "getFirstSampTimestampVal",
     kFirstSampleTimestamp,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get313A),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12602,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kFirstSampleTimestamp), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"get314B",
     "getStartTrigTimestampVal",
     kStartTriggerTimestamp,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get314B),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12619,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kStartTriggerTimestamp), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"get312F",
     "getRefTrigTimestampVal",
     kReferenceTriggerTimestamp,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get312F),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12591,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kReferenceTriggerTimestamp), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
    {"get3134",
     "getArmStartTrigTimestampVal",
     kArmStartTriggerTimestamp,
     answerTime("getTimingAttributeAbsoluteTime"),
     callTimeGetter(get3134),
     "getTimingAttributeAbsoluteTime(task1,[\"ch1\",\"ch2\"],12596,@)",
     kPluginTimeShown,
     kAllZero,
     {listParam("activeDevice"), getterIdParam(kArmStartTriggerTimestamp), kPointerParam},
     timeRecords(kPluginTime),
     timeRecords(kAllZeroTime),
     kNoTaskName},
};

INSTANTIATE_TEST_SUITE_P(AbsoluteTimes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(AbsoluteTimes, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class AbsoluteTimeTest : public TaskExportTest {
protected:
    static constexpr int32_t kPluginWarning = 201234;
    static constexpr int32_t kInvalidTask = -200088;
    static constexpr uint64_t kUnknownTask = 0xDEAD0;
    static constexpr int32_t kParam = kKivParam;
    static constexpr int32_t kReturn = kKivReturn;
    static constexpr int32_t kStatus = kKivFunctionReturn;
    static constexpr int32_t kEndParams = kKivEndParams;
    static constexpr int32_t kEndReturns = kKivEndReturns;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    OtString errorInfo_ = nullptr;
};

// A null pointer is no error: the getter asks the plug-in and drops the time, the setter sets the
// all-zero time; the log leaves out the words.
TEST_F(AbsoluteTimeTest, ANullPointerIsNoError)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    plugin().hideAddresses();
    EXPECT_EQ(get304D(task, nullptr, kStartTimeWhen, nullptr, &errorInfo_), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"getTimingAttributeAbsoluteTime(task1,[],12365,@)"});
    CallLogView::expect(CallLogView::lastCall(), {{kParam, 0, "activeDevice", 1, 0, kLoggedText},
                                                  {kParam, 1, "attributeID", 4, 4, 100},
                                                  {kParam, 2, "dateValuePtr", 8, 8, kLoggedPointer},
                                                  {kEndParams, 3, "", 0, 0, 0},
                                                  {kReturn, 0, "extendedErrorInfoForKiv", 1, 0, kLoggedText},
                                                  {kStatus, 1, "", 4, 4, kLoggedStatus},
                                                  {kEndReturns, 2, "", 0, 0, 0}});

    plugin().reset();
    EXPECT_EQ(set3182(task, nullptr, kFirstSampleClockWhen, nullptr, &errorInfo_), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"setTimingAttributeAbsoluteTime(task1,[],12674,{0,0,0,0})"});
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[3].kind, kEndParams);
    EXPECT_EQ(records[3].index, 3u) << "three parameters";
    EXPECT_EQ(textOf(errorInfo_), "untouched");
}

TEST_F(AbsoluteTimeTest, AWarningKeepsTheTimeAndLeavesTheHostsTextAlone)
{
    const uint64_t task = createTask();
    plugin().setOutput("getTimingAttributeAbsoluteTime", kPluginTime);
    plugin().fail("getTimingAttributeAbsoluteTime", kPluginWarning);
    OtAbsoluteTime held = kHeldTime;
    EXPECT_EQ(get313A(task, nullptr, kFirstSampleTimestamp, &held, &errorInfo_), kPluginWarning);
    EXPECT_EQ(shown(held), kPluginTimeShown);
    EXPECT_EQ(textOf(errorInfo_), "untouched");
}

// An unknown task is reported before the id, and still leaves the all-zero time.
TEST_F(AbsoluteTimeTest, AnUnknownTaskComesBeforeTheRefusedId)
{
    OtAbsoluteTime held = kHeldTime;
    EXPECT_EQ(get229A(kUnknownTask, nullptr, kCalibrationExpirationDate, &held, &errorInfo_), kInvalidTask);
    EXPECT_EQ(shown(held), kAllZero);
    EXPECT_EQ(set229A(kUnknownTask, nullptr, kCalibrationExpirationDate, nullptr, &errorInfo_), kInvalidTask);
    EXPECT_EQ(reset304D(kUnknownTask, nullptr, kCalibrationDate, &errorInfo_), kInvalidTask);
}

} // namespace
