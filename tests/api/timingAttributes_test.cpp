// The timing accessors as rows of the accessors' table, and what the table cannot show: the
// 64-bit counts held as doubles, the one-terminal rule of the terminal setters, the lists of
// names, and the null value pointer of the shapes of their own.

#include "accessorTable.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kNotACount = -200394;
constexpr int32_t kMoreThanOneTerminal = -200098;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kPluginWarning = 201234;

template <class T> using Getter = int32_t (*)(uint64_t, OtString*, uint32_t, T*, OtString*);
template <class T> using Setter = int32_t (*)(uint64_t, OtString*, uint32_t, const T*, OtString*);
using Resetter = int32_t (*)(uint64_t, OtString*, uint32_t, OtString*);
using Answer = std::function<void(PluginStandin&)>;
using Call = std::function<int32_t(const AccessorArgs&, std::string&)>;

std::string shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
template <class T> std::string shown(T value)
{
    return std::to_string(value);
}
std::string hostBytes(OtString handle)
{
    if (handle == nullptr || *handle == nullptr) return {};
    return {reinterpret_cast<const char*>(*handle) + 4, static_cast<size_t>((*handle)->length)};
}

// The host's variable starts with a value that no row delivers.
template <class T> Call getting(Getter<T> accessor)
{
    return [accessor](const AccessorArgs& a, std::string& value) {
        T out = 77;
        const int32_t code = accessor(a.task, a.activeProperty, a.attributeID, &out, a.errorInfo);
        value = shown(out);
        return code;
    };
}
template <class T> Call setting(Setter<T> accessor, T sent)
{
    return [accessor, sent](const AccessorArgs& a, std::string&) {
        return accessor(a.task, a.activeProperty, a.attributeID, &sent, a.errorInfo);
    };
}
Call resetting(Resetter accessor)
{
    return [accessor](const AccessorArgs& a, std::string&) {
        return accessor(a.task, a.activeProperty, a.attributeID, a.errorInfo);
    };
}
// A text getter's host text starts as "old", which a failure empties.
Call gettingText(Getter<OtString> accessor)
{
    return [accessor](const AccessorArgs& a, std::string& value) {
        OtString out = a.text("old");
        const int32_t code = accessor(a.task, a.activeProperty, a.attributeID, &out, a.errorInfo);
        value = hostBytes(out);
        return code;
    };
}
Call settingText(Setter<OtString> accessor, std::string_view sent)
{
    return [accessor, sent](const AccessorArgs& a, std::string&) {
        const OtString in = a.text(sent);
        return accessor(a.task, a.activeProperty, a.attributeID, &in, a.errorInfo);
    };
}

Answer returns(const char* entry, int64_t value)
{
    return [entry, value](PluginStandin& p) { p.setResult(entry, value); };
}
Answer writes(const char* entry, const char* value)
{
    return [entry, value](PluginStandin& p) {
        p.hideAddresses();
        p.setText(entry, value);
    };
}
Answer adds(const char* entry, const std::vector<const char*>& names)
{
    return [entry, names](PluginStandin& p) {
        p.hideAddresses();
        p.setItems(entry, names);
    };
}

// A getter's value records after its success and after its failure.
AccessorCase row(const char* name, Answer answer, Call call, std::string line, std::string delivered,
                 std::string failure, std::vector<LoggedParam> params, std::vector<LoggedParam> valueRecords = {},
                 std::vector<LoggedParam> failureRecords = {})
{
    return {name,
            name,
            kId,
            std::move(answer),
            std::move(call),
            std::move(line),
            std::move(delivered),
            std::move(failure),
            std::move(params),
            std::move(valueRecords),
            std::move(failureRecords)};
}
AccessorCase resetRow(const char* name, Resetter accessor, std::string line)
{
    return row(name, nullptr, resetting(accessor), std::move(line), "", "", {activeParam(), setterIdParam(kId)});
}

const std::vector<LoggedParam> kGetterParams = {activeParam(), getterIdParam(kId)};
std::vector<LoggedParam> setterParams(LoggedParam value)
{
    return {activeParam(), setterIdParam(kId), std::move(value)};
}
LoggedParam valueRecord(uint32_t size, int32_t code, std::optional<int32_t> bits = {})
{
    return {"*paramValue", size, size, code, bits};
}

// 2^63 + 1025 rounds to 2^63 in two steps, where a direct conversion gives 2^63 + 2048.
constexpr uint64_t kRoundedCount = 0x8000000000000401;
constexpr double kTwoTo63 = 9223372036854775808.0;

const AccessorCase kScalarRows[] = {
    row("getTimingBoolAP", returns("getTimingAttributeBool", PluginStandin::kTrueWithHighBits),
        getting(getTimingBoolAP), R"(getTimingAttributeBool(task1,["ch1","ch2"],4660))", "1", "0", kGetterParams,
        {valueRecord(1, kLoggedBool)}, {valueRecord(1, kLoggedBool, 0)}),
    row("setTimingBoolAP", nullptr, setting<uint8_t>(setTimingBoolAP, 2),
        R"(setTimingAttributeBool(task1,["ch1","ch2"],4660,1))", "", "", setterParams(valueRecord(1, kLoggedBool))),
    resetRow("resetTimingBoolAP", resetTimingBoolAP, R"(resetTimingAttributeBool(task1,["ch1","ch2"],4660))"),

    row("getTimingF64AP", [](PluginStandin& p) { p.setResultF64("getTimingAttributeF64", 2.5); },
        getting(getTimingF64AP), R"(getTimingAttributeF64(task1,["ch1","ch2"],4660))", "2.5", "0", kGetterParams,
        {f64Param("*paramValue", 2.5)}, {f64Param("*paramValue", 0)}),
    row("setTimingF64AP", nullptr, setting(setTimingF64AP, -0.125),
        R"(setTimingAttributeF64(task1,["ch1","ch2"],4660,-0.125))", "", "",
        setterParams(f64Param("*paramValue", -0.125))),
    resetRow("resetTimingF64AP", resetTimingF64AP, R"(resetTimingAttributeF64(task1,["ch1","ch2"],4660))"),
    row("getTimingF64ObservableAP", [](PluginStandin& p) { p.setResultF64("getTimingAttributeF64", 2.5); },
        getting(getTimingF64ObservableAP), R"(getTimingAttributeF64(task1,["ch1","ch2"],4660))", "2.5", "0",
        kGetterParams, {f64Param("*paramValue", 2.5)}, {f64Param("*paramValue", 0)}),
    row("setTimingF64ObservableAP", nullptr, setting(setTimingF64ObservableAP, -0.125),
        R"(setTimingAttributeF64(task1,["ch1","ch2"],4660,-0.125))", "", "",
        setterParams(f64Param("*paramValue", -0.125))),
    resetRow("resetTimingF64ObservableAP", resetTimingF64ObservableAP,
             R"(resetTimingAttributeF64(task1,["ch1","ch2"],4660))"),

    row("getTimingI32EnumAP", returns("getTimingAttributeI32", 10200), getting(getTimingI32EnumAP),
        R"(getTimingAttributeI32(task1,["ch1","ch2"],4660))", "10200", "-1", kGetterParams,
        {valueRecord(4, 101, 10200)}, {valueRecord(4, 101, -1)}),
    row("setTimingI32EnumAP", nullptr, setting(setTimingI32EnumAP, 10280),
        R"(setTimingAttributeI32(task1,["ch1","ch2"],4660,10280))", "", "", setterParams(valueRecord(4, 101, 10280))),
    resetRow("resetTimingI32EnumAP", resetTimingI32EnumAP, R"(resetTimingAttributeI32(task1,["ch1","ch2"],4660))"),
    row("getTimingI32EnumObservableAP", returns("getTimingAttributeI32", 10200), getting(getTimingI32EnumObservableAP),
        R"(getTimingAttributeI32(task1,["ch1","ch2"],4660))", "10200", "-1", kGetterParams,
        {valueRecord(4, 101, 10200)}, {valueRecord(4, 101, -1)}),
    row("setTimingI32EnumObservableAP", nullptr, setting(setTimingI32EnumObservableAP, 10280),
        R"(setTimingAttributeI32(task1,["ch1","ch2"],4660,10280))", "", "", setterParams(valueRecord(4, 101, 10280))),
    resetRow("resetTimingI32EnumObservableAP", resetTimingI32EnumObservableAP,
             R"(resetTimingAttributeI32(task1,["ch1","ch2"],4660))"),

    row("getTimingU32AP", returns("getTimingAttributeU32", 4000000000), getting(getTimingU32AP),
        R"(getTimingAttributeU32(task1,["ch1","ch2"],4660))", "4000000000", "0", kGetterParams,
        {valueRecord(4, kLoggedU32, static_cast<int32_t>(4000000000U))}, {valueRecord(4, kLoggedU32, 0)}),
    row("setTimingU32AP", nullptr, setting<uint32_t>(setTimingU32AP, 4000000000U),
        R"(setTimingAttributeU32(task1,["ch1","ch2"],4660,4000000000))", "", "",
        setterParams(valueRecord(4, kLoggedU32, static_cast<int32_t>(4000000000U)))),
    resetRow("resetTimingU32AP", resetTimingU32AP, R"(resetTimingAttributeU32(task1,["ch1","ch2"],4660))"),
    // The low 32 bits, with no error.
    row("getTimingU32U64AP", returns("getTimingAttributeU64", 0x100000007), getting(getTimingU32U64AP),
        R"(getTimingAttributeU64(task1,["ch1","ch2"],4660))", "7", "0", kGetterParams, {valueRecord(4, kLoggedU32, 7)},
        {valueRecord(4, kLoggedU32, 0)}),
    // Widened with zeros, not with the sign.
    row("setTimingU32U64AP", nullptr, setting<uint32_t>(setTimingU32U64AP, 4294967295U),
        R"(setTimingAttributeU64(task1,["ch1","ch2"],4660,4294967295))", "", "",
        setterParams(valueRecord(4, kLoggedU32, -1))),
    resetRow("resetTimingU32U64AP", resetTimingU32U64AP, R"(resetTimingAttributeU64(task1,["ch1","ch2"],4660))"),

    row("getTimingF64U64AP", returns("getTimingAttributeU64", static_cast<int64_t>(kRoundedCount)),
        getting(getTimingF64U64AP), R"(getTimingAttributeU64(task1,["ch1","ch2"],4660))", "9.2233720368547758e+18", "0",
        kGetterParams, {f64Param("*paramValue", kTwoTo63)}, {f64Param("*paramValue", 0)}),
    row("setTimingF64U64AP", nullptr, setting(setTimingF64U64AP, 1.9),
        R"(setTimingAttributeU64(task1,["ch1","ch2"],4660,1))", "", "", setterParams(f64Param("*paramValue", 1.9))),
    resetRow("resetTimingF64U64AP", resetTimingF64U64AP, R"(resetTimingAttributeU64(task1,["ch1","ch2"],4660))"),
};
INSTANTIATE_TEST_SUITE_P(TimingScalars, AccessorTable, testing::ValuesIn(kScalarRows), accessorRowName);

constexpr const char* kSentText = "  abc\t\r\n";
constexpr const char* kSentTerminal = " PFI0 , ";
constexpr const char* kSentNames = " PFI0 ,, Dev1/ai3:4 ,\n";

const AccessorCase kTextRows[] = {
    row("getTimingWstringAP", writes("getTimingAttributeString", "PFI0"), gettingText(getTimingWstringAP),
        R"(getTimingAttributeString(task1,["ch1","ch2"],4660,@))", "PFI0", "", kGetterParams,
        {textParam("paramValue", "PFI0")}, {textParam("paramValue", "")}),
    row("setTimingWstringAP", nullptr, settingText(setTimingWstringAP, kSentText),
        R"(setTimingAttributeString(task1,["ch1","ch2"],4660,"abc"))", "", "",
        setterParams(textParam("paramValue", kSentText))),
    resetRow("resetTimingWstringAP", resetTimingWstringAP, R"(resetTimingAttributeString(task1,["ch1","ch2"],4660))"),
    row("getTimingWstringObservableAP", writes("getTimingAttributeString", "PFI0"),
        gettingText(getTimingWstringObservableAP), R"(getTimingAttributeString(task1,["ch1","ch2"],4660,@))", "PFI0",
        "", kGetterParams, {textParam("paramValue", "PFI0")}, {textParam("paramValue", "")}),
    row("setTimingWstringObservableAP", nullptr, settingText(setTimingWstringObservableAP, kSentText),
        R"(setTimingAttributeString(task1,["ch1","ch2"],4660,"abc"))", "", "",
        setterParams(textParam("paramValue", kSentText))),
    resetRow("resetTimingWstringObservableAP", resetTimingWstringObservableAP,
             R"(resetTimingAttributeString(task1,["ch1","ch2"],4660))"),
    row("getTimingWstringObservableChanAP", writes("getTimingAttributeString", "PFI0"),
        gettingText(getTimingWstringObservableChanAP), R"(getTimingAttributeString(task1,["ch1","ch2"],4660,@))",
        "PFI0", "", kGetterParams, {textParam("paramValue", "PFI0")}, {textParam("paramValue", "")}),
    row("setTimingWstringObservableChanAP", nullptr, settingText(setTimingWstringObservableChanAP, kSentText),
        R"(setTimingAttributeString(task1,["ch1","ch2"],4660,"abc"))", "", "",
        setterParams(textParam("paramValue", kSentText))),
    resetRow("resetTimingWstringObservableChanAP", resetTimingWstringObservableChanAP,
             R"(resetTimingAttributeString(task1,["ch1","ch2"],4660))"),

    // One terminal and a comma: the trimmed text goes on whole.
    row("getTimingTerminalAP", writes("getTimingAttributeString", "PFI0"), gettingText(getTimingTerminalAP),
        R"(getTimingAttributeString(task1,["ch1","ch2"],4660,@))", "PFI0", "", kGetterParams,
        {textParam("paramValue", "PFI0")}, {textParam("paramValue", "")}),
    row("setTimingTerminalAP", nullptr, settingText(setTimingTerminalAP, kSentTerminal),
        R"(setTimingAttributeString(task1,["ch1","ch2"],4660,"PFI0 ,"))", "", "",
        setterParams(textParam("paramValue", kSentTerminal))),
    resetRow("resetTimingTerminalAP", resetTimingTerminalAP, R"(resetTimingAttributeString(task1,["ch1","ch2"],4660))"),
    row("getTimingTerminalObservableAP", writes("getTimingAttributeString", "PFI0"),
        gettingText(getTimingTerminalObservableAP), R"(getTimingAttributeString(task1,["ch1","ch2"],4660,@))", "PFI0",
        "", kGetterParams, {textParam("paramValue", "PFI0")}, {textParam("paramValue", "")}),
    row("setTimingTerminalObservableAP", nullptr, settingText(setTimingTerminalObservableAP, kSentTerminal),
        R"(setTimingAttributeString(task1,["ch1","ch2"],4660,"PFI0 ,"))", "", "",
        setterParams(textParam("paramValue", kSentTerminal))),
    resetRow("resetTimingTerminalObservableAP", resetTimingTerminalObservableAP,
             R"(resetTimingAttributeString(task1,["ch1","ch2"],4660))"),

    row("getTimingPhysChanVtrAP", adds("getTimingAttributeStringVtr", {"Dev1/ai0", "Dev1/ai1", "PFI 2"}),
        gettingText(getTimingPhysChanVtrAP), R"(getTimingAttributeStringVtr(task1,["ch1","ch2"],4660,@))",
        "Dev1/ai0, Dev1/ai1, PFI 2", "", kGetterParams, {textParam("paramValue", "Dev1/ai0, Dev1/ai1, PFI 2")},
        {textParam("paramValue", "")}),
    row("setTimingPhysChanVtrAP", nullptr, settingText(setTimingPhysChanVtrAP, kSentNames),
        R"(setTimingAttributeStringVtr(task1,["ch1","ch2"],4660,["PFI0","Dev1/ai3","Dev1/ai4"]))", "", "",
        setterParams(textParam("paramValue", kSentNames))),
    resetRow("resetTimingPhysChanVtrAP", resetTimingPhysChanVtrAP,
             R"(resetTimingAttributeStringVtr(task1,["ch1","ch2"],4660))"),
    row("getTimingTerminalVtrAP", adds("getTimingAttributeStringVtr", {"Dev1/ai0", "Dev1/ai1", "PFI 2"}),
        gettingText(getTimingTerminalVtrAP), R"(getTimingAttributeStringVtr(task1,["ch1","ch2"],4660,@))",
        "Dev1/ai0, Dev1/ai1, PFI 2", "", kGetterParams, {textParam("paramValue", "Dev1/ai0, Dev1/ai1, PFI 2")},
        {textParam("paramValue", "")}),
    row("setTimingTerminalVtrAP", nullptr, settingText(setTimingTerminalVtrAP, kSentNames),
        R"(setTimingAttributeStringVtr(task1,["ch1","ch2"],4660,["PFI0","Dev1/ai3","Dev1/ai4"]))", "", "",
        setterParams(textParam("paramValue", kSentNames))),
    resetRow("resetTimingTerminalVtrAP", resetTimingTerminalVtrAP,
             R"(resetTimingAttributeStringVtr(task1,["ch1","ch2"],4660))"),
};
INSTANTIATE_TEST_SUITE_P(TimingTexts, AccessorTable, testing::ValuesIn(kTextRows), accessorRowName);

class TimingAccessorTest : public TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        task_ = createTask();
        errorInfo_ = text("");
    }
    // The plug-in's lines since the last look, and a fresh record.
    std::vector<std::string> takeCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        plugin().reset();
        return lines;
    }
    bool errorTextHas(std::string_view part) const { return textOf(errorInfo_).find(part) != std::string::npos; }

    uint64_t task_ = 0;
    OtString errorInfo_ = nullptr;
};

TEST_F(TimingAccessorTest, ASetCountIsTruncatedAndExactUpToTheLargestDoubleBelow2To64)
{
    const struct {
        double sent;
        const char* received;
    } cases[] = {
        {18446744073709549568.0, "18446744073709549568"},
        {kTwoTo63, "9223372036854775808"},
        {-0.0, "0"},
        {1.9, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        EXPECT_EQ(setTimingF64U64AP(task_, nullptr, kId, &c.sent, &errorInfo_), 0);
        EXPECT_EQ(takeCalls(),
                  std::vector<std::string>{std::string("setTimingAttributeU64(task1,[],4660,") + c.received + ")"});
    }
}

TEST_F(TimingAccessorTest, ASetDoubleThatIsNoCountIsRefusedWithTheAttributeAndTheValueInTheReport)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double sent;
        const char* reported;
    } cases[] = {
        {18446744073709551616.0, "18.446744e18"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-1.0, "-1.0"},
        {-kInfinity, "-Infinity"},
        {kInfinity, "Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        EXPECT_EQ(setTimingF64U64AP(task_, nullptr, kId, &c.sent, &errorInfo_), kNotACount);
        EXPECT_TRUE(takeCalls().empty()) << "the attribute keeps its value";
        EXPECT_TRUE(errorTextHas(R"({"type":"usage","usage":"kUsageTypeAttributeIdentifier","value":4660,)"
                                 R"("value_type":"int32_t"},{"type":"usage","usage":"kUsageTypeInvalidInput",)"
                                 R"("value":")" +
                                 std::string(c.reported) + R"(","value_type":"float"})"))
            << textOf(errorInfo_);
    }
}

TEST_F(TimingAccessorTest, AGotCountIsRoundedAsTheHostHasAlwaysSeenIt)
{
    const struct {
        uint64_t count;
        double received;
    } cases[] = {
        {(uint64_t{1} << 53) + 1, 9007199254740992.0},
        {UINT64_MAX, 18446744073709551616.0},
        {kRoundedCount, kTwoTo63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        plugin().setResult("getTimingAttributeU64", static_cast<int64_t>(c.count));
        double received = 0;
        EXPECT_EQ(getTimingF64U64AP(task_, nullptr, kId, &received, &errorInfo_), 0);
        EXPECT_EQ(received, c.received);
    }
}

TEST_F(TimingAccessorTest, ATerminalSetterRefusesATextThatNamesTwoOrMoreTerminals)
{
    const struct {
        const char* sent;
        uint32_t terminals;
    } cases[] = {{"PFI0, PFI1", 2}, {"PFI0:3", 4}};
    using TerminalSetter = int32_t (*)(uint64_t, OtString*, uint32_t, const OtString*, OtString*);
    const std::pair<const char*, TerminalSetter> setters[] = {
        {"setTimingTerminalAP", setTimingTerminalAP},
        {"setTimingTerminalObservableAP", setTimingTerminalObservableAP},
    };
    for (const auto& c : cases) {
        for (const auto& [name, set] : setters) {
            SCOPED_TRACE(std::string(name) + " " + c.sent);
            errorInfo_ = text("");
            const OtString sent = text(c.sent);
            EXPECT_EQ(set(task_, nullptr, kId, &sent, &errorInfo_), kMoreThanOneTerminal);
            EXPECT_TRUE(takeCalls().empty());
            EXPECT_TRUE(errorTextHas(R"({"type":"usage","usage":"kUsageTypeAttributeIdentifier","value":4660,)"
                                     R"("value_type":"int32_t"},{"type":"usage","usage":)"
                                     R"("kUsageTypeRequestedNumberTerminals","value":)" +
                                     std::to_string(c.terminals) + R"(,"value_type":"uint32_t"})"))
                << textOf(errorInfo_);
        }
    }
}

TEST_F(TimingAccessorTest, ATerminalSetterHandsOnAnyTextOfOneTerminalOrNoneTrimmedButWhole)
{
    const struct {
        const char* sent;
        const char* received;
    } cases[] = {{", PFI0", R"(", PFI0")"}, {" \t ", R"("")"}, {" , , ", R"(", ,")"}, {"PFI0:0", R"("PFI0:0")"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const OtString sent = text(c.sent);
        EXPECT_EQ(setTimingTerminalAP(task_, nullptr, kId, &sent, &errorInfo_), 0);
        EXPECT_EQ(takeCalls(),
                  std::vector<std::string>{std::string("setTimingAttributeString(task1,[],4660,") + c.received + ")"});
    }
    const OtString none = nullptr;
    EXPECT_EQ(setTimingTerminalAP(task_, nullptr, kId, &none, &errorInfo_), 0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{R"(setTimingAttributeString(task1,[],4660,""))"});
}

TEST_F(TimingAccessorTest, AnActiveListThatCannotBeParsedStandsBeforeTheTerminalRule)
{
    OtString active = text("Dev1/ai0:x");
    const OtString sent = text("PFI0, PFI1");
    EXPECT_EQ(setTimingTerminalAP(task_, &active, kId, &sent, &errorInfo_), kMalformedRange);
    EXPECT_FALSE(errorTextHas("kUsageTypeRequestedNumberTerminals"));
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(TimingAccessorTest, ANameListSetterSplitsAtCommasAndAnEmptyTextGivesTheEmptyList)
{
    const OtString none = nullptr;
    const OtString texts[] = {text(""), text(" , ,\t"), none};
    for (const OtString& sent : texts) {
        EXPECT_EQ(setTimingTerminalVtrAP(task_, nullptr, kId, &sent, &errorInfo_), 0);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"setTimingAttributeStringVtr(task1,[],4660,[])"});
    }
    const OtString endsInNul = text(std::string_view("a , b\0", 6));
    EXPECT_EQ(setTimingPhysChanVtrAP(task_, nullptr, kId, &endsInNul, &errorInfo_), 0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{R"(setTimingAttributeStringVtr(task1,[],4660,["a","b"]))"});
}

TEST_F(TimingAccessorTest, ANameListGetterJoinsWhatItGotAlsoUnderAWarningAndNothingIsTheEmptyText)
{
    OtString got = text("old");
    EXPECT_EQ(getTimingTerminalVtrAP(task_, nullptr, kId, &got, &errorInfo_), 0);
    EXPECT_EQ(textOf(got), "");

    plugin().setItems("getTimingAttributeStringVtr", {"PFI0"});
    plugin().fail("getTimingAttributeStringVtr", kPluginWarning);
    EXPECT_EQ(getTimingTerminalVtrAP(task_, nullptr, kId, &got, &errorInfo_), kPluginWarning);
    EXPECT_EQ(textOf(got), "PFI0");
    EXPECT_EQ(textOf(errorInfo_), "") << "a warning leaves the host's text alone";
}

// The shapes that this family writes itself refuse a null value pointer as every accessor does.
TEST_F(TimingAccessorTest, ANullValuePointerIsRefusedWithoutAnOperation)
{
    EXPECT_EQ(setTimingF64U64AP(task_, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(setTimingTerminalAP(task_, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(getTimingPhysChanVtrAP(task_, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(setTimingPhysChanVtrAP(task_, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
