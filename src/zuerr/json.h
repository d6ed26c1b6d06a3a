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

// Plain writers: null when the free room is too small (or the cursor is null).
char* jsonInitBuffer(char* buffer, std::size_t size, std::string_view text);
char* jsonMakeRoom(char* cursor, std::size_t n);
char* jsonAddString(char* cursor, const char* key, std::string_view value);
char* jsonAddInt32(char* cursor, const char* key, int32_t value);
char* jsonAddUInt32(char* cursor, const char* key, uint32_t value);
char* jsonAddObject(char* cursor, const char* key);
char* jsonAddArray(char* cursor, const char* key);

// Growable writers: the cursor after the write, its position null when it could not be done.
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

// Reader.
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
    kJsonBadString = 2,
    kJsonUnterminatedObject = 3,
    kJsonUnterminatedArray = 4,
    kJsonMissingColon = 5,
    kJsonMissingSeparator = 6,
    kJsonBadEscape = 7,
    kJsonTrailingComma = 8,
};

struct JsonValue {
    uint32_t kind = kJsonFailure;
    const char* start = nullptr; // string: first byte of its body; boolean: 1 or 0 cast
    uint64_t length = 0;         // string body or number token; failure code on failure
    uint32_t fraction = 0;       // number with a fraction or an exponent
};

const char* jsonParseValue(const char* text, JsonValue* value);
const char* jsonFindMember(const char* objectText, std::string_view key);
const char* jsonFirstArrayElement(const char* text);
const char* jsonExpectComma(const char* text);
char* jsonUnescapeInto(const char* body, std::size_t n, char* output);
int32_t jsonParseInt(const char* text);

} // namespace zuerr
