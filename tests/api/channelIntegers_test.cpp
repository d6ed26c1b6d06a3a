// The channel accessors of 32-bit integers, enumerations and units, as rows of the accessors'
// table, and what the table does not show: an enumeration's -1 as a value and as the failure.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kAllBits = -1; // as an i32; 4294967295 as a u32
constexpr int32_t kVolts = 10348;
constexpr int32_t kNoSuchConstant = 123456789;

const AccessorCase kRows[] = {
    {"getChannelI32AP",
     "getChannelI32AP",
     kId,
     answer("getChannelAttributeI32", -7),
     callGetter(&getChannelI32AP),
     "getChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "-7",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedI32, -7)},
     {wordParam(4, kLoggedI32, 0)}},
    {"setChannelI32AP",
     "setChannelI32AP",
     kId,
     nullptr,
     callSetter(&setChannelI32AP, kAllBits),
     "setChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660,-1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedI32, kAllBits)}},
    {"resetChannelI32AP",
     "resetChannelI32AP",
     kId,
     nullptr,
     callReset(&resetChannelI32AP),
     "resetChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getChannelU32AP",
     "getChannelU32AP",
     kId,
     answer("getChannelAttributeU32", 0xFFFFFFFF),
     callGetter(&getChannelU32AP),
     "getChannelAttributeU32(task1,[\"ch1\",\"ch2\"],4660)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, kAllBits)},
     {wordParam(4, kLoggedU32, 0)}},
    {"setChannelU32AP",
     "setChannelU32AP",
     kId,
     nullptr,
     callSetter<uint32_t>(&setChannelU32AP, 0x80000001),
     "setChannelAttributeU32(task1,[\"ch1\",\"ch2\"],4660,2147483649)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedU32, static_cast<int32_t>(0x80000001))}},
    {"resetChannelU32AP",
     "resetChannelU32AP",
     kId,
     nullptr,
     callReset(&resetChannelU32AP),
     "resetChannelAttributeU32(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},

    {"getChannelI32EnumAP",
     "getChannelI32EnumAP",
     kId,
     answer("getChannelAttributeI32", kVolts),
     callGetter(&getChannelI32EnumAP),
     "getChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "10348",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kVolts)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setChannelI32EnumAP",
     "setChannelI32EnumAP",
     kId,
     nullptr,
     callSetter(&setChannelI32EnumAP, kNoSuchConstant),
     "setChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660,123456789)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, kNoSuchConstant)}},
    {"resetChannelI32EnumAP",
     "resetChannelI32EnumAP",
     kId,
     nullptr,
     callReset(&resetChannelI32EnumAP),
     "resetChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getChannelI32EnumObservableAP",
     "getChannelI32EnumObservableAP",
     kId,
     answer("getChannelAttributeI32", 0),
     callGetter(&getChannelI32EnumObservableAP),
     "getChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "0",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, 0)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setChannelI32EnumObservableAP",
     "setChannelI32EnumObservableAP",
     kId,
     nullptr,
     callSetter(&setChannelI32EnumObservableAP, kVolts),
     "setChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660,10348)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, kVolts)}},
    {"resetChannelI32EnumObservableAP",
     "resetChannelI32EnumObservableAP",
     kId,
     nullptr,
     callReset(&resetChannelI32EnumObservableAP),
     "resetChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getChannelUnitsAP",
     "getChannelUnitsAP",
     kId,
     answer("getChannelAttributeI32", kVolts),
     callGetter(&getChannelUnitsAP),
     "getChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "10348",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedI32, kVolts)},
     {wordParam(4, kLoggedI32, -1)}},
    {"setChannelUnitsAP",
     "setChannelUnitsAP",
     kId,
     nullptr,
     callSetter(&setChannelUnitsAP, kVolts),
     "setChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660,10348)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedI32, kVolts)}},
    {"resetChannelUnitsAP",
     "resetChannelUnitsAP",
     kId,
     nullptr,
     callReset(&resetChannelUnitsAP),
     "resetChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(ChannelIntegers, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

constexpr int32_t kInvalidTask = -200088;
constexpr uint64_t kUnknownTask = 0xDEAD0;

class ChannelEnumerationTest : public TaskExportTest {};

// -1 is a value like any other: only the status tells it from the failure value.
TEST_F(ChannelEnumerationTest, MinusOneIsTheFailureValueAndAlsoAValue)
{
    CallLogView::offer();
    OtString errorInfo = text("");
    int32_t value = kUntouched;
    EXPECT_EQ(getChannelI32EnumAP(kUnknownTask, nullptr, kId, &value, &errorInfo), kInvalidTask);
    EXPECT_EQ(value, -1);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[3].name, std::string("*paramValue"));
    EXPECT_EQ(records[3].typeCode, kLoggedEnumerated);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), -1) << "the log shows the failure value";

    const uint64_t task = createTask();
    plugin().setResult("getChannelAttributeI32", -1);
    value = kUntouched;
    EXPECT_EQ(getChannelUnitsAP(task, nullptr, kId, &value, &errorInfo), 0);
    EXPECT_EQ(value, -1);
}

} // namespace
