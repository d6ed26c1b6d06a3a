#pragma once
// The extended information of a status: a JSON object edited in place inside a fixed buffer
// {text, NUL, zero bytes, 'J'}. Writers insert whole members at a cursor; readers validate and
// look members up. Text only: no Windows header, so it also builds natively for the fuzzers.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zuerr {

inline constexpr char kJsonSentinel = 'J';

// Enlarges the buffer behind a cursor and gives the same position in the new buffer, or null.
using JsonGrow = char* (*)(char* position, void* context);

struct JsonCursor {
    char* position = nullptr; // null: an earlier write failed, so later writes do nothing
    JsonGrow grow = nullptr;
    void* context = nullptr;

    explicit operator bool() const { return position != nullptr; }
};

// Writers work on a buffer laid out as above whose text is a well-formed root, at a cursor inside
// it. Keys and values must not point into that buffer, since a write moves its text.

// Copies the text in and lays out the buffer; the text's last character, or null when it does not fit.
char* jsonInitBuffer(char* buffer, std::size_t size, std::string_view text);
// Opens n bytes at the cursor (and a comma where the container needs one): where to write them.
char* jsonMakeRoom(char* cursor, std::size_t n);
// Plain writers: the position just after what they wrote; null when the free room is too small
// (or the cursor is null). A null key writes a bare container element.
char* jsonAddString(char* cursor, const char* key, std::string_view value);
char* jsonAddInt32(char* cursor, const char* key, int32_t value);
char* jsonAddUInt32(char* cursor, const char* key, uint32_t value);
char* jsonAddObject(char* cursor, const char* key);
char* jsonAddArray(char* cursor, const char* key);

// Growable writers: the cursor after the write (grow callback and context kept), its position
// null when the write could not be done even after growing.
JsonCursor jsonAddStringGrowable(JsonCursor at, const char* key, std::string_view value);
JsonCursor jsonAddInt32Growable(JsonCursor at, const char* key, int32_t value);
JsonCursor jsonAddUInt32Growable(JsonCursor at, const char* key, uint32_t value);
JsonCursor jsonAddObjectGrowable(JsonCursor at, const char* key);
JsonCursor jsonAddArrayGrowable(JsonCursor at, const char* key);
// Writes "{}" as a container element and gives the cursor inside it (on its '}').
JsonCursor jsonOpenObjectElement(JsonCursor at);

// The root's closing bracket, or null when the text is not a well-formed object or array.
char* jsonEndOfRoot(char* text);
const char* jsonEndOfRoot(const char* text);

// Reader, over NUL-terminated text: it never reads past the NUL, whatever the text holds.
enum JsonKind : uint32_t {
    kJsonFailure = 0,
    kJsonNull = 1,
    kJsonBoolean = 2,
    kJsonNumber = 3,
    kJsonString = 4,
    kJsonArray = 5,
    kJsonObject = 6,
};

enum JsonFailure : uint64_t {
    kJsonBadValue = 1, // nothing that could start a value (or a key) stands there
    kJsonBadString = 2,
    kJsonUnterminatedObject = 3,
    kJsonUnterminatedArray = 4,
    kJsonMissingColon = 5,
    kJsonMissingSeparator = 6,
    kJsonBadEscape = 7,
    kJsonTrailingComma = 8,
    kJsonTooDeep = 9, // containers nested deeper than the reader follows
};

struct JsonValue {
    uint32_t kind = kJsonFailure;
    const char* start = nullptr; // string: first byte of its body; boolean: 1 or 0 cast; failure: where
    uint64_t length = 0;         // bytes of the value (string: of its body); failure: its code
    uint32_t fraction = 0;       // number with a fraction or an exponent
};

// One value at the text (no white space skipped): the position after it, or null. The descriptor
// may be null when only the extent matters.
const char* jsonParseValue(const char* text, JsonValue* value);
// The value of the member with that key (escapes in member names resolved, exact comparison) in
// the object at the text; null when absent, or when the object is malformed before the key.
const char* jsonFindMember(const char* objectText, std::string_view key);
// The first element of the array at the text; null when it is no array or an empty one.
const char* jsonFirstArrayElement(const char* text);
// The position after a comma and the white space around it, or null.
const char* jsonExpectComma(const char* text);
// Copies n bytes of a string body with its escapes resolved into UTF-8, NUL-terminated (the output
// needs n + 1 bytes): the output's NUL, or null for a malformed escape or a NUL in the text.
char* jsonUnescapeInto(const char* body, std::size_t n, char* output);
// The number at the text (white space skipped) as "%i" reads it, or truncated when it has a
// fraction or an exponent; 0 when there is no number.
int32_t jsonParseInt(const char* text);

} // namespace zuerr
