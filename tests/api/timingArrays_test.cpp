// The timing accessors of numeric arrays as rows of the accessors' table: the active list names
// the channels, the array crosses through the host's own block.

#include "accessorTable.h"
#include "hostVariables.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kLoggedEnumArray = 102;
constexpr int32_t kRising = 10280;
constexpr int32_t kFalling = 10171;

const AccessorCase kRows[] = {
    {"getTimingF64VtrAP",
     "getTimingF64VtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setNumbers("getTimingAttributeF64Vtr", {0.25, -3, 1e6});
     },
     [](const AccessorArgs& a, std::string& value) {
         NumbersVariable<double> array({9});
         const int32_t code = getTimingF64VtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getTimingAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "[9,0.25,-3,1000000]", // appended to what the host's array held
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue.size", 4, 4, kLoggedI32, 4}, {"paramValue", 8, 32, kLoggedF64Array, {}, {}, {9, 0.25, -3, 1e6}}},
     {{"paramValue.size", 4, 4, kLoggedI32, 0}, {"paramValue", 8, 0, kLoggedF64Array}}}, // emptied in place
    {"setTimingF64VtrAP",
     "setTimingF64VtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         NumbersVariable<double> array({1.5, -2});
         return setTimingF64VtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
     },
     "setTimingAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660,[1.5,-2])",
     "",
     "",
     {activeParam(),
      setterIdParam(kId),
      {"paramValue.size", 4, 4, kLoggedI32, 2},
      {"paramValue", 8, 16, kLoggedF64Array, {}, {}, {1.5, -2}}}},
    {"resetTimingF64VtrAP",
     "resetTimingF64VtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return resetTimingF64VtrAP(a.task, a.activeProperty, a.attributeID, a.errorInfo);
     },
     "resetTimingAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getTimingI32EnumVtrAP",
     "getTimingI32EnumVtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setNumbers("getTimingAttributeI32Vtr", {kRising, kFalling});
     },
     [](const AccessorArgs& a, std::string& value) {
         NumbersVariable<int32_t> array;
         const int32_t code =
             getTimingI32EnumVtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getTimingAttributeI32Vtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "[10280,10171]",
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue", 4, 8, kLoggedEnumArray, kRising, kFalling}, {"paramValue.size", 4, 4, kLoggedI32, 2}},
     {{"paramValue", 4, 0, kLoggedEnumArray}, {"paramValue.size", 4, 4, kLoggedI32, 0}}},
    {"setTimingI32EnumVtrAP",
     "setTimingI32EnumVtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         NumbersVariable<int32_t> array({kFalling, -1, 0});
         return setTimingI32EnumVtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
     },
     "setTimingAttributeI32Vtr(task1,[\"ch1\",\"ch2\"],4660,[10171,-1,0])",
     "",
     "",
     {activeParam(),
      setterIdParam(kId),
      {"paramValue", 4, 12, kLoggedEnumArray, kFalling, -1},
      {"paramValue.size", 4, 4, kLoggedI32, 3}}},
    {"resetTimingI32EnumVtrAP",
     "resetTimingI32EnumVtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return resetTimingI32EnumVtrAP(a.task, a.activeProperty, a.attributeID, a.errorInfo);
     },
     "resetTimingAttributeI32Vtr(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(TimingArrays, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

} // namespace
