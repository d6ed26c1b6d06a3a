// The device accessors, as rows of the accessors' table: those that only record the host's
// active list, the three that take none, the multi accessors that hand on the devices it names,
// and the device texts. Beyond the table: whatever the active list, the recording accessors hand
// the plug-in the empty list.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "hostVariables.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x2345;
constexpr int32_t kVolts = 10348;
constexpr int32_t kNoSuchConstant = 123456789;
constexpr double kSentF64 = -0.125;

const AccessorCase kRows[] = {
    {"getDeviceBoolAP",
     "getDeviceBoolAP",
     kId,
     answerBool("getDeviceAttributeBool", true),
     callGetter(&getDeviceBoolAP),
     "getDeviceAttributeBool(task1,[],9029)",
     "1",
     "0",
     {activeParam(), getterIdParam(kId)},
     {{"*paramValue", 1, 1, kLoggedBool, 1}},
     {{"*paramValue", 1, 1, kLoggedBool, 0}}},
    {"setDeviceBoolAP",
     "setDeviceBoolAP",
     kId,
     nullptr,
     callSetter<uint8_t>(&setDeviceBoolAP, 2),
     "setDeviceAttributeBool(task1,[],9029,1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), {"*paramValue", 1, 1, kLoggedBool}}},
    {"resetDeviceBoolAP",
     "resetDeviceBoolAP",
     kId,
     nullptr,
     callReset(&resetDeviceBoolAP),
     "resetDeviceAttributeBool(task1,[],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getDeviceF64AP",
     "getDeviceF64AP",
     kId,
     [](PluginStandin& p) { p.setResultF64("getDeviceAttributeF64", 2.5); },
     callGetter(&getDeviceF64AP),
     "getDeviceAttributeF64(task1,[],9029)",
     "2.5",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", 2.5)},
     {f64Param("*paramValue", 0)}},
    {"setDeviceF64AP",
     "setDeviceF64AP",
     kId,
     nullptr,
     callSetter(&setDeviceF64AP, kSentF64),
     "setDeviceAttributeF64(task1,[],9029,-0.125)",
     "",
     "",
     {activeParam(), setterIdParam(kId), f64Param("*paramValue", kSentF64)}},
    {"resetDeviceF64AP",
     "resetDeviceF64AP",
     kId,
     nullptr,
     callReset(&resetDeviceF64AP),
     "resetDeviceAttributeF64(task1,[],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getDeviceI32Enum",
     "getDeviceI32Enum",
     kId,
     answer("getDeviceAttributeI32", kVolts),
     callTaskGetter(&getDeviceI32Enum),
     "getDeviceAttributeI32(task1,[],9029)",
     "10348",
     "-1",
     {getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kVolts)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setDeviceI32Enum",
     "setDeviceI32Enum",
     kId,
     nullptr,
     callTaskSetter(&setDeviceI32Enum, kNoSuchConstant),
     "setDeviceAttributeI32(task1,[],9029,123456789)",
     "",
     "",
     {setterIdParam(kId), wordParam(4, kLoggedEnumerated, kNoSuchConstant)}},
    {"resetDeviceI32Enum",
     "resetDeviceI32Enum",
     kId,
     nullptr,
     callTaskReset(&resetDeviceI32Enum),
     "resetDeviceAttributeI32(task1,[],9029)",
     "",
     "",
     {setterIdParam(kId)}},
    {"getDeviceI32EnumAP",
     "getDeviceI32EnumAP",
     kId,
     answer("getDeviceAttributeI32", kVolts),
     callGetter(&getDeviceI32EnumAP),
     "getDeviceAttributeI32(task1,[],9029)",
     "10348",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kVolts)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setDeviceI32EnumAP",
     "setDeviceI32EnumAP",
     kId,
     nullptr,
     callSetter(&setDeviceI32EnumAP, -1),
     "setDeviceAttributeI32(task1,[],9029,-1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, -1)}},
    {"resetDeviceI32EnumAP",
     "resetDeviceI32EnumAP",
     kId,
     nullptr,
     callReset(&resetDeviceI32EnumAP),
     "resetDeviceAttributeI32(task1,[],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getDeviceU32AP",
     "getDeviceU32AP",
     kId,
     answer("getDeviceAttributeU32", 0xFFFFFFFF),
     callGetter(&getDeviceU32AP),
     "getDeviceAttributeU32(task1,[],9029)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, -1)},
     {wordParam(4, kLoggedU32, 0)}},
    {"setDeviceU32AP",
     "setDeviceU32AP",
     kId,
     nullptr,
     callSetter<uint32_t>(&setDeviceU32AP, 0x80000001),
     "setDeviceAttributeU32(task1,[],9029,2147483649)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedU32, static_cast<int32_t>(0x80000001))}},
    {"resetDeviceU32AP",
     "resetDeviceU32AP",
     kId,
     nullptr,
     callReset(&resetDeviceU32AP),
     "resetDeviceAttributeU32(task1,[],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getDeviceWstringVtrAP",
     "getDeviceWstringVtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setItems("getDeviceAttributeStringVtr", {"Dev1", "Dev2"});
     },
     [](const AccessorArgs& a, std::string& value) {
         TextsVariable array;
         const int32_t code =
             getDeviceWstringVtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getDeviceAttributeStringVtr(task1,[],9029,@)",
     "[\"Dev1\",\"Dev2\"]",
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue.size", 4, 4, kLoggedI32, 2}, textParam("paramValue[0]", "Dev1"), textParam("paramValue[1]", "Dev2")},
     {{"paramValue.size", 4, 4, kLoggedI32, 0}}},
    {"getDeviceMultiF64AP",
     "getDeviceMultiF64AP",
     kId,
     [](PluginStandin& p) { p.setResultF64("getDeviceAttributeF64", -4); },
     callGetter(&getDeviceMultiF64AP),
     "getDeviceAttributeF64(task1,[\"ch1\",\"ch2\"],9029)",
     "-4",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", -4)},
     {f64Param("*paramValue", 0)}},
    {"setDeviceMultiF64AP",
     "setDeviceMultiF64AP",
     kId,
     nullptr,
     callSetter(&setDeviceMultiF64AP, kSentF64),
     "setDeviceAttributeF64(task1,[\"ch1\",\"ch2\"],9029,-0.125)",
     "",
     "",
     {activeParam(), setterIdParam(kId), f64Param("*paramValue", kSentF64)}},
    {"resetDeviceMultiF64AP",
     "resetDeviceMultiF64AP",
     kId,
     nullptr,
     callReset(&resetDeviceMultiF64AP),
     "resetDeviceAttributeF64(task1,[\"ch1\",\"ch2\"],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getDeviceMultiI32EnumAP",
     "getDeviceMultiI32EnumAP",
     kId,
     answer("getDeviceAttributeI32", kVolts),
     callGetter(&getDeviceMultiI32EnumAP),
     "getDeviceAttributeI32(task1,[\"ch1\",\"ch2\"],9029)",
     "10348",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kVolts)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setDeviceMultiI32EnumAP",
     "setDeviceMultiI32EnumAP",
     kId,
     nullptr,
     callSetter(&setDeviceMultiI32EnumAP, kNoSuchConstant),
     "setDeviceAttributeI32(task1,[\"ch1\",\"ch2\"],9029,123456789)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, kNoSuchConstant)}},
    {"resetDeviceMultiI32EnumAP",
     "resetDeviceMultiI32EnumAP",
     kId,
     nullptr,
     callReset(&resetDeviceMultiI32EnumAP),
     "resetDeviceAttributeI32(task1,[\"ch1\",\"ch2\"],9029)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(Devices, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

using DeviceAttributeTest = TaskExportTest;

// The recording accessors never read the list: a null pointer or a malformed range is no error.
TEST_F(DeviceAttributeTest, AnyActiveListGivesTheEmptyList)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("");
    OtString handles[] = {nullptr, text("Dev1, Dev2"), text("Dev1/ai0:x"), text(" , ")};
    OtString* const lists[] = {nullptr, &handles[0], &handles[1], &handles[2], &handles[3]};
    for (OtString* list : lists) {
        plugin().reset();
        plugin().hideAddresses();
        double value = 0;
        EXPECT_EQ(getDeviceF64AP(task, list, kId, &value, &errorInfo), 0);
        TextsVariable texts;
        EXPECT_EQ(getDeviceWstringVtrAP(task, list, kId, texts.variable(), &errorInfo), 0);
        EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"getDeviceAttributeF64(task1,[],9029)",
                                                              "getDeviceAttributeStringVtr(task1,[],9029,@)"}));
    }
}

} // namespace
