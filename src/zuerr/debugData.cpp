/*
 * Builds the debug report for the driver's translator inside a status's JSON by passing one cursor
 * through small writers. openStatusDebugData relies on openTranslatorInfo to find or create the
 * enclosing objects, then finds or creates the item array. The item functions append at that
 * cursor and return the place after the new item, so calls chain in report order.
 */
#include "zuerr/debugData.h"

namespace zuerr {
namespace {

JsonCursor statusCursor(StatusFields& status, char* position)
{
    return {position, &growStatusJson, &status};
}

// From just after a container onto its closing bracket, and back out.
JsonCursor stepInto(JsonCursor at)
{
    // After {} is written the cursor stands past the '}'; one step back puts it on the '}', where
    // an insertion lands inside the object.
    if (at) --at.position;
    return at;
}

JsonCursor stepOut(JsonCursor at)
{
    if (at) ++at.position;
    return at;
}

// Compares the raw body of the string, so the same name spelled with escapes counts as another
// translator.
bool namesDriverTranslator(const char* value)
{
    JsonValue name;
    return jsonParseValue(value, &name) != nullptr && name.kind == kJsonString &&
           name.length == kDriverTranslator.size() && std::string_view(name.start, name.length) == kDriverTranslator;
}

// The writable position of a member found by the (read-only) reader.
char* inside(char* text, const char* found)
{
    return found != nullptr ? text + (found - text) : nullptr;
}

// Leaves the cursor inside the new element, so closeUsageItem has to follow once the value is
// written.
JsonCursor openUsageItem(JsonCursor at, const char* usage)
{
    at = jsonAddStringGrowable(jsonOpenObjectElement(at), "type", "usage");
    return jsonAddStringGrowable(at, "usage", usage);
}

JsonCursor closeUsageItem(JsonCursor at, const char* valueType)
{
    return stepOut(jsonAddStringGrowable(at, "value_type", valueType));
}

} // namespace

JsonCursor openTranslatorInfo(StatusFields& status)
{
    if (!ensureRootRoom(status)) return statusCursor(status, nullptr);
    char* root = status.info;
    // jsonEndOfRoot also accepts an array, and members cannot be added to one, hence the test for
    // '{' first.
    JsonCursor at = statusCursor(status, root != nullptr && *root == '{' ? jsonEndOfRoot(root) : nullptr);
    if (!at) return at;
    if (const char* translator = jsonFindMember(root, "translator")) {
        if (!namesDriverTranslator(translator)) return statusCursor(status, nullptr);
        if (const char* info = jsonFindMember(root, "translator_info")) {
            return statusCursor(status, *info == '{' ? inside(root, info) : nullptr);
        }
    } else {
        // This write may move the buffer, so root is not used after it; only the cursor stays
        // current.
        at = jsonAddStringGrowable(at, "translator", kDriverTranslator);
    }
    return stepInto(jsonAddObjectGrowable(at, "translator_info"));
}

JsonCursor openStatusDebugData(StatusFields& status)
{
    JsonCursor at = openTranslatorInfo(status);
    if (!at) return at;
    // The character under the cursor tells the cases apart: '{' opens an existing object, '}'
    // closes the one just made.
    if (*at.position == '{') {
        if (const char* data = jsonFindMember(at.position, "ordered_data")) {
            JsonValue list;
            const char* end = jsonParseValue(data, &list);
            // end is just past the array, so end - 1 is its ']' and the next item becomes the last
            // element.
            at.position = end != nullptr && list.kind == kJsonArray ? inside(at.position, end - 1) : nullptr;
            return at;
        }
    }
    at = jsonAddStringGrowable(at, "is_debug", "0");
    at = jsonAddInt32Growable(at, "version", 1);
    return stepInto(jsonAddArrayGrowable(at, "ordered_data"));
}

JsonCursor addInt32UsageItem(JsonCursor at, const Int32UsageItem& item)
{
    return closeUsageItem(jsonAddInt32Growable(openUsageItem(at, item.usage), "value", item.value), "int32_t");
}

JsonCursor addUInt32UsageItem(JsonCursor at, const UInt32UsageItem& item)
{
    return closeUsageItem(jsonAddUInt32Growable(openUsageItem(at, item.usage), "value", item.value), "uint32_t");
}

JsonCursor addStringUsageItem(JsonCursor at, const StringUsageItem& item)
{
    return closeUsageItem(jsonAddStringGrowable(openUsageItem(at, item.usage), "value", item.value), "string");
}

JsonCursor beginStringListUsageItem(JsonCursor at, const char* usage)
{
    return stepInto(jsonAddArrayGrowable(openUsageItem(at, usage), "value"));
}

// Two levels are closed here: first past the value array's ']', then, after "value_type", past the
// item's '}'.
JsonCursor endStringListUsageItem(JsonCursor insideList)
{
    return closeUsageItem(stepOut(insideList), "string");
}

JsonCursor addCommentItem(JsonCursor at, std::string_view comment)
{
    at = jsonAddStringGrowable(jsonOpenObjectElement(at), "type", "comment");
    return stepOut(jsonAddStringGrowable(at, "comment", comment));
}

} // namespace zuerr
