/*
 * Checks how the JSON report of an error status becomes readable text, from the array of items up
 * to whole reports with nested errors and the marked-up text for the host. Items are written
 * between the marks of a format chosen by their type, sections between marks of their own, and a
 * formatter then gets each finished section with its level. Translators are scripted: a test sets
 * the replies in script() before the call and reads the recorded calls from it afterwards, and the
 * exact counts rely on starting with a fresh script. A status that already holds an error makes
 * further steps add nothing.
 */
#include "zuxlator/json1.h"
#include "zuxlator/zuxlator.h"

#include "reportText.h"
#include "scriptedXlators.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zuxlator::json1;
using testsupport::reportHead;
using testsupport::textOf;
using testsupport::withoutLine;
using testxlator::script;

// Every mark tells where it stands.
constexpr ItemFormat kPlain{"[", "]", "k<", ">k", "v<", ">v", "(", ")", "|"};
// A null mark writes nothing, so an item of this type has its key and values run together: key K
// with values a and b gives S[Kab]S.
constexpr ItemFormat kSpecial{"S[", "]S", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// The entry with a null name is the fallback. It serves items with no type, with a type that is
// not a string, and with a name that does not match exactly, such as Special or specia.
constexpr ItemFormatEntry kFormats[] = {{"special", &kSpecial}, {nullptr, &kPlain}};
// Pairs of opening and closing marks for the description, the dynamic items and the debug items,
// in that order.
constexpr SectionFormats kSections{"<s>", "</s>", "<d>", "</d>", "<g>", "</g>"};

// The text put in front shows that items are added after what the string already holds, and that a
// failure leaves that part in place.
std::string formatted(const char* items, zuerr::Status& status)
{
    zuhtl::String out;
    out.assign("before:", status);
    formatDynamicReportItems(kFormats, items, out, status);
    return std::string(out.view());
}

TEST(FormatDynamicReportItems, FormatsEachItemWithTheFormatOfItsType)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"key":"Device","value":"Dev1"}])", "[k<Device>kv<(Dev1)>v]"},
        {R"([{}])", "[]"},
        {R"([{"key":5,"value":"x"}])", "[v<(x)>v]"},
        {R"([{"key":"","value":"x"}])", "[v<(x)>v]"},
        {R"([{"key":"Name"}])", "[k<Name>k]"},
        {R"([{"key":"a\"b\\c\u00e9","value":"tab\there"}])", "[k<a\"b\\c\xC3\xA9>kv<(tab\there)>v]"},
        {R"([{"value":["a","b","c"]}])", "[v<(a)|(b)|(c)>v]"},
        {R"([{"value":[]}])", "[v<>v]"},
        {R"([{"value":""}])", "[v<()>v]"},
        {R"([{"type":"special","key":"K","value":["a","b"]}])", "S[Kab]S"},
        {R"([{"type":"Special","key":"K"}])", "[k<K>k]"},
        {R"([{"type":"specia","key":"K"}])", "[k<K>k]"},
        {R"([{"type":7,"key":"K"}])", "[k<K>k]"},
        {R"( [ {"key":"a"} , {"type":"special","key":"b"} ] )", "[k<a>k]S[b]S"},
        // A missing comma ends the array.
        {R"([{"key":"a"} {"key":"b"}])", "[k<a>k]"},
        {R"([{"key":"a"})", "[k<a>k]"},
        {R"([])", ""},
        {R"({"key":"a"})", ""},
        {R"("text")", ""},
    };
    for (const auto& [items, text] : cases) {
        SCOPED_TRACE(items);
        zuerr::Status status;
        EXPECT_EQ(formatted(items, status), std::string("before:") + text);
        EXPECT_EQ(status.code, 0) << textOf(status);
    }
}

TEST(FormatDynamicReportItems, MalformedItemsFailAndAddNothing)
{
    struct Case {
        const char* items;
        std::string debug;
    };
    // Shared by the cases where an object should stand but none can be read: a number, the end of
    // the text after a comma, and an object with a comma missing between its members.
    const std::string notObject = R"("formatDynamicReportItems":"json1 dynamic object invalid. each array item must )"
                                  R"(be an object","json1DynamicObjectBegin":)";
    // After a comma another object is required, so stopping there is an error, whereas a missing
    // comma between items ends the array quietly, as the test above shows. The reported value type
    // is 3 for a number and 6 for an object.
    const Case cases[] = {
        {R"([{"key":"a"},5])", notObject + testsupport::quoted(R"([{"key":"a"},5])")},
        {R"([{"key":"a"},)", notObject + testsupport::quoted(R"([{"key":"a"},)")},
        {R"([{"key":"a" "value":"b"}])", notObject + testsupport::quoted(R"([{"key":"a" "value":"b"}])")},
        {R"([{"value":3}])",
         R"("formatDynamicReportItems":"json1 dynamic object invalid. value can only be string","value type":3)"},
        {R"([{"value":["a",{}]}])",
         R"("formatDynamicReportItems":"json1 dynamic object invalid. value can only be string","value type":6)"},
        {R"([{"key":"k","value": ]}])",
         R"("formatDynamicReportItems":"json1 dynamic object invalid. something's wrong with value item",)"
         R"("json1DynamicObjectBegin":)" +
             testsupport::quoted(R"([{"key":"k","value": ]}])") + R"(,"value":)" + testsupport::quoted("]}]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        zuerr::Status status;
        // The first two cases begin with a valid item, and it is not kept either: on failure the
        // output goes back to what it was before the call.
        EXPECT_EQ(formatted(c.items, status), "before:");
        EXPECT_EQ(status.code, -52005);
        EXPECT_EQ(withoutLine(textOf(status)),
                  reportHead("zuapalerr_invalidParameter", "json1") + ",\"zuxlator_debug\":{" + c.debug + "}}");
    }
}

// Records every section it is handed, then marks it with its level.
class RecordingFormatter final : public NestedFormatter {
public:
    std::vector<std::pair<uint32_t, std::string>> sections;

    void formatNestedSection(uint32_t level, zuhtl::String& section, zuerr::Status& status) override
    {
        // The section is recorded as it arrives, before the mark is added. The mark is written
        // into the same string, so it shows in the final text where a section ended and at which
        // level: #0; is the status itself, #1; an error nested in it.
        sections.emplace_back(level, std::string(section.view()));
        section.append("#" + std::to_string(level) + ";", status);
    }
};

struct SessionDeleter {
    // A session is released through its own destroy function, so the unique_ptr needs this in
    // place of the default delete.
    void operator()(zuxlator::Session* session) const { zuxlator::Session::destroy(session); }
};

class FormattedText : public testing::Test {
protected:
    FormattedText()
    {
        // This local hides the member of the same name, so the member starts clean and later shows
        // just what translate put there.
        zuerr::Status status;
        session_.reset(zuxlator::Session::create(status));
    }

    // The output is new on each call, but the session, the formatter and the status are shared by
    // the calls of one test. An error therefore stays in force for the next call, and the recorded
    // sections add up.
    std::string translate(int32_t code, const char* json, uint32_t flags)
    {
        zuhtl::String out;
        translateErrStatusToFormattedText(session_.get(), kSections, kFormats, formatter, 0, code, json, 0x101, flags,
                                          out, status);
        return std::string(out.view());
    }

    RecordingFormatter formatter;
    zuerr::Status status;

private:
    std::unique_ptr<zuxlator::Session, SessionDeleter> session_;
};

// One item in each list, with different keys, so the output shows which of the two was used.
constexpr const char* kItems = R"({"dynamic":[{"key":"D","value":"1"}],"debug":[{"key":"G","value":"2"}]})";

TEST_F(FormattedText, SectionsFollowTheFlags)
{
    script().dynamicReply = [](const std::string&) { return std::optional<std::string>(kItems); };
    const char* json = R"({"translator":"zt_scripted"})";
    // Flag 1 asks for the description, 2 for the dynamic items and 4 for the debug items; 7 is the
    // three together. With 0 the section is empty but still goes to the formatter, which adds its
    // mark.
    const std::pair<uint32_t, const char*> cases[] = {
        {1, "<s>Description -5</s>#0;"},
        {2, "<d>[k<D>kv<(1)>v]</d>#0;"},
        {4, "<g>[k<G>kv<(2)>v]</g>#0;"},
        {7, "<s>Description -5</s><d>[k<D>kv<(1)>v]</d><g>[k<G>kv<(2)>v]</g>#0;"},
        {0, "#0;"},
    };
    for (const auto& [flags, text] : cases) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(translate(-5, json, flags), text);
        EXPECT_EQ(status.code, 0) << textOf(status);
    }
    // Five calls share one translator, since the session keeps it. Descriptions are asked for with
    // flags 1 and 7, so twice; items with 2, 4 and 7, so three times. With 7 a single reply serves
    // both the dynamic and the debug section.
    EXPECT_EQ(script().creates[testxlator::kScripted], 1);
    EXPECT_EQ(script().staticCalls.size(), 2u);
    EXPECT_EQ(script().dynamicCalls.size(), 3u);
    EXPECT_EQ(script().staticCalls[0].langFlags, 0x101u);
    EXPECT_EQ(script().dynamicCalls[0].langFlags, 0x101u);
}

TEST_F(FormattedText, DescriptionWithoutItemsOrWithNullAnswersHasOnlyTheMarks)
{
    // A reply that has neither list still counts as an answer, so the marks of both sections are
    // written with nothing between them. No reply at all, set below, leaves out the marks too.
    script().dynamicReply = [](const std::string&) { return std::optional<std::string>(R"({"other":1})"); };
    EXPECT_EQ(translate(-5, R"({"translator":"zt_scripted"})", 6), "<d></d><g></g>#0;");
    script().dynamicReply = [](const std::string&) { return std::optional<std::string>(); };
    script().staticReply = [](int32_t) { return std::optional<std::string>(); };
    EXPECT_EQ(translate(-5, R"({"translator":"zt_scripted"})", 7), "#0;");
    EXPECT_EQ(status.code, 0);
}

TEST_F(FormattedText, StatusThatNamesNoTranslatorAsksNoOneForItems)
{
    // Four ways to name no translator: no text at all, no such member, an empty name and a value
    // that is not a string. None of them is an error.
    for (const char* json : {static_cast<const char*>(nullptr), "{}", R"({"translator":""})", R"({"translator":1})"}) {
        EXPECT_EQ(translate(-5, json, 6), "#0;");
    }
    EXPECT_EQ(status.code, 0);
    EXPECT_TRUE(script().creates.empty());
    // The formatter ran once for each of the four calls, at level 0 and with an empty section.
    EXPECT_EQ(formatter.sections, (std::vector<std::pair<uint32_t, std::string>>(4, {0, ""})));
    // GetModuleHandleW gives null for a module that is not loaded in the process, so this shows
    // that the calls did not bring that library in.
    EXPECT_EQ(GetModuleHandleW(L"zuxlator.dll"), nullptr);
}

TEST_F(FormattedText, NestedErrorsAreFormattedLevelByLevelWithStaticDescriptions)
{
    // The reply quotes the first ten characters of the JSON it is handed, enough to reach the
    // code, as in {"code":-1. That way the output shows which error each request was made for.
    script().dynamicReply = [](const std::string& json) {
        return std::optional<std::string>(R"({"dynamic":[{"key":"of","value":)" +
                                          testsupport::quoted(json.substr(0, 10)) + "}]}");
    };
    // nested_error may be an array or a single object, and both forms occur here. The last element
    // has no code, which is taken as 0 in its description.
    const char* json =
        R"({"code":-1,"translator":"zt_scripted","nested_error":[)"
        R"({"code":-2,"translator":"zt_scripted","nested_error":{"code":-3,"translator":"zt_scripted"}},)"
        R"({"translator":"zt_scripted"}]})";
    // The order is depth first: -2, then its own nested error at level 2, then the next element
    // back at level 1. Flag 1 is not set, so the status itself has no description, but the nested
    // errors get theirs regardless.
    EXPECT_EQ(translate(-1, json, 2 | 8), R"(<d>[k<of>kv<({"code":-1)>v]</d>#0;)"
                                          R"(<s>Description -2</s><d>[k<of>kv<({"code":-2)>v]</d>#1;)"
                                          R"(<s>Description -3</s><d>[k<of>kv<({"code":-3)>v]</d>#2;)"
                                          R"(<s>Description 0</s><d>[k<of>kv<({"translat)>v]</d>#1;)");
    EXPECT_EQ(status.code, 0) << textOf(status);
    ASSERT_EQ(formatter.sections.size(), 4u);
    EXPECT_EQ(formatter.sections[2].first, 2u);
    // The nested error is handed its own text, from brace to brace.
    EXPECT_EQ(script().dynamicCalls[2].json, R"({"code":-3,"translator":"zt_scripted"})");
}

TEST_F(FormattedText, NestedErrorsCarryDebugItemsOnlyWhenTheStatusDoes)
{
    script().dynamicReply = [](const std::string&) { return std::optional<std::string>(kItems); };
    const char* json = R"({"translator":"zt_scripted","nested_error":{"code":-2,"translator":"zt_scripted"}})";
    // With flag 8 alone the status writes nothing of its own, while the nested error gets its
    // description and dynamic items. Adding flag 4 brings the debug items in at both levels.
    EXPECT_EQ(translate(-1, json, 8), "#0;<s>Description -2</s><d>[k<D>kv<(1)>v]</d>#1;");
    EXPECT_EQ(translate(-1, json, 4 | 8),
              "<g>[k<G>kv<(2)>v]</g>#0;<s>Description -2</s><d>[k<D>kv<(1)>v]</d><g>[k<G>kv<(2)>v]</g>#1;");
    // Without flag 8 the nested errors stay unread.
    EXPECT_EQ(translate(-1, json, 2), "<d>[k<D>kv<(1)>v]</d>#0;");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(FormattedText, EmptyOrBrokenNestedErrorsAddNothing)
{
    // An empty array has nothing to format, and an element that breaks off before its value is
    // skipped without an error. The code stays 0 in both cases.
    for (const char* json : {R"({"translator":"zt_scripted","nested_error":[]})",
                             R"({"translator":"zt_scripted","nested_error":[{"code":})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(translate(-1, json, 8), "#0;");
    }
    EXPECT_EQ(status.code, 0);
}

TEST_F(FormattedText, NestedElementThatIsNoObjectFailsAfterTheOnesBeforeIt)
{
    const std::string json =
        R"({"translator":"zt_scripted","nested_error":[{"code":-1,"translator":"zt_scripted"},5]})";
    // The first element is already in the output when the number after it is met, and it stays
    // there next to the error. This differs from the item lists, where a failure takes back the
    // earlier items.
    EXPECT_EQ(translate(-7, json.c_str(), 8), "#0;<s>Description -1</s><d></d>#1;");
    EXPECT_EQ(status.code, -52005);
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_invalidParameter", "json1") +
                  R"(,"zuxlator_debug":{"translateErrStatusToFormattedText":"nested_error contains invalid json type )"
                  R"(on one of the element","json":)" +
                  testsupport::quoted(json) + R"(,"invalid json_type":3}})");
}

TEST_F(FormattedText, NestedErrorOfAnotherKindFails)
{
    // The status's own section is finished before nested_error is read, so its mark is in the
    // output although the call fails. The reported type is 4 for a string, where the number above
    // gave 3.
    const std::string json = R"({"translator":"zt_scripted","nested_error":"none"})";
    EXPECT_EQ(translate(-7, json.c_str(), 8), "#0;");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_invalidParameter", "json1") +
                  R"(,"zuxlator_debug":{"translateErrStatusToFormattedText":"nested_error contains invalid json type",)"
                  R"("json":)" +
                  testsupport::quoted(json) + R"(,"jsonz_type":4}})");
}

TEST_F(FormattedText, FailingTranslatorLeavesItsLevelOutButTheFormatterRuns)
{
    script().failDescriptions = true;
    // The formatter is called and records its section, but the status already holds the error, so
    // the mark it appends is not written and the text stays empty.
    EXPECT_EQ(translate(-7, R"({"translator":"zt_scripted"})", 3), "");
    EXPECT_EQ(status.code, testxlator::kDescError.code);
    ASSERT_EQ(formatter.sections.size(), 1u);
    // A further call adds nothing under the error.
    EXPECT_EQ(translate(-7, R"({"translator":"zt_scripted"})", 3), "");
    // In the second call the error is there from the start, so not even the formatter is called
    // and the number of sections stays at one.
    EXPECT_EQ(formatter.sections.size(), 1u);
}

// Formats a failed status made from a code and JSON, behind a marker that stands for text already
// present. A null json leaves the failed status without a text. Errors of the formatting go to the
// caller's status, and those of making the session to a separate one.
std::string hostText(const char* json, uint32_t flags, zuerr::Status& status, int32_t code = -200088)
{
    zuerr::Status failed;
    failed.code = code;
    if (json != nullptr) {
        // EXPECT is used because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(failed.setJsonText(json));
    }
    zuhtl::String out;
    EXPECT_TRUE(out.assign("<append>", status));
    zuerr::Status sessionStatus;
    zuxlator::Session* session = zuxlator::Session::create(sessionStatus);
    translateErrStatusToOtHtmlText(session, failed, 0x100, flags, out, status);
    // The session has to live until the translation is done. The text is in out by then and does
    // not need it any more.
    zuxlator::Session::destroy(session);
    return std::string(out.view());
}

// The lambda keeps the pointer and not a copy of the text, so the text must last as long as the
// reply is in use; the callers pass string literals.
void replyItems(const char* description)
{
    script().dynamicReply = [description](const std::string&) { return std::optional<std::string>(description); };
}

TEST(OtHtmlText, ItemsStandOneALineBetweenBoldMarks)
{
    // An item of type header stands wholly in bold with no separator between key and value. One
    // without a type gets its key in bold with a colon, and its values are joined with commas. An
    // elaboration continues the line of the item before it instead of starting a new one.
    replyItems(R"({"dynamic":[{"type":"header","key":"Task Name","value":"MyTask"},)"
               R"j({"key":"Channel","value":["ai0","ai1"]},{"type":"elaboration","key":" (see ","value":"above)"},)j"
               R"({"type":"header","value":["x","y"]}],"debug":[{"key":"File","value":"ottask"}]})");
    const char* json = R"({"translator":"zt_scripted"})";
    zuerr::Status status;
    EXPECT_EQ(hostText(json, 2, status), "<append><B>Task NameMyTask</B>\n<B>Channel: </B>ai0, ai1 (see above)\n"
                                         "<B>x, y</B>");
    // Flag 4 adds the debug items after a blank line; the part before them is the same as with
    // flag 2.
    EXPECT_EQ(hostText(json, 6, status), "<append><B>Task NameMyTask</B>\n<B>Channel: </B>ai0, ai1 (see above)\n"
                                         "<B>x, y</B>\n\n<B>File: </B>ottask");
    EXPECT_EQ(status.code, 0) << textOf(status);
    EXPECT_EQ(script().dynamicCalls.back().langFlags, 0x100u);
}

TEST(OtHtmlText, NothingToSayLeavesTheMarkerAlone)
{
    zuerr::Status status;
    EXPECT_EQ(hostText(R"({"error_constant":"x"})", 2, status), "<append>");
    EXPECT_EQ(hostText(nullptr, 6, status), "<append>");
    // The reply does hold an item, but a debug one, and flag 4 is not set. No marks or line breaks
    // are left behind for the empty section.
    replyItems(R"({"debug":[{"key":"File","value":"ottask"}]})");
    EXPECT_EQ(hostText(R"({"translator":"zt_scripted"})", 2, status), "<append>");
    EXPECT_EQ(status.code, 0);
}

TEST(OtHtmlText, StatusWithoutAnErrorCodeGivesNothingAndTrimsNothing)
{
    zuerr::Status status;
    zuerr::Status succeeded;
    zuhtl::String out;
    // The line breaks around the marker are there to be kept: this path must end before the
    // trimming that other results go through. The null session is not needed either, since a code
    // of 0 leaves nothing to translate.
    ASSERT_TRUE(out.assign("\n<append>\n", status));
    translateErrStatusToOtHtmlText(nullptr, succeeded, 0x100, 2, out, status);
    EXPECT_EQ(out.view(), "\n<append>\n");
    EXPECT_TRUE(script().creates.empty());
}

TEST(OtHtmlText, FailedFormattingLeavesTheMarkerAloneAndTheFailedStatusAsItWas)
{
    // A number as value is refused by the item formatter, which gives -52005 as in the malformed
    // cases above.
    replyItems(R"({"dynamic":[{"key":"a","value":1}]})");
    zuerr::Status failed;
    failed.code = -200088;
    ASSERT_TRUE(failed.setJsonText(R"({"translator":"zt_scripted"})"));
    zuerr::Status status;
    zuhtl::String out;
    ASSERT_TRUE(out.assign("<append>", status));
    zuerr::Status sessionStatus;
    zuxlator::Session* session = zuxlator::Session::create(sessionStatus);
    translateErrStatusToOtHtmlText(session, failed, 0x100, 2, out, status);
    zuxlator::Session::destroy(session);
    EXPECT_EQ(out.view(), "<append>");
    EXPECT_EQ(status.code, -52005);
    // The status being described is input alone: its code and text are unchanged, and the
    // formatting error went to the other status.
    EXPECT_EQ(failed.code, -200088);
    EXPECT_STREQ(failed.text(), R"({"translator":"zt_scripted"})");
}

TEST(OtHtmlText, NestedSectionsAreIndentedThreeSpacesALevel)
{
    // The code -3 gets a description of two lines, to show that the indent is put before each line
    // and not just before the first.
    script().staticReply = [](int32_t code) {
        return std::optional<std::string>(code == -3 ? "First\nSecond" : "Level " + std::to_string(code));
    };
    const char* json = R"({"translator":"zt_scripted","nested_error":{"code":-2,"translator":"zt_scripted",)"
                       R"("nested_error":{"code":-3,"translator":"zt_scripted"}}})";
    zuerr::Status status;
    // The status itself has no items and no description flag, so its part is empty. Level 1 is
    // indented by three spaces and level 2 by six, with a blank line before each section.
    EXPECT_EQ(hostText(json, 2 | 8, status, -1), "<append>\n\n   Level -2\n\n      First\n      Second");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST(TrimLineBreaks, RemovesCarriageReturnsAndLineFeedsAtBothEndsOnly)
{
    // Carriage returns and line feeds go from both ends in whatever mixture, those inside stay,
    // and a text made of nothing else becomes empty. Spaces are kept, and they also stop the
    // trimming, so " a \n" becomes " a ".
    const std::pair<const char*, const char*> cases[] = {
        {"\r\n\na\nb\r\n", "a\nb"}, {"\n\r\n", ""}, {"", ""}, {" a \n", " a "}, {"a", "a"}};
    for (const auto& [text, trimmed] : cases) {
        zuerr::Status status;
        zuhtl::String string;
        ASSERT_TRUE(string.assign(text, status));
        trimLineBreaks(string);
        EXPECT_EQ(string.view(), trimmed);
    }
}

} // namespace
