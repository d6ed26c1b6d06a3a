#include "zuerr/Status.h"
#include "zuerr/debugData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zuerr;

constexpr ErrorCode kMoreThanOneTerminal{-200098, "nZUMSTS100::kErrorMoreThanOneTerminal"};
constexpr ptrdiff_t kNull = -1;

std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "<none>";
}

TEST(TranslatorInfo, NamesTheDriversTranslatorOrLeavesAnotherOne)
{
    struct Case {
        const char* before;
        const char* after;
        ptrdiff_t position;
    };
    const Case cases[] = {
        {"{}", R"({"translator":"mvlator_zumivra","translator_info":{}})", 51},
        {R"({"a":1})", R"({"a":1,"translator":"mvlator_zumivra","translator_info":{}})", 57},
        {R"({"translator":"mvlator_zumivra"})", R"({"translator":"mvlator_zumivra","translator_info":{}})", 51},
        {R"({"translator":"mvlator_zumivra","translator_info":{"x":1}})",
         R"({"translator":"mvlator_zumivra","translator_info":{"x":1}})", 50},
        {R"({"translator":"zuxlator_default","translator_info":{}})",
         R"({"translator":"zuxlator_default","translator_info":{}})", kNull},
        {R"({"translator":"MVLATOR_ZUMIVRA"})", R"({"translator":"MVLATOR_ZUMIVRA"})", kNull},
        {R"({"translator":"mvlator_zumivra2"})", R"({"translator":"mvlator_zumivra2"})", kNull},
        {R"({"translator":5})", R"({"translator":5})", kNull},
        {R"({"a":)", R"({"a":)", kNull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Status status;
        ASSERT_TRUE(status.setJsonText(c.before));
        const JsonCursor at = openTranslatorInfo(status);
        EXPECT_EQ(textOf(status), c.after);
        EXPECT_EQ(at.position != nullptr ? at.position - status.info : kNull, c.position);
        EXPECT_EQ(at.grow, &growStatusJson);
        EXPECT_EQ(at.context, static_cast<StatusFields*>(&status));
    }
}

TEST(DebugData, ReportsUsageItemsAfterTheErrorPattern)
{
    Status status;
    const int line = __LINE__ + 1;
    status.fail(kMoreThanOneTerminal);
    JsonCursor at = openStatusDebugData(status);
    at = addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", 5127});
    at = addUInt32UsageItem(at, {"kUsageTypeRequestedNumberTerminals", 2});
    EXPECT_TRUE(at);
    EXPECT_EQ(*at.position, ']');
    EXPECT_EQ(textOf(status), R"({"error_constant":"nZUMSTS100::kErrorMoreThanOneTerminal",)"
                              R"("file":"tests/unit/debug_data_test","line":)" +
                                  std::to_string(line) +
                                  R"(,"component":"zuotai_tt_mbcs","translator":"mvlator_zumivra",)"
                                  R"("translator_info":{"is_debug":"0","version":1,"ordered_data":[)"
                                  R"({"type":"usage","usage":"kUsageTypeAttributeIdentifier","value":5127,)"
                                  R"("value_type":"int32_t"},)"
                                  R"({"type":"usage","usage":"kUsageTypeRequestedNumberTerminals","value":2,)"
                                  R"("value_type":"uint32_t"}]}})");
}

TEST(DebugData, LaterOpeningsAppendToTheSameArray)
{
    Status status;
    addInt32UsageItem(openStatusDebugData(status), {"first", -1});
    addUInt32UsageItem(openStatusDebugData(status), {"second", 4294967295u});
    addCommentItem(openStatusDebugData(status), "third");
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(textOf(status), R"({"translator":"mvlator_zumivra","translator_info":{"is_debug":"0","version":1,)"
                              R"("ordered_data":[{"type":"usage","usage":"first","value":-1,"value_type":"int32_t"},)"
                              R"({"type":"usage","usage":"second","value":4294967295,"value_type":"uint32_t"},)"
                              R"({"type":"comment","comment":"third"}]}})");
}

TEST(DebugData, StatusWithoutBufferGetsTheEmptyDebugObject)
{
    Status status;
    const JsonCursor at = openStatusDebugData(status);
    ASSERT_TRUE(at);
    EXPECT_EQ(status.capacity, 512u);
    EXPECT_EQ(textOf(status), R"({"translator":"mvlator_zumivra","translator_info":)"
                              R"({"is_debug":"0","version":1,"ordered_data":[]}})");
    EXPECT_EQ(at.position - status.info, 94);
}

TEST(DebugData, ExistingTranslatorInfoGetsTheDebugObjectFirst)
{
    Status status;
    ASSERT_TRUE(status.setJsonText(R"({"translator":"mvlator_zumivra","translator_info":{"x":1}})"));
    addInt32UsageItem(openStatusDebugData(status), {"u", 1});
    EXPECT_EQ(textOf(status), R"({"translator":"mvlator_zumivra","translator_info":{"is_debug":"0","version":1,)"
                              R"("ordered_data":[{"type":"usage","usage":"u","value":1,"value_type":"int32_t"}],)"
                              R"("x":1}})");
}

TEST(DebugData, TextItemsCarryStringsAndListsOfStrings)
{
    Status status;
    const std::vector<std::string> devices = {"Dev1", "Dev2"};
    JsonCursor at = openStatusDebugData(status);
    at = addStringUsageItem(at, {"kUsageTypeDeviceSpecified", "Dev\"9"});
    at = addStringListUsageItem(at, "kUsageTypeSuggestedDevices", devices);
    at = addStringListUsageItem(at, "none", std::vector<std::string_view>{});
    at = addCommentItem(at, "Channel expansion across plugins not supported yet");
    EXPECT_TRUE(at);
    EXPECT_EQ(textOf(status),
              R"({"translator":"mvlator_zumivra","translator_info":{"is_debug":"0","version":1,"ordered_data":[)"
              R"({"type":"usage","usage":"kUsageTypeDeviceSpecified","value":"Dev\"9","value_type":"string"},)"
              R"({"type":"usage","usage":"kUsageTypeSuggestedDevices","value":["Dev1","Dev2"],"value_type":"string"},)"
              R"({"type":"usage","usage":"none","value":[],"value_type":"string"},)"
              R"({"type":"comment","comment":"Channel expansion across plugins not supported yet"}]}})");
}

TEST(DebugData, StatusNamingAnotherTranslatorReceivesNothing)
{
    Status status;
    ASSERT_TRUE(status.setJsonText(R"({"translator":"zuxlator_default"})"));
    JsonCursor at = openStatusDebugData(status);
    at = addInt32UsageItem(at, {"u", 1});
    at = addStringListUsageItem(at, "l", std::vector<std::string>{"a"});
    at = addCommentItem(at, "c");
    EXPECT_FALSE(at);
    EXPECT_EQ(textOf(status), R"({"translator":"zuxlator_default"})");
}

TEST(DebugData, BufferGrowsWhileItemsAreAdded)
{
    constexpr int kItems = 40;
    Status status;
    JsonCursor at = openStatusDebugData(status);
    std::string items;
    for (int i = 0; i < kItems; ++i) {
        at = addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", i});
        if (i > 0) items += ",";
        items += R"({"type":"usage","usage":"kUsageTypeAttributeIdentifier","value":)" + std::to_string(i) +
                 R"(,"value_type":"int32_t"})";
    }
    EXPECT_TRUE(at);
    EXPECT_EQ(status.capacity, 4096u);
    EXPECT_EQ(status.info[status.capacity - 1], kJsonSentinel);
    EXPECT_EQ(textOf(status), R"({"translator":"mvlator_zumivra","translator_info":{"is_debug":"0","version":1,)"
                              R"("ordered_data":[)" +
                                  items + "]}}");
}

// Grants the first buffer and nothing more.
uint8_t firstBufferOnly(StatusFields* status, uint32_t newCapacity)
{
    if (newCapacity > 0 && status->capacity > 0 && newCapacity > status->capacity) return 0;
    return defaultReallocJson(status, newCapacity);
}

uint8_t refuseEverything(StatusFields* status, uint32_t newCapacity)
{
    return newCapacity == 0 && status->info == nullptr ? 1 : 0;
}

TEST(DebugData, BufferThatCannotGrowKeepsAWellFormedText)
{
    Status refused;
    refused.allocator = &refuseEverything;
    EXPECT_FALSE(addInt32UsageItem(openStatusDebugData(refused), {"u", 1}));
    EXPECT_EQ(refused.info, nullptr);

    Status limited;
    limited.allocator = &firstBufferOnly;
    JsonCursor at = openStatusDebugData(limited);
    int written = 0;
    for (; at && written < 100; ++written) at = addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", written});
    EXPECT_FALSE(at);
    EXPECT_GT(written, 1);
    EXPECT_EQ(limited.capacity, 512u);
    EXPECT_NE(jsonEndOfRoot(limited.info), nullptr) << limited.info;
    limited.allocator = &defaultReallocJson;
}

} // namespace
