// The channel accessors of texts, as rows of the accessors' table: every kind of text goes
// through the channels' text operations, converted, trimmed when it is set, and empty after a
// failed get. Beyond the table: the terminal setter's one-terminal rule.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
// Sent with blanks at both ends and one inside, which stays.
constexpr const char* kSentText = "  Scale A \r\n";

// A getter's row: the plug-in's text "Dev1/PFI0,x" (a comma, and no rule on a get), or the empty
// text after its entry's error.
AccessorCase getterRow(const char* name, Getter<OtString> get)
{
    return {name,
            name,
            kId,
            answerText("getChannelAttributeString", "Dev1/PFI0,x"),
            callTextGetter(get),
            "getChannelAttributeString(task1,[\"ch1\",\"ch2\"],4660,@)",
            "Dev1/PFI0,x",
            "",
            {activeParam(), getterIdParam(kId)},
            {textParam("paramValue", "Dev1/PFI0,x")},
            {textParam("paramValue", "")}};
}
AccessorCase setterRow(const char* name, Setter<OtString> set, const char* sent, const char* handedOn)
{
    return {name,
            name,
            kId,
            nullptr,
            callTextSetter(set, sent),
            std::string("setChannelAttributeString(task1,[\"ch1\",\"ch2\"],4660,\"") + handedOn + "\")",
            "",
            "",
            {activeParam(), setterIdParam(kId), textParam("paramValue", sent)}};
}
AccessorCase resetRow(const char* name, Reset reset)
{
    return {name,
            name,
            kId,
            nullptr,
            callReset(reset),
            "resetChannelAttributeString(task1,[\"ch1\",\"ch2\"],4660)",
            "",
            "",
            {activeParam(), setterIdParam(kId)}};
}

const AccessorCase kRows[] = {
    getterRow("getChannelWstringAP", &getChannelWstringAP),
    getterRow("getChannelWstringScaleAP", &getChannelWstringScaleAP),
    getterRow("getChannelWstringObservableChanAP", &getChannelWstringObservableChanAP),
    getterRow("getChannelTerminalAP", &getChannelTerminalAP),
    setterRow("setChannelWstringAP", &setChannelWstringAP, kSentText, "Scale A"),
    setterRow("setChannelWstringScaleAP", &setChannelWstringScaleAP, kSentText, "Scale A"),
    setterRow("setChannelTerminalAP", &setChannelTerminalAP, " /Dev1/PFI0 ", "/Dev1/PFI0"),
    resetRow("resetChannelWstringAP", &resetChannelWstringAP),
    resetRow("resetChannelWstringScaleAP", &resetChannelWstringScaleAP),
    resetRow("resetChannelTerminalAP", &resetChannelTerminalAP),
};

INSTANTIATE_TEST_SUITE_P(ChannelTexts, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

using ChannelTextTest = TaskExportTest;

// Two names or more are refused before the plug-in; a text of no name or one passes as it is.
TEST_F(ChannelTextTest, TheTerminalSetterNamesAtMostOneTerminal)
{
    constexpr int32_t kMoreThanOneTerminal = -200098;
    const uint64_t task = createTask();
    const struct {
        const char* sent;
        int32_t code;
        const char* handedOn; // null: the plug-in is not called
    } cases[] = {
        {"PFI0, PFI1", kMoreThanOneTerminal, nullptr},
        {"PFI0:2", kMoreThanOneTerminal, nullptr},
        {" PFI0, ", 0, "PFI0,"},
        {" , ", 0, ","},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        plugin().reset();
        OtString errorInfo = text("");
        const OtString sent = text(c.sent);
        EXPECT_EQ(setChannelTerminalAP(task, nullptr, kId, &sent, &errorInfo), c.code);
        const std::vector<std::string> calls = plugin().calls();
        if (c.handedOn == nullptr) {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(holdsErrorText(errorInfo));
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{std::string("setChannelAttributeString(task1,[],4660,\"") +
                                                      c.handedOn + "\")"});
            EXPECT_EQ(textOf(errorInfo), "");
        }
    }
}

} // namespace
