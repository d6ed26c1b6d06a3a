// The channel accessors of lists, as rows of the accessors' table, and what the table does not
// show: what the host's array holds before, after and instead of a failure, the null and the
// negative arrays, and the records of long lists.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "hostInputArrays.h"
#include "hostVariables.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kLoggedEnumArray = 102;
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kPluginError = -201234;
constexpr int32_t kPluginWarning = 201234;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr int32_t kVolts = 10348;

const AccessorCase kRows[] = {
    {"getChannelF64VtrAP",
     "getChannelF64VtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setNumbers("getChannelAttributeF64Vtr", {2.5, -1});
     },
     [](const AccessorArgs& a, std::string& value) {
         NumbersVariable<double> array;
         const int32_t code =
             getChannelF64VtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getChannelAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "[2.5,-1]",
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue.size", 4, 4, kLoggedI32, 2}, {"paramValue", 8, 16, kLoggedF64Array, {}, {}, {2.5, -1}}},
     {{"paramValue.size", 4, 4, kLoggedI32, 0}, {"paramValue", 8, 0, kLoggedF64Array}}}, // the plug-in's array, emptied
    {"setChannelF64VtrAP",
     "setChannelF64VtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         NumbersVariable<double> array({1.5, -2, 4});
         return setChannelF64VtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
     },
     "setChannelAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660,[1.5,-2,4])",
     "",
     "",
     {activeParam(),
      setterIdParam(kId),
      {"paramValue.size", 4, 4, kLoggedI32, 3},
      {"paramValue", 8, 24, kLoggedF64Array, {}, {}, {1.5, -2, 4}}}},
    {"resetChannelF64VtrAP",
     "resetChannelF64VtrAP",
     kId,
     nullptr,
     [](const AccessorArgs& a, std::string&) {
         return resetChannelF64VtrAP(a.task, a.activeProperty, a.attributeID, a.errorInfo);
     },
     "resetChannelAttributeF64Vtr(task1,[\"ch1\",\"ch2\"],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getChannelI32EnumVtrAP",
     "getChannelI32EnumVtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setNumbers("getChannelAttributeI32Vtr", {kVolts, -1, 7});
     },
     [](const AccessorArgs& a, std::string& value) {
         NumbersVariable<int32_t> array;
         const int32_t code =
             getChannelI32EnumVtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getChannelAttributeI32Vtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "[10348,-1,7]",
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue", 4, 12, kLoggedEnumArray, kVolts, -1}, {"paramValue.size", 4, 4, kLoggedI32, 3}},
     {{"paramValue", 4, 0, kLoggedEnumArray}, {"paramValue.size", 4, 4, kLoggedI32, 0}}},
    {"getChannelWstringVtrAP",
     "getChannelWstringVtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setItems("getChannelAttributeStringVtr", {"a", "bc"});
     },
     [](const AccessorArgs& a, std::string& value) {
         TextsVariable array;
         const int32_t code =
             getChannelWstringVtrAP(a.task, a.activeProperty, a.attributeID, array.variable(), a.errorInfo);
         value = array.text();
         return code;
     },
     "getChannelAttributeStringVtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "[\"a\",\"bc\"]",
     "[]",
     {activeParam(), getterIdParam(kId)},
     {{"paramValue.size", 4, 4, kLoggedI32, 2},
      {"paramValue[0]", 1, 1, kLoggedText, {}, {}, {}, "a"},
      {"paramValue[1]", 1, 2, kLoggedText, {}, {}, {}, "bc"}},
     {{"paramValue.size", 4, 4, kLoggedI32, 0}}}, // a new, empty array
    {"getChannelTerminalVtrAP",
     "getChannelTerminalVtrAP",
     kId,
     [](PluginStandin& p) {
         p.hideAddresses();
         p.setItems("getChannelAttributeStringVtr", {"PFI0", "PFI1,x", "RTSI2"});
     },
     callTextGetter(&getChannelTerminalVtrAP),
     "getChannelAttributeStringVtr(task1,[\"ch1\",\"ch2\"],4660,@)",
     "PFI0, PFI1,x, RTSI2",
     "",
     {activeParam(), getterIdParam(kId)},
     {textParam("paramValue", "PFI0, PFI1,x, RTSI2")},
     {textParam("paramValue", "")}},
};

INSTANTIATE_TEST_SUITE_P(ChannelVectors, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

class ChannelVectorTest : public TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    // The returns of the last call: its value records, then the error text and the status.
    static std::vector<KivRecord> returns()
    {
        std::vector<KivRecord> returns;
        for (const KivRecord& record : CallLogView::lastCall()) {
            if (record.kind == kKivReturn || record.kind == kKivFunctionReturn) returns.push_back(record);
        }
        return returns;
    }

    OtString errorInfo_ = nullptr;
};

// The plug-in appends behind what the host's array held; a warning keeps what it added.
TEST_F(ChannelVectorTest, TheListIsAppendedToTheHostsArrayAndAWarningKeepsIt)
{
    const uint64_t task = createTask();
    plugin().setNumbers("getChannelAttributeF64Vtr", {2.5, -1});
    plugin().fail("getChannelAttributeF64Vtr", kPluginWarning);
    NumbersVariable<double> array({9});
    EXPECT_EQ(getChannelF64VtrAP(task, nullptr, kId, array.variable(), &errorInfo_), kPluginWarning);
    EXPECT_EQ(array.values(), (std::vector<double>{9, 2.5, -1}));
    EXPECT_EQ(textOf(errorInfo_), "untouched");
}

// After a failed lookup the numeric array is emptied in place, the text array replaced.
TEST_F(ChannelVectorTest, AFailedLookupLeavesAnEmptyList)
{
    CallLogView::offer();
    NumbersVariable<double> numbers({1, 2, 3});
    const OtArray before = numbers.handle();
    EXPECT_EQ(getChannelF64VtrAP(kUnknownTask, nullptr, kId, numbers.variable(), &errorInfo_), kInvalidTask);
    EXPECT_EQ(numbers.handle(), before);
    EXPECT_EQ(numbers.count(), 0);
    const std::vector<KivRecord> records = returns();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].name, std::string("paramValue.size"));
    EXPECT_EQ(CallLogView::value<int32_t>(records[0]), 0);
    EXPECT_EQ(records[1].name, std::string("paramValue"));
    EXPECT_EQ(records[1].byteCount, 0u);

    TextsVariable texts; // no array yet: the failure still leaves one, empty
    EXPECT_EQ(getChannelWstringVtrAP(kUnknownTask, nullptr, kId, texts.variable(), &errorInfo_), kInvalidTask);
    ASSERT_NE(texts.handle(), nullptr);
    EXPECT_EQ(texts.count(), 0);
    EXPECT_TRUE(plugin().calls().empty());
}

// A text array that held texts is disposed with them after a failure of the plug-in.
TEST_F(ChannelVectorTest, AFailedGetReplacesTheTextArrayAndItsTexts)
{
    const uint64_t task = createTask();
    plugin().setItems("getChannelAttributeStringVtr", {"x", "y"});
    TextsVariable texts;
    ASSERT_EQ(getChannelWstringVtrAP(task, nullptr, kId, texts.variable(), &errorInfo_), 0);
    ASSERT_EQ(texts.count(), 2);
    plugin().fail("getChannelAttributeStringVtr", kPluginError);
    EXPECT_EQ(getChannelWstringVtrAP(task, nullptr, kId, texts.variable(), &errorInfo_), kPluginError);
    EXPECT_EQ(texts.count(), 0); // the fixture's leak check finds the four texts disposed
}

// A null handle is an empty array: the getter's stays null when nothing is added, the setter's
// hands the plug-in the empty view.
TEST_F(ChannelVectorTest, ANullHandleIsAnEmptyArray)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    NumbersVariable<double> array;
    EXPECT_EQ(getChannelF64VtrAP(task, nullptr, kId, array.variable(), &errorInfo_), 0);
    EXPECT_EQ(array.handle(), nullptr);
    EXPECT_EQ(returns().size(), 2u) << "no value records";
    EXPECT_EQ(setChannelF64VtrAP(task, nullptr, kId, array.variable(), &errorInfo_), 0);
    EXPECT_EQ(plugin().callsTo("setChannelAttributeF64Vtr"),
              std::vector<std::string>{"setChannelAttributeF64Vtr(task1,[],4660,[])"});
}

// A null value pointer is refused by the adapter, before the plug-in, and nothing is recorded.
TEST_F(ChannelVectorTest, ANullValuePointerIsAnInvalidParameter)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    const std::pair<const char*, std::function<int32_t()>> calls[] = {
        {"getChannelF64VtrAP", [&] { return getChannelF64VtrAP(task, nullptr, kId, nullptr, &errorInfo_); }},
        {"getChannelI32EnumVtrAP", [&] { return getChannelI32EnumVtrAP(task, nullptr, kId, nullptr, &errorInfo_); }},
        {"getChannelWstringVtrAP", [&] { return getChannelWstringVtrAP(task, nullptr, kId, nullptr, &errorInfo_); }},
        {"setChannelF64VtrAP", [&] { return setChannelF64VtrAP(task, nullptr, kId, nullptr, &errorInfo_); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        errorInfo_ = text("untouched");
        EXPECT_EQ(call(), kInvalidParameter);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(CallLogView::lastApiName(), name);
        EXPECT_EQ(returns().size(), 2u) << "no value records";
        EXPECT_TRUE(holdsErrorText(errorInfo_));
    }
}

// A negative count is recorded as it stands with no elements, refused, and set to 0 by a getter;
// numbers and texts alike (the task's text setter is the one setter of texts).
TEST_F(ChannelVectorTest, ANegativeCountIsRecordedWithoutElementsAndRefused)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    NumbersVariable<double> sent;
    sent.counted(-3);
    EXPECT_EQ(setChannelF64VtrAP(task, nullptr, kId, sent.variable(), &errorInfo_), kInvalidParameter);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), 5u);
    EXPECT_EQ(records[3].name, std::string("paramValue.size"));
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), -3);
    EXPECT_EQ(records[4].name, std::string("paramValue"));
    EXPECT_EQ(records[4].byteCount, 0u);

    NumbersVariable<int32_t> got;
    got.counted(-3);
    EXPECT_EQ(getChannelI32EnumVtrAP(task, nullptr, kId, got.variable(), &errorInfo_), kInvalidParameter);
    EXPECT_EQ(got.count(), 0);
    TextsVariable texts;
    texts.counted(-3);
    EXPECT_EQ(getChannelWstringVtrAP(task, nullptr, kId, texts.variable(), &errorInfo_), kInvalidParameter);
    EXPECT_EQ(texts.count(), 0);
    EXPECT_TRUE(plugin().calls().empty());

    TextsVariable sentTexts;
    sentTexts.counted(-3);
    EXPECT_EQ(setTaskWstringVtr(task, kId, sentTexts.variable(), &errorInfo_), kInvalidParameter);
    const std::vector<KivRecord> textRecords = CallLogView::lastCall();
    ASSERT_GE(textRecords.size(), 4u);
    EXPECT_EQ(textRecords[2].name, std::string("paramValue.size"));
    EXPECT_EQ(CallLogView::value<int32_t>(textRecords[2]), -3);
    EXPECT_EQ(textRecords[3].kind, kKivEndParams) << "no text records";
    EXPECT_EQ(sentTexts.count(), -3) << "a setter leaves the host's array alone";
    EXPECT_TRUE(plugin().calls().empty());
}

// The host receives every value; the log keeps the first eight, elements before the count.
TEST_F(ChannelVectorTest, ALongListReachesTheHostWholeAndTheLogInPart)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    const std::vector<double> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    plugin().setNumbers("getChannelAttributeI32Vtr", twelve);
    NumbersVariable<int32_t> array;
    EXPECT_EQ(getChannelI32EnumVtrAP(task, nullptr, kId, array.variable(), &errorInfo_), 0);
    EXPECT_EQ(array.count(), 12);
    EXPECT_EQ(array.values().back(), 12);
    const std::vector<KivRecord> records = returns();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].byteCount, 32u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[0], 28), 8);
    EXPECT_EQ(CallLogView::value<int32_t>(records[1]), 12);
}

} // namespace

// No terminal gives the empty text, in a new handle when there was none; a null variable is
// refused before the plug-in, and the empty text recorded.
TEST_F(ChannelVectorTest, TheTerminalsOfNoneAreTheEmptyText)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    OtString held = nullptr;
    EXPECT_EQ(getChannelTerminalVtrAP(task, nullptr, kId, &held, &errorInfo_), 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(textOf(held), "");
    host_.entry<int32_t(OtString)>("DSDisposeHandle")(held);

    plugin().reset();
    EXPECT_EQ(getChannelTerminalVtrAP(task, nullptr, kId, nullptr, &errorInfo_), kInvalidParameter);
    EXPECT_TRUE(plugin().calls().empty());
    const std::vector<KivRecord> records = returns();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name, std::string("paramValue"));
    EXPECT_EQ(records[0].byteCount, 0u);
}
