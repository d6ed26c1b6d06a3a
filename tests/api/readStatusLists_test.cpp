// The channel lists of a read's status, accessors of one attribute each, as rows of the
// accessors' table: the names the plug-in appends, and the records of the first texts under
// names that are cut to 31 characters.

#include "accessorTable.h"
#include "hostVariables.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>

// The exports under test, as a host program declares them.

namespace {

using namespace testsupport;

using ListGetter = int32_t (*)(uint64_t, OtString*, uint32_t, OtStringArray*, OtString*);

// A list getter whose plug-in appends "a" and "bc" to a host variable without an array; the
// records of the two texts bear the names written down. After a failure the variable holds an
// empty array, recorded with its size alone.
AccessorCase listRow(const char* name, ListGetter getter, const char* loggedName, uint32_t id,
                     const std::string& pluginLine, const std::string& valueName, const char* firstName,
                     const char* secondName)
{
    return {name,
            loggedName,
            id,
            [entry = pluginLine.substr(0, pluginLine.find('('))](PluginStandin& p) {
                p.hideAddresses();
                p.setItems(entry.c_str(), {"a", "bc"});
            },
            [getter](const AccessorArgs& a, std::string& value) {
                TextsVariable array;
                const int32_t code = getter(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
                value = array.text();
                return code;
            },
            pluginLine,
            "[\"a\",\"bc\"]",
            "[]",
            {activeParam(), getterIdParam(static_cast<int32_t>(id))},
            {{valueName + ".size", 4, 4, kLoggedI32, 2},
             {firstName, 1, 1, kLoggedText, {}, {}, {}, "a"},
             {secondName, 1, 2, kLoggedText, {}, {}, {}, "bc"}},
            {{valueName + ".size", 4, 4, kLoggedI32, 0}}};
}

const AccessorCase kRows[] = {
    listRow("get2A99", get2A99, "getCommonModeRangeErrorChans", 0x2A99, "getDeviceAttributeStringVtr(task1,[],10905,@)",
            "ReadCommonModeRangeErrorChansValue", "ReadCommonModeRangeErrorChansVa", "ReadCommonModeRangeErrorChansVa"),
    listRow("get3089", get3089, "getExcitFaultChans", 0x3089, "getDeviceAttributeStringVtr(task1,[],12425,@)",
            "ReadExcitFaultChansValue", "ReadExcitFaultChansValue[0]", "ReadExcitFaultChansValue[1]"),
    listRow("get29E7", get29E7, "getOvercurrentChans", 0x29E7, "getDeviceAttributeStringVtr(task1,[],10727,@)",
            "ReadOvercurrentChansValue", "ReadOvercurrentChansValue[0]", "ReadOvercurrentChansValue[1]"),
    listRow("get3082", get3082, "getOvertemperatureChans", 0x3082, "getDeviceAttributeStringVtr(task1,[],12418,@)",
            "ReadOvertemperatureChansValue", "ReadOvertemperatureChansValue[0", "ReadOvertemperatureChansValue[1"),
    listRow("get3101", get3101, "getOpenChans", 0x3101, "getReadAttributeStringVtr(task1,[],12545,@)",
            "ReadOpenChansValue", "ReadOpenChansValue[0]", "ReadOpenChansValue[1]"),
    listRow("get2A0A", get2A0A, "getOpenCurrentLoopChans", 0x2A0A, "getDeviceAttributeStringVtr(task1,[],10762,@)",
            "ReadOpenCurrentLoopChansValue", "ReadOpenCurrentLoopChansValue[0", "ReadOpenCurrentLoopChansValue[1"),
    listRow("get2A97", get2A97, "getOpenThrmcplChans", 0x2A97, "getDeviceAttributeStringVtr(task1,[],10903,@)",
            "ReadOpenThrmcplChansValue", "ReadOpenThrmcplChansValue[0]", "ReadOpenThrmcplChansValue[1]"),
    listRow("get2175", get2175, "getOverloadedChans", 0x2175, "getDeviceAttributeStringVtr(task1,[],8565,@)",
            "ReadOverloadedChansValue", "ReadOverloadedChansValue[0]", "ReadOverloadedChansValue[1]"),
    listRow("get3190", get3190, "getInputLimitsFaultChans", 0x3190, "getReadAttributeStringVtr(task1,[],12688,@)",
            "ReadInputLimitsFaultChansValue", "ReadInputLimitsFaultChansValue[", "ReadInputLimitsFaultChansValue["),
    listRow("get3119", get3119, "getPLL.UnlockedChans", 0x3119, "getReadAttributeStringVtr(task1,[],12569,@)",
            "ReadPLLUnlockedChansValue", "ReadPLLUnlockedChansValue[0]", "ReadPLLUnlockedChansValue[1]"),
    listRow("get3193", get3193, "getPowerSupplyFaultChans", 0x3193, "getReadAttributeStringVtr(task1,[],12691,@)",
            "ReadPowerSupplyFaultChansValue", "ReadPowerSupplyFaultChansValue[", "ReadPowerSupplyFaultChansValue["),
    listRow("get313E", get313E, "getSync.UnlockedChans", 0x313E, "getReadAttributeStringVtr(task1,[],12606,@)",
            "ReadSyncUnlockedChansValue", "ReadSyncUnlockedChansValue[0]", "ReadSyncUnlockedChansValue[1]"),
    listRow("get2F71", get2F71, "getDevsWithInsertedOrRemovedAccessories", 0x2F71,
            "getDeviceAttributeStringVtr(task1,[],12145,@)", "ReadDevsWithInsertedOrRemovedAccessoriesValue",
            "ReadDevsWithInsertedOrRemovedAc", "ReadDevsWithInsertedOrRemovedAc"),
};

INSTANTIATE_TEST_SUITE_P(ReadStatusLists, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(ReadStatusLists, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

using ReadStatusListTest = TaskExportTest;

// The item adder refuses a handle whose block is null, before the plug-in; the handle goes back
// to the host, and the variable receives a new, empty array.
TEST_F(ReadStatusListTest, AHandleWithoutABlockIsRefusedAndReplacedByAnEmptyArray)
{
    constexpr int32_t kInvalidParameter = -52005;
    const uint64_t task = createTask();
    OtString errorInfo = text("");
    TextsVariable names;
    names.counted(0);
    const OtStringArray held = names.handle();
    *held = nullptr;
    EXPECT_EQ(get3101(task, nullptr, 0x3101, names.variable(), &errorInfo), kInvalidParameter);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_NE(names.handle(), held);
    EXPECT_EQ(names.text(), "[]");
}

} // namespace
