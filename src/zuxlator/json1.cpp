#include "zuxlator/json1.h"

#include "zuerr/errors.h"
#include "zuerr/json.h"
#include "zuxlator/zuxlator.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <source_location>
#include <string_view>

namespace zuxlator::json1 {
namespace {

constexpr uint32_t kNestedFlags = kStaticDescription | kDynamicItems | kNestedErrors;

struct FreeText {
    void operator()(char* text) const noexcept { std::free(text); }
};
using TranslatorText = std::unique_ptr<char, FreeText>;

void appendMark(zuhtl::String& out, const char* mark, zuerr::Status& status)
{
    if (mark != nullptr) out.append(std::string_view(mark), status);
}

// The body of a JSON string with its escapes resolved; a decoded NUL ends it.
void appendUnescaped(zuhtl::String& out, const zuerr::JsonValue& string, zuerr::Status& status)
{
    const std::size_t length = out.size();
    if (!out.reserve(length + string.length, status)) return;
    char* start = out.data() + length;
    zuerr::jsonUnescapeInto(string.start, string.length, start);
    out.setLength(length + std::strlen(start));
}

// The value at the position when it is a JSON string of at least one character.
bool nonEmptyString(const char* position, zuerr::JsonValue& value)
{
    return position != nullptr && zuerr::jsonParseValue(position, &value) != nullptr &&
           value.kind == zuerr::kJsonString && value.length != 0;
}

zuerr::JsonCursor failFormatting(zuerr::Status& status, const char* step, const char* message,
                                 std::source_location where = std::source_location::current())
{
    zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorInvalidParameter, where));
    return jsonAddStringGrowable(at, step, message);
}

constexpr const char* kItemsStep = "formatDynamicReportItems";
constexpr const char* kNestedStep = "translateErrStatusToFormattedText";

void failItem(zuerr::Status& status, const char* itemsJson,
              std::source_location where = std::source_location::current())
{
    zuerr::JsonCursor at =
        failFormatting(status, kItemsStep, "json1 dynamic object invalid. each array item must be an object", where);
    jsonAddStringGrowable(at, "json1DynamicObjectBegin", itemsJson);
}

const ItemFormat& formatOf(const ItemFormatEntry* formats, const char* item)
{
    std::string_view type;
    zuerr::JsonValue value;
    const char* member = zuerr::jsonFindMember(item, "type");
    if (member != nullptr && zuerr::jsonParseValue(member, &value) != nullptr && value.kind == zuerr::kJsonString) {
        type = {value.start, value.length};
    }
    const ItemFormatEntry* entry = formats;
    while (entry->type != nullptr && type != entry->type) ++entry;
    return *entry->format;
}

// The value of an item: one string, or the strings of an array with separators between them.
bool appendValue(const char* value, const ItemFormat& format, const char* itemsJson, zuhtl::String& out,
                 zuerr::Status& status)
{
    zuerr::JsonValue parsed;
    if (zuerr::jsonParseValue(value, &parsed) == nullptr) {
        zuerr::JsonCursor at =
            failFormatting(status, kItemsStep, "json1 dynamic object invalid. something's wrong with value item");
        at = jsonAddStringGrowable(at, "json1DynamicObjectBegin", itemsJson);
        jsonAddStringGrowable(at, "value", value);
        return false;
    }
    appendMark(out, format.valueBegin, status);
    if (parsed.kind == zuerr::kJsonArray) {
        for (const char* element = zuerr::jsonFirstArrayElement(value); element != nullptr && !status.isError();) {
            formatValueItem(element, format, out, status);
            element = zuerr::jsonExpectComma(zuerr::jsonParseValue(element, nullptr));
            if (element != nullptr) appendMark(out, format.valueSeparator, status);
        }
    } else {
        formatValueItem(value, format, out, status);
    }
    appendMark(out, format.valueEnd, status);
    return !status.isError();
}

// One item into out; false on a failure.
bool appendItem(const char* item, const ItemFormatEntry* formats, const char* itemsJson, zuhtl::String& out,
                zuerr::Status& status)
{
    const ItemFormat& format = formatOf(formats, item);
    appendMark(out, format.itemBegin, status);
    zuerr::JsonValue key;
    if (nonEmptyString(zuerr::jsonFindMember(item, "key"), key)) {
        appendMark(out, format.keyBegin, status);
        appendUnescaped(out, key, status);
        appendMark(out, format.keyEnd, status);
    }
    const char* value = zuerr::jsonFindMember(item, "value");
    if (value != nullptr && !appendValue(value, format, itemsJson, out, status)) return false;
    appendMark(out, format.itemEnd, status);
    return !status.isError();
}

void formatNestedError(Session* session, const SectionFormats& sections, const ItemFormatEntry* itemFormats,
                       NestedFormatter& formatter, uint32_t level, const zuerr::JsonValue& object, uint32_t langFlags,
                       uint32_t flags, zuhtl::String& out, zuerr::Status& status)
{
    zuhtl::String json;
    if (!json.assign({object.start, object.length}, status)) return;
    const int32_t code = zuerr::jsonParseInt(zuerr::jsonFindMember(json.c_str(), "code"));
    translateErrStatusToFormattedText(session, sections, itemFormats, formatter, level, code, json.c_str(), langFlags,
                                      flags, out, status);
}

void formatNestedErrors(Session* session, const SectionFormats& sections, const ItemFormatEntry* itemFormats,
                        NestedFormatter& formatter, uint32_t level, const char* statusJson, uint32_t langFlags,
                        uint32_t flags, zuhtl::String& out, zuerr::Status& status)
{
    const char* nested = zuerr::jsonFindMember(statusJson, "nested_error");
    zuerr::JsonValue value;
    if (nested == nullptr || zuerr::jsonParseValue(nested, &value) == nullptr) return;
    const uint32_t nestedFlags = kNestedFlags | (flags & kDebugItems);
    if (value.kind == zuerr::kJsonObject) {
        formatNestedError(session, sections, itemFormats, formatter, level + 1, value, langFlags, nestedFlags, out,
                          status);
        return;
    }
    if (value.kind != zuerr::kJsonArray) {
        zuerr::JsonCursor at = failFormatting(status, kNestedStep, "nested_error contains invalid json type");
        jsonAddUInt32Growable(jsonAddStringGrowable(at, "json", statusJson), "jsonz_type", value.kind);
        return;
    }
    for (const char* element = zuerr::jsonFirstArrayElement(nested); element != nullptr && !status.isError();) {
        zuerr::JsonValue object;
        const char* end = zuerr::jsonParseValue(element, &object);
        if (object.kind != zuerr::kJsonObject) {
            zuerr::JsonCursor at =
                failFormatting(status, kNestedStep, "nested_error contains invalid json type on one of the element");
            jsonAddUInt32Growable(jsonAddStringGrowable(at, "json", statusJson), "invalid json_type", object.kind);
            return;
        }
        formatNestedError(session, sections, itemFormats, formatter, level + 1, object, langFlags, nestedFlags, out,
                          status);
        element = zuerr::jsonExpectComma(end);
    }
}

// The items of one member ("dynamic" or "debug") of a description, between their marks.
void appendItems(const char* description, const char* member, const char* prefix, const char* suffix,
                 const ItemFormatEntry* itemFormats, zuhtl::String& section, zuerr::Status& status)
{
    appendMark(section, prefix, status);
    if (const char* items = zuerr::jsonFindMember(description, member)) {
        formatDynamicReportItems(itemFormats, items, section, status);
    }
    appendMark(section, suffix, status);
}

} // namespace

void translateErrStatusToFormattedText(Session* session, const SectionFormats& sections,
                                       const ItemFormatEntry* itemFormats, NestedFormatter& formatter, uint32_t level,
                                       int32_t code, const char* statusJson, uint32_t langFlags, uint32_t flags,
                                       zuhtl::String& out, zuerr::Status& status)
{
    if (status.isError()) return;
    std::string_view name = translatorNameOf(statusJson);
    if (name.empty()) name = kDefaultXlatorName;
    TranslatorText text;
    if ((flags & kStaticDescription) != 0) text.reset(session->getStaticDesc(code, name, langFlags, status));
    // The built-in translator has no report items.
    TranslatorText dyn;
    if ((flags & (kDynamicItems | kDebugItems)) != 0 && name != kDefaultXlatorName) {
        dyn.reset(session->getDynamicDesc(statusJson, langFlags, status));
    }

    zuhtl::String section;
    if ((flags & kStaticDescription) != 0 && text != nullptr) {
        appendMark(section, sections.staticPrefix, status);
        section.append(std::string_view(text.get()), status);
        appendMark(section, sections.staticSuffix, status);
    }
    if ((flags & kDynamicItems) != 0 && dyn != nullptr) {
        appendItems(dyn.get(), "dynamic", sections.dynamicPrefix, sections.dynamicSuffix, itemFormats, section, status);
    }
    if ((flags & kDebugItems) != 0 && dyn != nullptr) {
        appendItems(dyn.get(), "debug", sections.debugPrefix, sections.debugSuffix, itemFormats, section, status);
    }
    formatter.formatNestedSection(level, section, status);
    out.append(section.view(), status);

    if (status.isError() || (flags & kNestedErrors) == 0 || statusJson == nullptr) return;
    formatNestedErrors(session, sections, itemFormats, formatter, level, statusJson, langFlags, flags, out, status);
}

void formatDynamicReportItems(const ItemFormatEntry* itemFormats, const char* itemsJson, zuhtl::String& out,
                              zuerr::Status& status)
{
    if (status.isError()) return;
    zuhtl::String items;
    for (const char* item = zuerr::jsonFirstArrayElement(itemsJson); item != nullptr;) {
        if (*item != '{') {
            failItem(status, itemsJson);
            return;
        }
        if (!appendItem(item, itemFormats, itemsJson, items, status)) return;
        // An object that does not end well is no object either.
        const char* end = zuerr::jsonParseValue(item, nullptr);
        if (end == nullptr) {
            failItem(status, itemsJson);
            return;
        }
        item = zuerr::jsonExpectComma(end);
    }
    out.append(items.view(), status);
}

void formatValueItem(const char* value, const ItemFormat& format, zuhtl::String& out, zuerr::Status& status)
{
    appendMark(out, format.valueItemBegin, status);
    zuerr::JsonValue string;
    zuerr::jsonParseValue(value, &string);
    if (string.kind != zuerr::kJsonString) {
        zuerr::JsonCursor at =
            failFormatting(status, kItemsStep, "json1 dynamic object invalid. value can only be string");
        jsonAddUInt32Growable(at, "value type", string.kind);
        return;
    }
    appendUnescaped(out, string, status);
    appendMark(out, format.valueItemEnd, status);
}

} // namespace zuxlator::json1
