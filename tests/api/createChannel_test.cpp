// The creator of any channel type: the plug-in's generic entry receives the physical channel
// before the channel's name; the call log records the usage under the enumeration of the channel
// type (or not at all for a type without one) and the line grouping by its name, and the older
// signature is recorded as the newer one.

#include "callLogView.h"
#include "creatorCalls.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::LoggedParam;

constexpr int32_t kChannelTypeEnum = 6271;
constexpr int32_t kAIUsageEnum = 1685;
constexpr int32_t kAOUsageEnum = 4360;
constexpr int32_t kCIUsageEnum = 6304;
constexpr int32_t kCOUsageEnum = 6325;
constexpr int32_t k15985UsageEnum = 12349;

constexpr int32_t kText = 79;
constexpr int32_t kEnum = 103;

class CreateChannelTest : public testsupport::TaskExportTest {};

struct Creation {
    bool older; // through KexCreateChannel
    const char* physical;
    const char* name;
    int32_t usageType;
    int32_t channelType;
    int32_t lineGrouping;
    const char* scale;
    std::string line;                 // the plug-in's line, without the adder
    std::optional<int32_t> usageEnum; // none: no "usageType" record
    std::string groupingName;
};

TEST_F(CreateChannelTest, TheUsageIsRecordedByTheChannelTypeAndThePhysicalChannelReachesThePluginFirst)
{
    CallLogView::offer();
    createTask();
    const std::vector<Creation> creations = {
        {false, "Dev1/ai0", "gAI", 10322, 10100, 0, " sc1",
         "createChannel(task1,\"Dev1/ai0\",\"gAI\",10322,10100,0,\"sc1\"", kAIUsageEnum, "SingleLinePerChannel"},
        {true, "Dev1/ao1", "gAO", 10323, 10102, 1, "sc2\t",
         "createChannel(task1,\"Dev1/ao1\",\"gAO\",10323,10102,1,\"sc2\"", kAOUsageEnum, "MultipleLinesPerChannel"},
        {false, "Dev2/ctr0", "gCI", 10324, 10131, 2, "sc3",
         "createChannel(task1,\"Dev2/ctr0\",\"gCI\",10324,10131,2,\"sc3\"", kCIUsageEnum, ""},
        {true, "Dev2/ctr1", "gCO", 10325, 10132, 0, "  sc4  ",
         "createChannel(task1,\"Dev2/ctr1\",\"gCO\",10325,10132,0,\"sc4\"", kCOUsageEnum, "SingleLinePerChannel"},
        {false, "Dev1/ai9", "gX", 10326, 15985, 1, "sc5",
         "createChannel(task1,\"Dev1/ai9\",\"gX\",10326,15985,1,\"sc5\"", k15985UsageEnum, "MultipleLinesPerChannel"},
        {true, "Dev1/port0/line0:3", "gDI", 10327, 10151, 1, "",
         "createChannel(task1,\"Dev1/port0/line0:3\",\"gDI\",10327,10151,1,\"\"", std::nullopt,
         "MultipleLinesPerChannel"},
        {false, "Dev2/port1", "gDO", 10328, 10153, 0, "sc7",
         "createChannel(task1,\"Dev2/port1\",\"gDO\",10328,10153,0,\"sc7\"", std::nullopt, "SingleLinePerChannel"},
        // A type outside the table, and a grouping without a name: only the log differs.
        {true, "Dev1/ai8", "gU", -3, 4242, 7, "sc8", "createChannel(task1,\"Dev1/ai8\",\"gU\",-3,4242,7,\"sc8\"",
         std::nullopt, ""},
    };
    const uintptr_t task = kFirstRefnum;
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.line);
        plugin().reset();
        OtString namesOut = text("");
        OtString errorInfo = text("");
        const int32_t code = creation.older
                                 ? KexCreateChannel(task, text(creation.name), text(creation.physical),
                                                    creation.usageType, creation.channelType, creation.lineGrouping,
                                                    text(creation.scale), namesOut, errorInfo)
                                 : KexCreateChannel140(nullptr, task, text(creation.name), text(creation.physical),
                                                       creation.usageType, creation.channelType, creation.lineGrouping,
                                                       text(creation.scale), namesOut, errorInfo);
        ASSERT_EQ(code, 0) << textOf(errorInfo);
        EXPECT_EQ(testsupport::creatorCalls(plugin(), "createChannel"), std::vector<std::string>{creation.line});
        EXPECT_EQ(textOf(namesOut), creation.name);

        EXPECT_EQ(CallLogView::lastApiName(), "KexCreateChannel140");
        std::vector<LoggedParam> params = {{"channelNameIn", 1, std::string(creation.name).size(), kText},
                                           {"physicalChannelName", 1, std::string(creation.physical).size(), kText}};
        if (creation.usageEnum) params.push_back({"usageType", 4, 8, kEnum, *creation.usageEnum});
        params.push_back({"channelType", 4, 8, kEnum, kChannelTypeEnum});
        params.push_back({"lineGroupingType", 1, creation.groupingName.size(), kText});
        params.push_back({"customScale", 1, std::string(creation.scale).size(), kText});
        testsupport::expectLoggedParams(params);

        const std::vector<KivRecord> records = CallLogView::lastCall();
        ASSERT_GT(records.size(), params.size());
        const size_t typeIndex = creation.usageEnum ? 4 : 3;
        if (creation.usageEnum) {
            EXPECT_EQ(CallLogView::value<int32_t>(records[3], 4), creation.usageType);
        }
        EXPECT_EQ(CallLogView::value<int32_t>(records[typeIndex], 4), creation.channelType);
        EXPECT_EQ(CallLogView::text(records[typeIndex + 1]), creation.groupingName);
    }
}

} // namespace
