#pragma once
// Report data for the driver's translator. A status names that translator in "translator", and
// its "translator_info" object holds the debug object whose "ordered_data" array lists usage and
// comment items in the order they were added. Every writer here takes and returns a cursor; a
// null position writes nothing and stays null, so a status that cannot grow, or that names
// another translator, simply receives no items.

#include "zuerr/Status.h"

#include <cstdint>
#include <string_view>

namespace zuerr {

inline constexpr std::string_view kDriverTranslator = "mvlator_zumivra";

// A cursor inside the status's "translator_info" object: on its opening brace when it exists, else
// inside a new one (with "translator" added when the status names none). Null when the status
// names another translator or its text is malformed. Any code is written to, success included.
JsonCursor openTranslatorInfo(StatusFields& status);

// A cursor on the closing bracket of the status's "ordered_data", where the next item goes; the
// debug object {"is_debug": "0", "version": 1, "ordered_data": []} is made when missing.
JsonCursor openStatusDebugData(StatusFields& status);

struct Int32UsageItem {
    const char* usage;
    int32_t value;
};

struct UInt32UsageItem {
    const char* usage;
    uint32_t value;
};

struct StringUsageItem {
    const char* usage;
    std::string_view value;
};

// Usage items {"type": "usage", "usage", "value", "value_type"}, appended at a cursor inside the
// array; each gives the cursor after the new item.
JsonCursor addInt32UsageItem(JsonCursor at, const Int32UsageItem& item);
JsonCursor addUInt32UsageItem(JsonCursor at, const UInt32UsageItem& item);
JsonCursor addStringUsageItem(JsonCursor at, const StringUsageItem& item);

// A usage item whose value is an array of texts ("value_type" "string"). The begin and end halves
// are open so that any range of texts can be written without copying it.
JsonCursor beginStringListUsageItem(JsonCursor at, const char* usage); // on the value array's ']'
JsonCursor endStringListUsageItem(JsonCursor insideList);

template <class Texts> JsonCursor addStringListUsageItem(JsonCursor at, const char* usage, const Texts& texts)
{
    JsonCursor list = beginStringListUsageItem(at, usage);
    for (const auto& text : texts) list = jsonAddStringGrowable(list, nullptr, std::string_view(text));
    return endStringListUsageItem(list);
}

// A comment item {"type": "comment", "comment": text}.
JsonCursor addCommentItem(JsonCursor at, std::string_view comment);

} // namespace zuerr
