// The read status flags and counts and the two read options, accessors of one attribute each,
// as rows of the accessors' table; and what the table does not show of them.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The exports under test, as a host program declares them.

namespace {

using namespace testsupport;

constexpr int32_t kPluginCount = 16;
constexpr int32_t kPluginWaveformAttribute = 3;
constexpr int32_t kSentWaveformAttribute = 10;

std::string entryOf(const std::string& pluginLine)
{
    return pluginLine.substr(0, pluginLine.find('('));
}

// A flag getter whose plug-in answers true.
AccessorCase flagRow(const char* name, Getter<uint8_t> getter, const char* loggedName, uint32_t id,
                     const std::string& pluginLine, const char* valueName)
{
    return {name,
            loggedName,
            id,
            [entry = entryOf(pluginLine)](PluginStandin& p) { p.setResult(entry.c_str(), 1); },
            callGetter(getter),
            pluginLine,
            "1",
            "0",
            {activeParam(), getterIdParam(static_cast<int32_t>(id))},
            {{valueName, 1, 1, kLoggedBool, 1}},
            {{valueName, 1, 1, kLoggedBool, 0}}};
}

// A count getter whose plug-in answers 16.
AccessorCase countRow(const char* name, Getter<uint32_t> getter, const char* loggedName, uint32_t id,
                      const std::string& pluginLine, const char* valueName)
{
    return {name,
            loggedName,
            id,
            [entry = entryOf(pluginLine)](PluginStandin& p) { p.setResult(entry.c_str(), kPluginCount); },
            callGetter(getter),
            pluginLine,
            "16",
            "0",
            {activeParam(), getterIdParam(static_cast<int32_t>(id))},
            {{valueName, 4, 4, kLoggedU32, kPluginCount}},
            {{valueName, 4, 4, kLoggedU32, 0}}};
}

AccessorCase resetRow(const char* name, Reset reset, const char* loggedName, uint32_t id, std::string pluginLine)
{
    return {name,
            loggedName,
            id,
            nullptr,
            callReset(reset),
            std::move(pluginLine),
            "",
            "",
            {activeParam(), setterIdParam(static_cast<int32_t>(id))}};
}

const AccessorCase kRows[] = {
    flagRow("get2A98", get2A98, "getCommonModeRangeErrorChansExist", 0x2A98, "getDeviceAttributeBool(task1,[],10904)",
            "*ReadCommonModeRangeErrorChansExistValue"),
    flagRow("get3088", get3088, "getExcitFaultChansExist", 0x3088, "getDeviceAttributeBool(task1,[],12424)",
            "*ReadExcitFaultChansExistValue"),
    flagRow("get29E6", get29E6, "getOvercurrentChansExist", 0x29E6, "getDeviceAttributeBool(task1,[],10726)",
            "*ReadOvercurrentChansExistValue"),
    flagRow("get3081", get3081, "getOvertemperatureChansExist", 0x3081, "getDeviceAttributeBool(task1,[],12417)",
            "*ReadOvertemperatureChansExistValue"),
    flagRow("get3100", get3100, "getOpenChansExist", 0x3100, "getReadAttributeBool(task1,[],12544)",
            "*ReadOpenChansExistValue"),
    flagRow("get2A09", get2A09, "getOpenCurrentLoopChansExist", 0x2A09, "getDeviceAttributeBool(task1,[],10761)",
            "*ReadOpenCurrentLoopChansExistValue"),
    flagRow("get2A96", get2A96, "getOpenThrmcplChansExist", 0x2A96, "getDeviceAttributeBool(task1,[],10902)",
            "*ReadOpenThrmcplChansExistValue"),
    flagRow("get2174", get2174, "getOverloadedChansExist", 0x2174, "getDeviceAttributeBool(task1,[],8564)",
            "*ReadOverloadedChansExistValue"),
    flagRow("get318F", get318F, "getInputLimitsFaultChansExist", 0x318F, "getReadAttributeBool(task1,[],12687)",
            "*ReadInputLimitsFaultChansExistValue"),
    flagRow("get3118", get3118, "getPLL.UnlockedChansExist", 0x3118, "getReadAttributeBool(task1,[],12568)",
            "*ReadPLLUnlockedChansExistValue"),
    flagRow("get3192", get3192, "getPowerSupplyFaultChansExist", 0x3192, "getReadAttributeBool(task1,[],12690)",
            "*ReadPowerSupplyFaultChansExistValue"),
    flagRow("get313D", get313D, "getSync.UnlockedChansExist", 0x313D, "getReadAttributeBool(task1,[],12605)",
            "*ReadSyncUnlockedChansExistValue"),
    flagRow("get2F70", get2F70, "getAccessoryInsertionOrRemovalDetected", 0x2F70,
            "getDeviceAttributeBool(task1,[],12144)", "*ReadAccessoryInsertionOrRemovalDetectedValue"),
    countRow("get217A", get217A, "getRawDataWidth", 0x217A, "getReadAttributeU32(task1,[],8570)",
             "*ReadRawDataWidthValue"),
    countRow("get217B", get217B, "getNumChans", 0x217B, "getReadAttributeU32(task1,[],8571)", "*ReadNumChansValue"),
    countRow("get217C", get217C, "getDI.NumBooleansPerChan", 0x217C, "getReadAttributeU32(task1,[],8572)",
             "*ReadDigitalLinesBytesPerChanValue"),
    flagRow("get1215", get1215, "getReadAllAvailSamp", 0x1215, "getReadAttributeBool(task1,[],4629)",
            "*ReadReadAllAvailSampValue"),
    {"set1215",
     "setReadAllAvailSamp",
     0x1215,
     nullptr,
     callSetter<uint8_t>(set1215, 2), // true, and logged as the host's byte
     "setReadAttributeBool(task1,[],4629,1)",
     "",
     "",
     {activeParam(), setterIdParam(0x1215), {"*ReadReadAllAvailSampValue", 1, 1, kLoggedBool, 2}}},
    resetRow("reset1215", reset1215, "resetReadAllAvailSamp", 0x1215, "resetReadAttributeBool(task1,[],4629)"),
    {"get1225",
     "getWfmAttr",
     0x1225,
     [](PluginStandin& p) { p.setResult("getReadAttributeI32", kPluginWaveformAttribute); },
     callGetter(get1225),
     "getReadAttributeI32(task1,[],4645)",
     "3",
     "-1",
     {activeParam(), getterIdParam(0x1225)},
     {{"*ReadWfmAttrValue", 4, 4, kLoggedEnumerated, kPluginWaveformAttribute}},
     {{"*ReadWfmAttrValue", 4, 4, kLoggedEnumerated, -1}}},
    {"set1225",
     "setWfmAttr",
     0x1225,
     nullptr,
     callSetter(set1225, kSentWaveformAttribute),
     "setReadAttributeI32(task1,[],4645,10)",
     "",
     "",
     {activeParam(), setterIdParam(0x1225), {"*ReadWfmAttrValue", 4, 4, kLoggedEnumerated, kSentWaveformAttribute}}},
    resetRow("reset1225", reset1225, "resetWfmAttr", 0x1225, "resetReadAttributeI32(task1,[],4645)"),
};

INSTANTIATE_TEST_SUITE_P(ReadAttributeScalars, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(ReadAttributeScalars, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class ReadAttributeScalarsTest : public TaskExportTest {
protected:
    static constexpr int32_t kInvalidTask = -200088;
    static constexpr int32_t kNullPointer = -200604;
    static constexpr uint64_t kUnknownTask = 0xDEAD0;
    OtString errorInfo_ = nullptr;
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("");
    }
};

// The lookup's error comes first, then the null pointer's, then the id's.
TEST_F(ReadAttributeScalarsTest, TheFirstErrorIsTheOneReported)
{
    const uint64_t task = createTask();
    EXPECT_EQ(get217A(task, nullptr, 0x217B, nullptr, &errorInfo_), kNullPointer);
    uint8_t flag = 1;
    EXPECT_EQ(get2A98(kUnknownTask, nullptr, 0x2A99, &flag, &errorInfo_), kInvalidTask);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(get2A98(kUnknownTask, nullptr, 0x2A99, nullptr, &errorInfo_), kInvalidTask);
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
