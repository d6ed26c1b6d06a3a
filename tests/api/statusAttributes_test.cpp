// The accessors of single task-status and write-status attributes by their id, as rows of the
// accessors' table (which also gives each another id), and what the table does not show: the
// order of the checks, a null array variable, and a task without channels, which answers its own
// status.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "hostVariables.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kBigCount = 0xFFFFFFFF;

template <class Getter> auto callTexts(Getter get)
{
    return [get](const AccessorArgs& a, std::string& value) {
        TextsVariable array;
        int32_t code = 0;
        if constexpr (std::is_invocable_v<Getter, uint64_t, uint32_t, OtStringArray*, OtString*>) {
            code = get(a.task, a.attributeID, array.variable(), a.errorInfo);
        } else {
            code = get(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
        }
        value = array.text();
        return code;
    };
}

// The plug-in appends the names through the adder, whose address its line leaves out.
auto names(const char* entry, const std::vector<const char*>& items)
{
    return [entry, items](PluginStandin& p) {
        p.hideAddresses();
        p.setItems(entry, items);
    };
}

// The records under the accessors' own names.
LoggedParam u32Record(const char* name, int32_t bits)
{
    return {name, 4, 4, kLoggedU32, bits};
}
LoggedParam flagRecord(const char* name, int32_t bits)
{
    return {name, 1, 1, kLoggedBool, bits};
}
LoggedParam sizeRecord(const char* name, int32_t count)
{
    return {name, 4, 4, kLoggedI32, count};
}

const std::vector<const char*> kTwoChannels = {"Dev1/ao0", "Dev2/ao1"};

const AccessorCase kRows[] = {
    // The task's status: no active list.
    {"get1273",
     "getChannels",
     0x1273,
     names("getTaskAttributeStringVtr", kTwoChannels),
     callTexts(&get1273),
     "getTaskAttributeStringVtr(task1,4723,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {getterIdParam(0x1273)},
     {sizeRecord("TaskChannelsValue.size", 2), textParam("TaskChannelsValue[0]", "Dev1/ao0"),
      textParam("TaskChannelsValue[1]", "Dev2/ao1")},
     {sizeRecord("TaskChannelsValue.size", 0)}},
    {"get230E",
     "getDevices",
     0x230E,
     names("getTaskAttributeStringVtr", {"Dev1", "Dev2"}),
     callTexts(&get230E),
     "getTaskAttributeStringVtr(task1,8974,@)",
     "[\"Dev1\",\"Dev2\"]",
     "[]",
     {getterIdParam(0x230E)},
     {sizeRecord("TaskDevicesValue.size", 2), textParam("TaskDevicesValue[0]", "Dev1"),
      textParam("TaskDevicesValue[1]", "Dev2")},
     {sizeRecord("TaskDevicesValue.size", 0)}},
    {"get2181",
     "getNumChans",
     0x2181,
     answer("getTaskAttributeU32", 2),
     callTaskGetter(&get2181),
     "getTaskAttributeU32(task1,8577)",
     "2",
     "0",
     {getterIdParam(0x2181)},
     {u32Record("*TaskNumChansValue", 2)},
     {u32Record("*TaskNumChansValue", 0)}},
    {"get29BA",
     "getNumDevices",
     0x29BA,
     answer("getTaskAttributeU32", 3),
     callTaskGetter(&get29BA),
     "getTaskAttributeU32(task1,10682)",
     "3",
     "0",
     {getterIdParam(0x29BA)},
     {u32Record("*TaskNumDevicesValue", 3)},
     {u32Record("*TaskNumDevicesValue", 0)}},
    {"get1274",
     "getDone",
     0x1274,
     answerBool("getTaskAttributeBool", false),
     callTaskGetter(&get1274),
     "getTaskAttributeBool(task1,4724)",
     "0",
     "0",
     {getterIdParam(0x1274)},
     {flagRecord("*TaskCompleteValue", 0)},
     {flagRecord("*TaskCompleteValue", 0)}},

    // The write fault flags: the active list is recorded, the operation receives none.
    {"get29E8",
     "getOvercurrentChansExist",
     0x29E8,
     answerBool("getDeviceAttributeBool", false),
     callGetter(&get29E8),
     "getDeviceAttributeBool(task1,[],10728)",
     "0",
     "0",
     {activeParam(), getterIdParam(0x29E8)},
     {flagRecord("*WriteOvercurrentChansExistValue", 0)},
     {flagRecord("*WriteOvercurrentChansExistValue", 0)}},
    {"get29E9",
     "getOvercurrentChans",
     0x29E9,
     names("getDeviceAttributeStringVtr", kTwoChannels),
     callTexts(&get29E9),
     "getDeviceAttributeStringVtr(task1,[],10729,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x29E9)},
     {sizeRecord("WriteOvercurrentChansValue.size", 2), textParam("WriteOvercurrentChansValue[0]", "Dev1/ao0"),
      textParam("WriteOvercurrentChansValue[1]", "Dev2/ao1")},
     {sizeRecord("WriteOvercurrentChansValue.size", 0)}},
    {"get2A84",
     "getOvertemperatureChansExist",
     0x2A84,
     answer("getDeviceAttributeBool", 1),
     callGetter(&get2A84),
     "getDeviceAttributeBool(task1,[],10884)",
     "1",
     "0",
     {activeParam(), getterIdParam(0x2A84)},
     {flagRecord("*WriteOvertemperatureChansExistValue", 1)},
     {flagRecord("*WriteOvertemperatureChansExistValue", 0)}},
    {"get3083",
     "getOvertemperatureChans",
     0x3083,
     names("getDeviceAttributeStringVtr", kTwoChannels),
     callTexts(&get3083),
     "getDeviceAttributeStringVtr(task1,[],12419,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x3083)},
     {sizeRecord("WriteOvertemperatureChansValue.size", 2), textParam("WriteOvertemperatureChansValue[", "Dev1/ao0"),
      textParam("WriteOvertemperatureChansValue[", "Dev2/ao1")},
     {sizeRecord("WriteOvertemperatureChansValue.size", 0)}},
    {"get30BB",
     "getExternalOvervoltageChansExist",
     0x30BB,
     answerBool("getWriteAttributeBool", false),
     callGetter(&get30BB),
     "getWriteAttributeBool(task1,[],12475)",
     "0",
     "0",
     {activeParam(), getterIdParam(0x30BB)},
     {flagRecord("*WriteExternalOvervoltageChansExistValue", 0)},
     {flagRecord("*WriteExternalOvervoltageChansExistValue", 0)}},
    {"get30BC",
     "getExternalOvervoltageChans",
     0x30BC,
     names("getWriteAttributeStringVtr", kTwoChannels),
     callTexts(&get30BC),
     "getWriteAttributeStringVtr(task1,[],12476,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x30BC)},
     {sizeRecord("WriteExternalOvervoltageChansValue.size", 2),
      textParam("WriteExternalOvervoltageChansVa", "Dev1/ao0"),
      textParam("WriteExternalOvervoltageChansVa", "Dev2/ao1")},
     {sizeRecord("WriteExternalOvervoltageChansValue.size", 0)}},
    {"get3084",
     "getOverloadedChansExist",
     0x3084,
     answer("getDeviceAttributeBool", 1),
     callGetter(&get3084),
     "getDeviceAttributeBool(task1,[],12420)",
     "1",
     "0",
     {activeParam(), getterIdParam(0x3084)},
     {flagRecord("*WriteOverloadedChansExistValue", 1)},
     {flagRecord("*WriteOverloadedChansExistValue", 0)}},
    {"get3085",
     "getOverloadedChans",
     0x3085,
     names("getDeviceAttributeStringVtr", kTwoChannels),
     callTexts(&get3085),
     "getDeviceAttributeStringVtr(task1,[],12421,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x3085)},
     {sizeRecord("WriteOverloadedChansValue.size", 2), textParam("WriteOverloadedChansValue[0]", "Dev1/ao0"),
      textParam("WriteOverloadedChansValue[1]", "Dev2/ao1")},
     {sizeRecord("WriteOverloadedChansValue.size", 0)}},
    {"get29EA",
     "getOpenCurrentLoopChansExist",
     0x29EA,
     answer("getDeviceAttributeBool", 1),
     callGetter(&get29EA),
     "getDeviceAttributeBool(task1,[],10730)",
     "1",
     "0",
     {activeParam(), getterIdParam(0x29EA)},
     {flagRecord("*WriteOpenCurrentLoopChansExistValue", 1)},
     {flagRecord("*WriteOpenCurrentLoopChansExistValue", 0)}},
    {"get29EB",
     "getOpenCurrentLoopChans",
     0x29EB,
     names("getDeviceAttributeStringVtr", kTwoChannels),
     callTexts(&get29EB),
     "getDeviceAttributeStringVtr(task1,[],10731,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x29EB)},
     {sizeRecord("WriteOpenCurrentLoopChansValue.size", 2), textParam("WriteOpenCurrentLoopChansValue[", "Dev1/ao0"),
      textParam("WriteOpenCurrentLoopChansValue[", "Dev2/ao1")},
     {sizeRecord("WriteOpenCurrentLoopChansValue.size", 0)}},
    {"get29EC",
     "getPowerSupplyFaultChansExist",
     0x29EC,
     answer("getDeviceAttributeBool", 1),
     callGetter(&get29EC),
     "getDeviceAttributeBool(task1,[],10732)",
     "1",
     "0",
     {activeParam(), getterIdParam(0x29EC)},
     {flagRecord("*WritePowerSupplyFaultChansExistValue", 1)},
     {flagRecord("*WritePowerSupplyFaultChansExistValue", 0)}},
    {"get29ED",
     "getPowerSupplyFaultChans",
     0x29ED,
     names("getDeviceAttributeStringVtr", kTwoChannels),
     callTexts(&get29ED),
     "getDeviceAttributeStringVtr(task1,[],10733,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x29ED)},
     {sizeRecord("WritePowerSupplyFaultChansValue.size", 2), textParam("WritePowerSupplyFaultChansValue", "Dev1/ao0"),
      textParam("WritePowerSupplyFaultChansValue", "Dev2/ao1")},
     {sizeRecord("WritePowerSupplyFaultChansValue.size", 0)}},
    {"get313F",
     "getSync.UnlockedChansExist",
     0x313F,
     answer("getWriteAttributeBool", 1),
     callGetter(&get313F),
     "getWriteAttributeBool(task1,[],12607)",
     "1",
     "0",
     {activeParam(), getterIdParam(0x313F)},
     {flagRecord("*WriteSyncUnlockedChansExistValue", 1)},
     {flagRecord("*WriteSyncUnlockedChansExistValue", 0)}},
    {"get3140",
     "getSync.UnlockedChans",
     0x3140,
     names("getWriteAttributeStringVtr", kTwoChannels),
     callTexts(&get3140),
     "getWriteAttributeStringVtr(task1,[],12608,@)",
     "[\"Dev1/ao0\",\"Dev2/ao1\"]",
     "[]",
     {activeParam(), getterIdParam(0x3140)},
     {sizeRecord("WriteSyncUnlockedChansValue.size", 2), textParam("WriteSyncUnlockedChansValue[0]", "Dev1/ao0"),
      textParam("WriteSyncUnlockedChansValue[1]", "Dev2/ao1")},
     {sizeRecord("WriteSyncUnlockedChansValue.size", 0)}},

    // The write counts.
    {"get217D",
     "getRawDataWidth",
     0x217D,
     answer("getWriteAttributeU32", 16),
     callGetter(&get217D),
     "getWriteAttributeU32(task1,[],8573)",
     "16",
     "0",
     {activeParam(), getterIdParam(0x217D)},
     {u32Record("*WriteRawDataWidthValue", 16)},
     {u32Record("*WriteRawDataWidthValue", 0)}},
    {"get217E",
     "getNumChans",
     0x217E,
     answer("getWriteAttributeU32", kBigCount),
     callGetter(&get217E),
     "getWriteAttributeU32(task1,[],8574)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(0x217E)},
     {u32Record("*WriteNumChansValue", -1)},
     {u32Record("*WriteNumChansValue", 0)}},
    {"get217F",
     "getDO.NumBooleansPerChan",
     0x217F,
     answer("getWriteAttributeU32", 8),
     callGetter(&get217F),
     "getWriteAttributeU32(task1,[],8575)",
     "8",
     "0",
     {activeParam(), getterIdParam(0x217F)},
     {u32Record("*WriteDigitalLinesBytesPerChanValue", 8)},
     {u32Record("*WriteDigitalLinesBytesPerChanValue", 0)}},
};

INSTANTIATE_TEST_SUITE_P(StatusAttributes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(StatusAttributes, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kSpecifiedAttrNotValid = -200233;
constexpr int32_t kInvalidParameter = -52005;
constexpr uint64_t kUnknownTask = 0xDEAD0;

class StatusAttributeTest : public TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("");
    }
    OtString errorInfo_ = nullptr;
};

TEST_F(StatusAttributeTest, TheLookupAndTheNullTestComeBeforeTheIdTest)
{
    const uint64_t task = createTask();
    EXPECT_EQ(get217E(task, nullptr, 0x217D, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(get2181(task, 0x29BA, nullptr, &errorInfo_), kNullPointer);
    uint8_t done = 1;
    EXPECT_EQ(get1274(kUnknownTask, 0x1273, &done, &errorInfo_), kInvalidTask);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(get29E8(kUnknownTask, nullptr, 0x29E9, nullptr, &errorInfo_), kInvalidTask);
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(StatusAttributeTest, TheRecordOfARefusedIdShowsTheFailureValue)
{
    CallLogView::offer();
    const uint64_t task = createTask("Counted", "ch1");
    uint32_t width = kUntouched;
    ASSERT_EQ(get217D(task, nullptr, 0x217E, &width, &errorInfo_), kSpecifiedAttrNotValid);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[4].name, std::string("*WriteRawDataWidthValue"));
    EXPECT_EQ(CallLogView::value<uint32_t>(records[4]), 0u);
}

// All the names reach the host; the log holds the count and the first five.
TEST_F(StatusAttributeTest, ALongListRecordsItsCountAndFiveNames)
{
    CallLogView::offer();
    const uint64_t task = createTask("Listed", "ch1");
    plugin().setItems("getTaskAttributeStringVtr", {"a0", "a1", "a2", "a3", "a4", "a5", "a6"});
    TextsVariable channels;
    ASSERT_EQ(get1273(task, 0x1273, channels.variable(), &errorInfo_), 0);
    EXPECT_EQ(channels.text(), "[\"a0\",\"a1\",\"a2\",\"a3\",\"a4\",\"a5\",\"a6\"]");
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(records[3].name, std::string("TaskChannelsValue.size"));
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), 7);
    EXPECT_EQ(records[8].name, std::string("TaskChannelsValue[4]"));
    EXPECT_EQ(CallLogView::text(records[8]), "a4");
    EXPECT_EQ(records[9].name, std::string("extendedErrorInfoForKiv"));
}

// The item adder refuses a null variable; nothing is written or recorded of the array.
TEST_F(StatusAttributeTest, ANullArrayVariableIsRefusedByTheAdder)
{
    CallLogView::offer();
    const uint64_t task = createTask("Listed", "ch1");
    ASSERT_EQ(get1273(task, 0x1273, nullptr, &errorInfo_), kInvalidParameter);
    ASSERT_EQ(get29E9(task, nullptr, 0x29E9, nullptr, &errorInfo_), kInvalidParameter);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[4].name, std::string("extendedErrorInfoForKiv")) << "the first return";
}

// Without channels the task has no plug-in task, and answers its counts and its done flag itself.
TEST_F(StatusAttributeTest, ATaskWithoutChannelsAnswersItsOwnStatus)
{
    const uint64_t task = createTask("", "");
    uint32_t channels = kUntouched;
    uint32_t devices = kUntouched;
    uint8_t done = 0;
    TextsVariable names;
    EXPECT_EQ(get1273(task, 0x1273, names.variable(), &errorInfo_), 0);
    EXPECT_EQ(get230E(task, 0x230E, names.variable(), &errorInfo_), 0);
    EXPECT_EQ(names.text(), "null") << "the host's array as it was";
    EXPECT_EQ(get2181(task, 0x2181, &channels, &errorInfo_), 0);
    EXPECT_EQ(get29BA(task, 0x29BA, &devices, &errorInfo_), 0);
    EXPECT_EQ(get1274(task, 0x1274, &done, &errorInfo_), 0);
    EXPECT_EQ(channels, 0u);
    EXPECT_EQ(devices, 0u);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
