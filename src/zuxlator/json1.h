#pragma once
// A status as text: the description of its code, its report items in the "json1" layout, and its
// nested errors, shaped by formats that the caller supplies.
//
// A "json1" description: {"dynamic": [item, ...], "debug": [item, ...]}, each item
// {"type": "...", "key": "...", "value": "..." or ["...", ...]}, every member optional.

#include "zuerr/Status.h"
#include "zuhtl/String.h"

#include <cstdint>

namespace zuxlator {

class Session;

namespace json1 {

// What to put in the text.
inline constexpr uint32_t kStaticDescription = 1;
inline constexpr uint32_t kDynamicItems = 2;
inline constexpr uint32_t kDebugItems = 4;
inline constexpr uint32_t kNestedErrors = 8;

// A null text adds nothing.
struct SectionFormats {
    const char* staticPrefix;
    const char* staticSuffix;
    const char* dynamicPrefix;
    const char* dynamicSuffix;
    const char* debugPrefix;
    const char* debugSuffix;
};

// The marks around the parts of one report item; a null text adds nothing.
struct ItemFormat {
    const char* itemBegin;
    const char* itemEnd;
    const char* keyBegin;
    const char* keyEnd;
    const char* valueBegin;
    const char* valueEnd;
    const char* valueItemBegin;
    const char* valueItemEnd;
    const char* valueSeparator; // between the strings of an array value
};

// A table of formats by item type, ended by an entry with a null type whose format serves every
// other type.
struct ItemFormatEntry {
    const char* type;
    const ItemFormat* format;
};

// Shapes the text of each nesting level before it joins the output.
class NestedFormatter {
public:
    virtual ~NestedFormatter() = default;
    virtual void formatNestedSection(uint32_t level, zuhtl::String& section, zuerr::Status& status) = 0;
};

// Appends the text of a status (its code and JSON text, which may be null) and of its nested
// errors to out. Each level's text joins out whole, so a failure leaves out without it.
void translateErrStatusToFormattedText(Session* session, const SectionFormats& sections,
                                       const ItemFormatEntry* itemFormats, NestedFormatter& formatter, uint32_t level,
                                       int32_t code, const char* statusJson, uint32_t langFlags, uint32_t flags,
                                       zuhtl::String& out, zuerr::Status& status);
// Appends the items of the JSON array at itemsJson; nothing of them on a failure.
void formatDynamicReportItems(const ItemFormatEntry* itemFormats, const char* itemsJson, zuhtl::String& out,
                              zuerr::Status& status);
// Appends one string of a value.
void formatValueItem(const char* value, const ItemFormat& format, zuhtl::String& out, zuerr::Status& status);

// The host's extended error text of a failed status: its report items between the host's bold
// marks "<B>" and "</B>", one a line. Nothing for a status of code 0.
void translateErrStatusToOtHtmlText(Session* session, const zuerr::StatusFields& failed, uint32_t langFlags,
                                    uint32_t flags, zuhtl::String& out, zuerr::Status& status);
// Removes the carriage returns and line feeds at both ends.
void trimLineBreaks(zuhtl::String& text);

} // namespace json1
} // namespace zuxlator
