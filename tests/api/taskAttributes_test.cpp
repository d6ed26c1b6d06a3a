// The accessors of the task's own attributes as rows of the accessors' table: no active list in
// the call, in the plug-in's line or in the log.

#include "attributeCalls.h"
#include "hostInputArrays.h"
#include "hostVariables.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kFinite = 10304;

const AccessorCase kRows[] = {
    {"getTaskBool",
     "getTaskBool",
     kId,
     answerBool("getTaskAttributeBool", true),
     callTaskGetter<uint8_t>(&getTaskBool),
     "getTaskAttributeBool(task1,4660)",
     "1",
     "0",
     {getterIdParam(kId)},
     {{"*paramValue", 1, 1, kLoggedBool, 1}},
     {{"*paramValue", 1, 1, kLoggedBool, 0}}},
    {"setTaskBool",
     "setTaskBool",
     kId,
     nullptr,
     callTaskSetter<uint8_t>(&setTaskBool, 2),
     "setTaskAttributeBool(task1,4660,1)",
     "",
     "",
     {setterIdParam(kId), {"*paramValue", 1, 1, kLoggedBool}}},
    {"resetTaskBool",
     "resetTaskBool",
     kId,
     nullptr,
     callTaskReset(&resetTaskBool),
     "resetTaskAttributeBool(task1,4660)",
     "",
     "",
     {setterIdParam(kId)}},
    {"getTaskI32",
     "getTaskI32",
     kId,
     answer("getTaskAttributeI32", -7),
     callTaskGetter<int32_t>(&getTaskI32),
     "getTaskAttributeI32(task1,4660)",
     "-7",
     "0",
     {getterIdParam(kId)},
     {wordParam(4, kLoggedI32, -7)},
     {wordParam(4, kLoggedI32, 0)}},
    {"setTaskI32",
     "setTaskI32",
     kId,
     nullptr,
     callTaskSetter<int32_t>(&setTaskI32, INT32_MIN),
     "setTaskAttributeI32(task1,4660,-2147483648)",
     "",
     "",
     {setterIdParam(kId), wordParam(4, kLoggedI32, INT32_MIN)}},
    {"resetTaskI32",
     "resetTaskI32",
     kId,
     nullptr,
     callTaskReset(&resetTaskI32),
     "resetTaskAttributeI32(task1,4660)",
     "",
     "",
     {setterIdParam(kId)}},
    {"getTaskI32Enum",
     "getTaskI32Enum",
     kId,
     answer("getTaskAttributeI32", kFinite),
     callTaskGetter<int32_t>(&getTaskI32Enum),
     "getTaskAttributeI32(task1,4660)",
     "10304",
     "-1",
     {getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kFinite)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setTaskI32Enum",
     "setTaskI32Enum",
     kId,
     nullptr,
     callTaskSetter<int32_t>(&setTaskI32Enum, kFinite),
     "setTaskAttributeI32(task1,4660,10304)",
     "",
     "",
     {setterIdParam(kId), wordParam(4, kLoggedEnumerated, kFinite)}},
    {"resetTaskI32Enum",
     "resetTaskI32Enum",
     kId,
     nullptr,
     callTaskReset(&resetTaskI32Enum),
     "resetTaskAttributeI32(task1,4660)",
     "",
     "",
     {setterIdParam(kId)}},
    {"getTaskWstring",
     "getTaskWstring",
     kId,
     answerText("getTaskAttributeString", "Dev1"),
     callTaskTextGetter(&getTaskWstring),
     "getTaskAttributeString(task1,4660,@)",
     "Dev1",
     "",
     {getterIdParam(kId)},
     {textParam("paramValue", "Dev1")},
     {textParam("paramValue", "")}},
    {"setTaskWstring",
     "setTaskWstring",
     kId,
     nullptr,
     callTaskTextSetter(&setTaskWstring, " a b\n"),
     "setTaskAttributeString(task1,4660,\"a b\")",
     "",
     "",
     {setterIdParam(kId), textParam("paramValue", " a b\n")}},
    {"resetTaskWstring",
     "resetTaskWstring",
     kId,
     nullptr,
     callTaskReset(&resetTaskWstring),
     "resetTaskAttributeString(task1,4660)",
     "",
     "",
     {setterIdParam(kId)}},
    {"getTaskWstringVtr",
     "getTaskWstringVtr",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setItems("getTaskAttributeStringVtr", {"a", "bc"});
     },
     [](const AccessorArgs& a, std::string& value) {
         TextsVariable array;
         const int32_t code = getTaskWstringVtr(a.task, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getTaskAttributeStringVtr(task1,4660,@)",
     "[\"a\",\"bc\"]",
     "[]",
     {getterIdParam(kId)},
     {{"paramValue.size", 4, 4, kLoggedI32, 2}, textParam("paramValue[0]", "a"), textParam("paramValue[1]", "bc")},
     {{"paramValue.size", 4, 4, kLoggedI32, 0}}},
    {"setTaskWstringVtr",
     "setTaskWstringVtr",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         const HostRuntime host("otrt.dll");
         HostInputArrays arrays(host);
         const OtStringArray texts = arrays.texts({" a ", nullptr});
         return setTaskWstringVtr(a.task, a.attributeID, &texts, a.errorInfo);
     },
     "setTaskAttributeStringVtr(task1,4660,[\" a \",\"\"])",
     "",
     "",
     {setterIdParam(kId),
      {"paramValue.size", 4, 4, kLoggedI32, 2},
      textParam("paramValue[0]", " a "),
      textParam("paramValue[1]", "")}},
    {"resetTaskWstringVtr",
     "resetTaskWstringVtr",
     kId,
     nullptr,
     callTaskReset(&resetTaskWstringVtr),
     "resetTaskAttributeStringVtr(task1,4660)",
     "",
     "",
     {setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(TaskAttributes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

} // namespace
