// The channel accessors of Booleans and doubles, as rows of the accessors' table.

#include "accessorTable.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr double kSentF64 = -0.125;
constexpr double kPluginF64 = 2.5;

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const AccessorCase kRows[] = {
    {"getChannelBoolAP",
     "getChannelBoolAP",
     kId,
     [](PluginStandin& p) { p.setResult("getChannelAttributeBool", PluginStandin::kTrueWithHighBits); },
     [](const AccessorArgs& a, std::string& value) {
         uint8_t flag = 7;
         const int32_t code = getChannelBoolAP(a.task, a.activeProperty, a.attributeID, &flag, a.errorInfo);
         value = std::to_string(flag);
         return code;
     },
     "getChannelAttributeBool(task1,[\"ch1\",\"ch2\"],4660)",
     "1",
     "0",
     {activeParam(), getterIdParam(kId)},
     {{"*paramValue", 1, 1, kLoggedBool, 1}},
     {{"*paramValue", 1, 1, kLoggedBool, 0}}},
    {"setChannelBoolAP",
     "setChannelBoolAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         const uint8_t flag = 2; // any non-zero byte is true
         return setChannelBoolAP(a.task, a.activeProperty, a.attributeID, &flag, a.errorInfo);
     },
     "setChannelAttributeBool(task1,[\"ch1\",\"ch2\"],4660,1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), {"*paramValue", 1, 1, kLoggedBool}}},
    {"resetChannelBoolAP",
     "resetChannelBoolAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return resetChannelBoolAP(a.task, a.activeProperty, a.attributeID, a.errorInfo);
     },
     "resetChannelAttributeBool(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getChannelF64AP",
     "getChannelF64AP",
     kId,
     [](PluginStandin& p) { p.setResultF64("getChannelAttributeF64", kPluginF64); },
     [](const AccessorArgs& a, std::string& value) {
         double number = 9;
         const int32_t code = getChannelF64AP(a.task, a.activeProperty, a.attributeID, &number, a.errorInfo);
         value = ::number(number);
         return code;
     },
     "getChannelAttributeF64(task1,[\"ch1\",\"ch2\"],4660)",
     "2.5",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", kPluginF64)},
     {f64Param("*paramValue", 0)}},
    {"setChannelF64AP",
     "setChannelF64AP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return setChannelF64AP(a.task, a.activeProperty, a.attributeID, &kSentF64, a.errorInfo);
     },
     "setChannelAttributeF64(task1,[\"ch1\",\"ch2\"],4660,-0.125)",
     "",
     "",
     {activeParam(), setterIdParam(kId), f64Param("*paramValue", kSentF64)}},
    {"resetChannelF64AP",
     "resetChannelF64AP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return resetChannelF64AP(a.task, a.activeProperty, a.attributeID, a.errorInfo);
     },
     "resetChannelAttributeF64(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(ChannelScalars, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

} // namespace
