// The channels to read as rows of the accessors' table, in their own call records (the list as
// "channels", no id, the host's error text as the call found it), bound to their own id; and what
// the table does not show: no names, and null value pointers.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kChannelsToRead = 0x1823;
constexpr const char* kSentList = " Dev1/ai0:2, Dev1/ai5 ";
constexpr AccessorForm kHostErrorText{.errorRecord = "extendedErrorInfo", .errorRecordIsHostText = true};

LoggedParam channelsParam()
{
    return textParam("channels", kActiveListBytes);
}

const AccessorCase kRows[] = {
    {"get1823",
     "getReadChannelsToRead",
     kChannelsToRead,
     [](PluginStandin& p) {
         p.setItems("getReadAttributeStringVtr", {"a", "b"});
         p.hideAddresses();
     },
     callTextGetter(get1823),
     "getReadAttributeStringVtr(task1,[],6179,@)",
     "a, b",
     "",
     {channelsParam()},
     {textParam("channelsToRead", "a, b")},
     {textParam("channelsToRead", "")},
     kHostErrorText},
    {"set1823",
     "setReadChannelsToRead",
     kChannelsToRead,
     nullptr,
     callTextSetter(set1823, kSentList),
     "setReadAttributeStringVtr(task1,[],6179,[\"Dev1/ai0\",\"Dev1/ai1\",\"Dev1/ai2\",\"Dev1/ai5\"])",
     "",
     "",
     {channelsParam(), textParam("channelsToRead", kSentList)},
     {},
     {},
     kHostErrorText},
    {"reset1823",
     "resetReadChannelsToRead",
     kChannelsToRead,
     nullptr,
     callReset(reset1823),
     "resetReadAttributeStringVtr(task1,[],6179)",
     "",
     "",
     {channelsParam()},
     {},
     {},
     kHostErrorText},
};

INSTANTIATE_TEST_SUITE_P(ChannelsToRead, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(ChannelsToRead, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class ChannelsToReadTest : public TaskExportTest {
protected:
    static constexpr int32_t kNullPointer = -200604;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    OtString errorInfo_ = nullptr;
};

TEST_F(ChannelsToReadTest, NoNamesAreTheEmptyTextEachWay)
{
    const uint64_t task = createTask();
    OtString names = text("old");
    const OtString empty = text(" ");
    EXPECT_EQ(get1823(task, nullptr, kChannelsToRead, &names, &errorInfo_), 0);
    EXPECT_EQ(textOf(names), "");
    EXPECT_EQ(set1823(task, nullptr, kChannelsToRead, &empty, &errorInfo_), 0);
    EXPECT_EQ(plugin().callsTo("setReadAttributeStringVtr"),
              std::vector<std::string>{"setReadAttributeStringVtr(task1,[],6179,[])"});
}

TEST_F(ChannelsToReadTest, ANullValuePointerIsRefusedWithoutAnOperation)
{
    const uint64_t task = createTask();
    EXPECT_EQ(get1823(task, nullptr, kChannelsToRead, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(set1823(task, nullptr, kChannelsToRead, nullptr, &errorInfo_), kNullPointer);
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
