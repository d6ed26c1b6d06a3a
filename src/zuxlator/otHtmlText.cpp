/*
 * Renders a failed status as the host's bold-marked text by giving
 * translateErrStatusToFormattedText a fixed set of formats and a formatter. OtHtmlFormatter trims
 * and indents a section and ends it with an empty line, and the finished text is trimmed once
 * more. The formats are constants and the formatter has no fields, so calls share no state.
 */
#include "zuxlator/json1.h"

#include "zuxlator/zuxlator.h"

#include <string_view>

namespace zuxlator::json1 {
namespace {

constexpr SectionFormats kOtHtmlSections{nullptr, "\n", nullptr, "\n", nullptr, nullptr};

constexpr ItemFormat kHeaderFormat{"\n<B>", "</B>", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ", "};
// Follows the text before it on the same line.
constexpr ItemFormat kElaborationFormat{};
// An item with key K and the values a and b becomes a line of its own: "K: " in bold, then "a, b".
constexpr ItemFormat kOtherFormat{"\n", nullptr, "<B>", ": </B>", nullptr, nullptr, nullptr, nullptr, ", "};

constexpr ItemFormatEntry kOtHtmlItems[] = {
    {"header", &kHeaderFormat},
    {"elaboration", &kElaborationFormat},
    {nullptr, &kOtherFormat},
};

constexpr std::string_view kSectionEnd = "\n\n";
constexpr std::string_view kIndentation = "   "; // once per nesting level

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Sections are separated by an empty line; a nested one has every line indented.
class OtHtmlFormatter final : public NestedFormatter {
public:
    void formatNestedSection(uint32_t level, zuhtl::String& section, zuerr::Status& status) override
    {
        // Trimming comes first, so that the section ends in just one empty line and no blank line
        // at its ends gets indented.
        trimLineBreaks(section);
        if (level != 0) indent(level, section, status);
        section.append(kSectionEnd, status);
    }

private:
    static void indent(uint32_t level, zuhtl::String& section, zuerr::Status& status)
    {
        zuhtl::String indentation;
        // Level 2 gives six spaces, put before the first line and after each line feed.
        for (uint32_t i = 0; i < level; ++i) indentation.append(kIndentation, status);
        zuhtl::String indented;
        indented.append(indentation.view(), status);
        for (const char c : section.view()) {
            indented.append(c, status);
            if (c == '\n') indented.append(indentation.view(), status);
        }
        section = std::move(indented);
    }
};

} // namespace

void translateErrStatusToOtHtmlText(Session* session, const zuerr::StatusFields& failed, uint32_t langFlags,
                                    uint32_t flags, zuhtl::String& out, zuerr::Status& status)
{
    if (failed.code == 0 || status.isError()) return;
    OtHtmlFormatter formatter;
    translateErrStatusToFormattedText(session, kOtHtmlSections, kOtHtmlItems, formatter, 0, failed.code, failed.info,
                                      langFlags, flags, out, status);
    // Works on the whole of out, including what it held before the call, and takes off the empty
    // line behind the last section.
    trimLineBreaks(out);
}

void trimLineBreaks(zuhtl::String& text)
{
    std::size_t end = text.size();
    while (end > 0 && isLineBreak(text.c_str()[end - 1])) --end;
    text.eraseRange(end, text.size());
    std::size_t begin = 0;
    while (begin < text.size() && isLineBreak(text.c_str()[begin])) ++begin;
    text.eraseRange(0, begin);
}

} // namespace zuxlator::json1
