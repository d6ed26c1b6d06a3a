// The JSON writer: values added in place into a buffer that keeps its free room behind the text.

#include "zuerr/json.h"
#include "zuerr/jsonText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zuerr {
namespace {

using namespace jsonText;

constexpr std::size_t kKeyFrame = 3; // two quotes and the colon

bool isClosing(char c)
{
    return c == '}' || c == ']';
}

// The letter of a two-character escape, or 0 when the byte has none.
char shortEscape(unsigned char c)
{
    switch (c) {
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

// Asked only after shortEscape has given 0, so a newline or tab never gets the long form. Bytes
// from 0x80 up pass unchanged, which keeps UTF-8 sequences whole.
bool needsUnicodeEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// Must agree with writeEscaped byte for byte, since the gap is opened from this count before
// anything is written. A quote counts 2 and the byte 0x01 counts 6.
std::size_t escapedLength(std::string_view text)
{
    std::size_t length = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        length += shortEscape(c) != 0 ? 2 : needsUnicodeEscape(c) ? kUnicodeEscape : 1;
    }
    return length;
}

// Checks no bounds: the caller has already made room for escapedLength(text) bytes. No NUL is
// added.
char* writeEscaped(char* out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (const char letter = shortEscape(c)) {
            *out++ = '\\';
            *out++ = letter;
        } else if (needsUnicodeEscape(c)) {
            out = std::copy_n("\\u00", 4, out);
            *out++ = kHex[c >> 4];
            *out++ = kHex[c & 0xF];
        } else {
            *out++ = ch;
        }
    }
    return out;
}

// A null key, as for an array element, costs nothing; the key "id" costs 2 + 3 = 5.
std::size_t keyLength(const char* key)
{
    return key != nullptr ? escapedLength(key) + kKeyFrame : 0;
}

char* writeKey(char* out, const char* key)
{
    if (key == nullptr) return out;
    *out++ = '"';
    out = writeEscaped(out, key);
    *out++ = '"';
    *out++ = ':';
    return out;
}

// Zero bytes between the text's NUL and the sentinel.
std::size_t freeRoomAfter(const char* nul)
{
    // No length is passed in, so the scan relies on the sentinel being non-zero to stop it.
    std::size_t room = 0;
    while (nul[room + 1] == '\0') ++room;
    return room;
}

std::size_t freeRoomAt(const char* position)
{
    return freeRoomAfter(position + std::strlen(position));
}

// Whether the container that the insertion point opens or closes holds nothing yet. A cursor
// inside a well-formed root always has an opening bracket before it, which bounds the look back.
bool containerIsEmpty(const char* insert, bool atOpening)
{
    if (atOpening) return isClosing(*skipWhitespace(insert));
    // Anywhere but at a closing bracket this answers false, even at the end of the text;
    // jsonMakeRoom tests for the NUL itself.
    if (!isClosing(*insert)) return false;
    const char* before = insert - 1;
    while (isWhitespace(*before)) --before;
    return isOpening(*before);
}

// The token is copied without escaping, so it must already be valid JSON. Key and token are
// measured together, so either both are written or neither.
char* addToken(char* cursor, const char* key, std::string_view token)
{
    char* out = jsonMakeRoom(cursor, keyLength(key) + token.size());
    if (out == nullptr) return nullptr;
    out = writeKey(out, key);
    return std::copy(token.begin(), token.end(), out);
}

// A null from write is taken as lack of room. The writers fail before they change a byte, so the
// same write can be repeated at the position that grow returns. A null position in the result
// reports failure; without a grow function there is one try.
template <class Write> JsonCursor writeGrowing(JsonCursor at, Write write)
{
    JsonCursor result{nullptr, at.grow, at.context};
    char* position = at.position;
    while (position != nullptr) {
        if (char* done = write(position)) {
            result.position = done;
            break;
        }
        if (at.grow == nullptr) break;
        // Measured before growing, because afterwards only the returned position is used.
        const std::size_t room = freeRoomAt(position);
        position = at.grow(position, at.context);
        // A growth that gives no room would be asked again for ever.
        if (position != nullptr && freeRoomAt(position) <= room) break;
    }
    return result;
}

} // namespace

char* jsonInitBuffer(char* buffer, std::size_t size, std::string_view text)
{
    // The NUL and the sentinel take two bytes. Testing size < 2 first keeps size - 2 from
    // wrapping.
    if (buffer == nullptr || size < 2 || text.size() > size - 2) return nullptr;
    std::memcpy(buffer, text.data(), text.size());
    // With size 16 and the text "{}" this clears 13 bytes: the NUL and 12 bytes of free room.
    std::memset(buffer + text.size(), 0, size - 1 - text.size());
    buffer[size - 1] = kJsonSentinel;
    // The cursor is on the last character, so for "{}" it stands on the closing bracket, ready for
    // the first member.
    return text.empty() ? buffer : buffer + text.size() - 1;
}

// Opens a gap of n bytes at the cursor and settles the comma, so the caller must write exactly n
// bytes at the returned place. In [1], adding 5 with the cursor on the opening bracket gives
// [5,1]; on the closing bracket it gives [1,5].
char* jsonMakeRoom(char* cursor, std::size_t n)
{
    if (cursor == nullptr) return nullptr;
    const bool atOpening = isOpening(*cursor);
    char* insert = atOpening ? cursor + 1 : cursor;
    // At the NUL there is no following text to join, so a first root value gets no comma.
    const bool comma = !containerIsEmpty(insert, atOpening) && *insert != '\0';
    const std::size_t needed = n + (comma ? 1 : 0);
    char* nul = insert + std::strlen(insert);
    // Checked before anything moves, so a refusal leaves the text intact for a retry.
    if (freeRoomAfter(nul) < needed) return nullptr;
    // The extra byte carries the NUL along. The tail moves into zero bytes, and those left over
    // remain the free room.
    std::memmove(insert + needed, insert, static_cast<std::size_t>(nul - insert) + 1);
    if (!comma) return insert;
    if (atOpening) {
        // Before the existing first value: the comma follows the new one.
        insert[n] = ',';
        return insert;
    }
    *insert = ',';
    return insert + 1;
}

char* jsonAddString(char* cursor, const char* key, std::string_view value)
{
    char* out = jsonMakeRoom(cursor, keyLength(key) + escapedLength(value) + kQuotes);
    if (out == nullptr) return nullptr;
    out = writeKey(out, key);
    *out++ = '"';
    out = writeEscaped(out, value);
    *out++ = '"';
    return out;
}

char* jsonAddInt32(char* cursor, const char* key, int32_t value)
{
    char number[kNumberBuffer];
    // The longest value, -2147483648, has 11 characters, so the result is never cut and the length
    // can be used directly.
    const int length = std::snprintf(number, sizeof number, "%i", value);
    return addToken(cursor, key, {number, static_cast<std::size_t>(length)});
}

char* jsonAddUInt32(char* cursor, const char* key, uint32_t value)
{
    char number[kNumberBuffer];
    const int length = std::snprintf(number, sizeof number, "%u", value);
    return addToken(cursor, key, {number, static_cast<std::size_t>(length)});
}

// The returned cursor is behind the closing bracket, so the next add makes a sibling. To add
// members, step back one character first.
char* jsonAddObject(char* cursor, const char* key)
{
    return addToken(cursor, key, "{}");
}

char* jsonAddArray(char* cursor, const char* key)
{
    return addToken(cursor, key, "[]");
}

JsonCursor jsonAddStringGrowable(JsonCursor at, const char* key, std::string_view value)
{
    // Key and value are read again on each try, so both must stay valid while grow runs.
    return writeGrowing(at, [&](char* position) { return jsonAddString(position, key, value); });
}

JsonCursor jsonAddInt32Growable(JsonCursor at, const char* key, int32_t value)
{
    return writeGrowing(at, [&](char* position) { return jsonAddInt32(position, key, value); });
}

JsonCursor jsonAddUInt32Growable(JsonCursor at, const char* key, uint32_t value)
{
    return writeGrowing(at, [&](char* position) { return jsonAddUInt32(position, key, value); });
}

JsonCursor jsonAddObjectGrowable(JsonCursor at, const char* key)
{
    return writeGrowing(at, [&](char* position) { return jsonAddObject(position, key); });
}

JsonCursor jsonAddArrayGrowable(JsonCursor at, const char* key)
{
    return writeGrowing(at, [&](char* position) { return jsonAddArray(position, key); });
}

JsonCursor jsonOpenObjectElement(JsonCursor at)
{
    JsonCursor inside = jsonAddObjectGrowable(at, nullptr);
    // Back onto the closing bracket, where the first member is added without a comma. A failed add
    // has a null position, which must not be moved.
    if (inside) --inside.position;
    return inside;
}

const char* jsonEndOfRoot(const char* text)
{
    // Leading whitespace is not skipped: the text must begin with the bracket itself.
    if (text == nullptr || !isOpening(*text)) return nullptr;
    const char* end = jsonParseValue(text, nullptr);
    return end != nullptr ? end - 1 : nullptr;
}

char* jsonEndOfRoot(char* text)
{
    const char* end = jsonEndOfRoot(static_cast<const char*>(text));
    // Applies the offset to the caller's own pointer, which avoids casting const away.
    return end != nullptr ? text + (end - text) : nullptr;
}

} // namespace zuerr
