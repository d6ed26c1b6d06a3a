// The physical channel name and the TEDS units as rows of the accessors' table, in their own call
// records (the list as "activeChannels"), each bound to its own id; and what the table does not
// show: the one-terminal rule, ranges in the list, null value pointers.

#include "attributeCalls.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kTedsUnits = 0x21E0;
constexpr uint32_t kPhysicalChannelName = 0x18F5;

LoggedParam channelsParam()
{
    return textParam("activeChannels", kActiveListBytes);
}

const AccessorCase kRows[] = {
    {"get21E0",
     "getAI.TEDS.Units",
     kTedsUnits,
     answerText("getChannelAttributeString", "Volts"),
     callTextGetter(get21E0),
     "getChannelAttributeString(task1,[\"ch1\",\"ch2\"],8672,@)",
     "Volts",
     "",
     {channelsParam(), getterIdParam(kTedsUnits)},
     {textParam("AITEDSUnitsValue", "Volts")},
     {textParam("AITEDSUnitsValue", "")}},
    {"get18F5",
     "getPhysicalChanName",
     kPhysicalChannelName,
     answerText("getChannelAttributeString", "Dev1/ai0"),
     callTextGetter(get18F5),
     "getChannelAttributeString(task1,[\"ch1\",\"ch2\"],6389,@)",
     "Dev1/ai0",
     "",
     {channelsParam(), getterIdParam(kPhysicalChannelName)},
     {textParam("PhysicalChanNameValue", "Dev1/ai0")},
     {textParam("PhysicalChanNameValue", "")}},
    {"set18F5",
     "setPhysicalChanName",
     kPhysicalChannelName,
     nullptr,
     callTextSetter(set18F5, " PFI0\t"),
     "setChannelAttributeString(task1,[\"ch1\",\"ch2\"],6389,\"PFI0\")",
     "",
     "",
     {channelsParam(), setterIdParam(kPhysicalChannelName), textParam("PhysicalChanNameValue", " PFI0\t")}},
};

INSTANTIATE_TEST_SUITE_P(PhysicalChannels, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(PhysicalChannels, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class PhysicalChannelTest : public TaskExportTest {
protected:
    static constexpr int32_t kMoreThanOneTerminal = -200098;
    static constexpr int32_t kNullPointer = -200604;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    OtString errorInfo_ = nullptr;
};

// Names are counted as a list is split, ranges expanded; what passes is handed on whole.
TEST_F(PhysicalChannelTest, ANewNameNamesOneTerminalAtMost)
{
    const uint64_t task = createTask();
    for (const char* several : {"PFI0, PFI1", "PFI0:1"}) {
        SCOPED_TRACE(several);
        const OtString value = text(several);
        EXPECT_EQ(set18F5(task, nullptr, kPhysicalChannelName, &value, &errorInfo_), kMoreThanOneTerminal);
    }
    EXPECT_TRUE(plugin().calls().empty());
    const OtString empty = text("");
    const OtString one = text("PFI0,");
    EXPECT_EQ(set18F5(task, nullptr, kPhysicalChannelName, &empty, &errorInfo_), 0);
    EXPECT_EQ(set18F5(task, nullptr, kPhysicalChannelName, &one, &errorInfo_), 0);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"setChannelAttributeString(task1,[],6389,\"\")",
                                                          "setChannelAttributeString(task1,[],6389,\"PFI0,\")"}));
}

TEST_F(PhysicalChannelTest, TheListsRangesAreExpanded)
{
    const uint64_t task = createTask();
    plugin().hideAddresses();
    OtString channels = text("Dev1/ai0:2");
    OtString name = text("old");
    EXPECT_EQ(get18F5(task, &channels, kPhysicalChannelName, &name, &errorInfo_), 0);
    EXPECT_EQ(
        plugin().calls(),
        std::vector<std::string>{"getChannelAttributeString(task1,[\"Dev1/ai0\",\"Dev1/ai1\",\"Dev1/ai2\"],6389,@)"});
    EXPECT_EQ(textOf(name), "") << "the plug-in gave no text";
}

TEST_F(PhysicalChannelTest, ANullValuePointerIsRefusedWithoutAnOperation)
{
    const uint64_t task = createTask();
    EXPECT_EQ(get21E0(task, nullptr, kTedsUnits, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(set18F5(task, nullptr, kPhysicalChannelName, nullptr, &errorInfo_), kNullPointer);
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
