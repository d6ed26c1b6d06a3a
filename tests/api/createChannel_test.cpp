// The creator of any channel type: the plug-in's generic entry receives the physical channel
// before the channel's name; the call log records the usage under the enumeration of the channel
// type (or not at all for a type without one) and the line grouping by its name, and the older
// signature is recorded as the newer one.

#include "creatorTable.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::textParam;

constexpr int32_t kChannelTypeEnum = 6271;
constexpr int32_t kAIUsageEnum = 1685;
constexpr int32_t kAOUsageEnum = 4360;
constexpr int32_t kCIUsageEnum = 6304;
constexpr int32_t kCOUsageEnum = 6325;
constexpr int32_t k15985UsageEnum = 12349;

class GenericCreators : public testsupport::CreatorTableTest {};

TEST_P(GenericCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

// The rows named ...Older go through the signature without the application.
INSTANTIATE_TEST_SUITE_P(
    Exports, GenericCreators,
    testing::Values(
        CreatorCase{"AnalogInput",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel140(nullptr, a.refnum, a.text("gAI"), a.text("Dev1/ai0"), 10322, 10100,
                                                   0, a.text(" sc1"), a.namesOut, a.errorInfo);
                    },
                    "gAI",
                    "createChannel(task1,\"Dev1/ai0\",\"gAI\",10322,10100,0,\"sc1\"",
                    {textParam("channelNameIn", "gAI"), textParam("physicalChannelName", "Dev1/ai0"),
                     enumParam("usageType", kAIUsageEnum, 10322), enumParam("channelType", kChannelTypeEnum, 10100),
                     textParam("lineGroupingType", "SingleLinePerChannel"), textParam("customScale", " sc1")}},
        CreatorCase{"AnalogOutputOlder",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel(a.refnum, a.text("gAO"), a.text("Dev1/ao1"), 10323, 10102, 1,
                                                a.text("sc2\t"), a.namesOut, a.errorInfo);
                    },
                    "gAO",
                    "createChannel(task1,\"Dev1/ao1\",\"gAO\",10323,10102,1,\"sc2\"",
                    {textParam("channelNameIn", "gAO"), textParam("physicalChannelName", "Dev1/ao1"),
                     enumParam("usageType", kAOUsageEnum, 10323), enumParam("channelType", kChannelTypeEnum, 10102),
                     textParam("lineGroupingType", "MultipleLinesPerChannel"), textParam("customScale", "sc2\t")}},
        CreatorCase{"CounterInput",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel140(nullptr, a.refnum, a.text("gCI"), a.text("Dev2/ctr0"), 10324, 10131,
                                                   2, a.text("sc3"), a.namesOut, a.errorInfo);
                    },
                    "gCI",
                    "createChannel(task1,\"Dev2/ctr0\",\"gCI\",10324,10131,2,\"sc3\"",
                    {textParam("channelNameIn", "gCI"), textParam("physicalChannelName", "Dev2/ctr0"),
                     enumParam("usageType", kCIUsageEnum, 10324), enumParam("channelType", kChannelTypeEnum, 10131),
                     textParam("lineGroupingType", ""), textParam("customScale", "sc3")}},
        CreatorCase{"CounterOutputOlder",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel(a.refnum, a.text("gCO"), a.text("Dev2/ctr1"), 10325, 10132, 0,
                                                a.text("  sc4  "), a.namesOut, a.errorInfo);
                    },
                    "gCO",
                    "createChannel(task1,\"Dev2/ctr1\",\"gCO\",10325,10132,0,\"sc4\"",
                    {textParam("channelNameIn", "gCO"), textParam("physicalChannelName", "Dev2/ctr1"),
                     enumParam("usageType", kCOUsageEnum, 10325), enumParam("channelType", kChannelTypeEnum, 10132),
                     textParam("lineGroupingType", "SingleLinePerChannel"), textParam("customScale", "  sc4  ")}},
        CreatorCase{"Type15985",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel140(nullptr, a.refnum, a.text("gX"), a.text("Dev1/ai9"), 10326, 15985, 1,
                                                   a.text("sc5"), a.namesOut, a.errorInfo);
                    },
                    "gX",
                    "createChannel(task1,\"Dev1/ai9\",\"gX\",10326,15985,1,\"sc5\"",
                    {textParam("channelNameIn", "gX"), textParam("physicalChannelName", "Dev1/ai9"),
                     enumParam("usageType", k15985UsageEnum, 10326), enumParam("channelType", kChannelTypeEnum, 15985),
                     textParam("lineGroupingType", "MultipleLinesPerChannel"), textParam("customScale", "sc5")}},
        // The digital types record no usage.
        CreatorCase{"DigitalInputOlder",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel(a.refnum, a.text("gDI"), a.text("Dev1/port0/line0:3"), 10327, 10151, 1,
                                                a.text(""), a.namesOut, a.errorInfo);
                    },
                    "gDI",
                    "createChannel(task1,\"Dev1/port0/line0:3\",\"gDI\",10327,10151,1,\"\"",
                    {textParam("channelNameIn", "gDI"), textParam("physicalChannelName", "Dev1/port0/line0:3"),
                     enumParam("channelType", kChannelTypeEnum, 10151),
                     textParam("lineGroupingType", "MultipleLinesPerChannel"), textParam("customScale", "")}},
        CreatorCase{"DigitalOutput",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel140(nullptr, a.refnum, a.text("gDO"), a.text("Dev2/port1"), 10328, 10153,
                                                   0, a.text("sc7"), a.namesOut, a.errorInfo);
                    },
                    "gDO",
                    "createChannel(task1,\"Dev2/port1\",\"gDO\",10328,10153,0,\"sc7\"",
                    {textParam("channelNameIn", "gDO"), textParam("physicalChannelName", "Dev2/port1"),
                     enumParam("channelType", kChannelTypeEnum, 10153),
                     textParam("lineGroupingType", "SingleLinePerChannel"), textParam("customScale", "sc7")}},
        // A type outside the table, and a grouping without a name: only the log differs.
        CreatorCase{"UnknownTypeOlder",
                    "KexCreateChannel140",
                    [](const CreatorArgs& a) {
                        return KexCreateChannel(a.refnum, a.text("gU"), a.text("Dev1/ai8"), -3, 4242, 7, a.text("sc8"),
                                                a.namesOut, a.errorInfo);
                    },
                    "gU",
                    "createChannel(task1,\"Dev1/ai8\",\"gU\",-3,4242,7,\"sc8\"",
                    {textParam("channelNameIn", "gU"), textParam("physicalChannelName", "Dev1/ai8"),
                     enumParam("channelType", kChannelTypeEnum, 4242), textParam("lineGroupingType", ""),
                     textParam("customScale", "sc8")}}),
    testsupport::rowName);

} // namespace
