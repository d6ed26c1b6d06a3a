// The JSON reader: bounded scans of hostile text, which never read past its end.

#include "zuerr/json.h"
#include "zuerr/jsonText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace zuerr {
namespace {

using namespace jsonText;

// Deeper nesting is refused, so that hostile text cannot exhaust anything.
constexpr std::size_t kMaxDepth = 1024;
constexpr std::size_t kSurrogatePair = 12;   // two \u escapes
constexpr uint32_t kSurrogateFirst = 0xD800; // the range that takes a pair
// The range covers both halves of a pair, so a first escape from either half makes decodeEscape
// ask for a second one.
constexpr uint32_t kSurrogateLast = 0xDFFF;
constexpr uint32_t kLowSurrogateFirst = 0xDC00;
constexpr uint32_t kCodePointLimit = 0x200000; // what four UTF-8 bytes can hold

// Compares characters directly, so the result does not depend on the locale and a negative char is
// no problem.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where a scan stopped and why. The defaults are what jsonParseValue reports for a null text: no
// position and kJsonBadValue.
struct Failure {
    const char* at = nullptr;
    uint64_t code = kJsonBadValue;

    // Returning nullptr lets a scanner record the failure and return null in a single statement.
    std::nullptr_t set(const char* where, uint64_t failure)
    {
        at = where;
        code = failure;
        return nullptr;
    }
};

bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

uint32_t hexValue(char c)
{
    if (isDigit(c)) return static_cast<uint32_t>(c - '0');
    // Setting bit 0x20 folds upper case into lower: 'B' (0x42) becomes 'b' (0x62), which gives 11.
    // The character must already have passed isHex.
    return static_cast<uint32_t>((c | 0x20) - 'a' + 10);
}

// Four hexadecimal digits after "\u" at p; the && chain stops at the first byte that is not one,
// so it never passes a NUL.
bool readUnicodeEscape(const char* p, uint32_t& value)
{
    if (p[0] != '\\' || p[1] != 'u' || !(isHex(p[2]) && isHex(p[3]) && isHex(p[4]) && isHex(p[5]))) return false;
    value = hexValue(p[2]) << 12 | hexValue(p[3]) << 8 | hexValue(p[4]) << 4 | hexValue(p[5]);
    return true;
}

// The byte that a two-character escape stands for, or -1.
int shortEscapeValue(char letter)
{
    // 'u' is absent because callers handle it before coming here. A NUL falls to the default, so a
    // backslash at the very end of the text is refused before anything beyond it is read.
    switch (letter) {
    case '"':
        return '"';
    case '/':
        return '/';
    case '\\':
        return '\\';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return -1;
    }
}

// The escape at p (on its backslash), no byte of it at or past end: the position after it, or null.
const char* decodeEscape(const char* p, const char* end, uint32_t& codePoint)
{
    if (end - p < 2) return nullptr;
    if (p[1] != 'u') {
        const int value = shortEscapeValue(p[1]);
        if (value < 0) return nullptr;
        codePoint = static_cast<uint32_t>(value);
        return p + 2;
    }
    uint32_t first = 0;
    // The length is tested first, so an escape cut off by the end of the body is refused even when
    // the bytes beyond would complete it.
    if (end - p < static_cast<ptrdiff_t>(kUnicodeEscape) || !readUnicodeEscape(p, first)) return nullptr;
    if (first < kSurrogateFirst || first > kSurrogateLast) {
        codePoint = first;
        return p + kUnicodeEscape;
    }
    uint32_t second = 0;
    if (end - p < static_cast<ptrdiff_t>(kSurrogatePair) || !readUnicodeEscape(p + kUnicodeEscape, second))
        return nullptr;
    // Unsigned arithmetic gives the exact sum, which is always positive.
    const uint32_t combined = 0x10000 + (first - kSurrogateFirst) * 1024 + (second - kLowSurrogateFirst);
    if ((combined >= kSurrogateFirst && combined <= kSurrogateLast) || combined >= kCodePointLimit) return nullptr;
    codePoint = combined;
    return p + kSurrogatePair;
}

// Writes the shortest form and returns its size; out needs room for four bytes, and the code point
// must be below kCodePointLimit. For example 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80.
std::size_t encodeUtf8(uint32_t codePoint, char* out)
{
    auto byte = [](uint32_t value) { return static_cast<char>(static_cast<unsigned char>(value)); };
    if (codePoint < 0x80) {
        out[0] = byte(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = byte(0xC0 | codePoint >> 6);
        out[1] = byte(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = byte(0xE0 | codePoint >> 12);
        out[1] = byte(0x80 | (codePoint >> 6 & 0x3F));
        out[2] = byte(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = byte(0xF0 | codePoint >> 18);
    out[1] = byte(0x80 | (codePoint >> 12 & 0x3F));
    out[2] = byte(0x80 | (codePoint >> 6 & 0x3F));
    out[3] = byte(0x80 | (codePoint & 0x3F));
    return 4;
}

// A string at p (on its opening quote): the position after its closing quote.
const char* scanString(const char* p, Failure& failure)
{
    for (++p;;) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') return p + 1;
        // This also catches the terminating NUL, so an unclosed string ends here instead of
        // running on.
        if (c < 0x20) return failure.set(p, kJsonBadString);
        if (c != '\\') {
            ++p;
        } else if (p[1] == 'u') {
            uint32_t ignored = 0;
            // Only the shape of the escape is checked. A surrogate without its partner passes this
            // scan and fails later, in decodeEscape.
            if (!readUnicodeEscape(p, ignored)) return failure.set(p, kJsonBadEscape);
            p += kUnicodeEscape;
        } else {
            if (shortEscapeValue(p[1]) < 0) return failure.set(p, kJsonBadEscape);
            p += 2;
        }
    }
}

// Requires at least one digit, which is what makes "-", "1." and "1e" fail in scanNumber.
const char* scanDigits(const char* p, Failure& failure)
{
    if (!isDigit(*p)) return failure.set(p, kJsonBadValue);
    while (isDigit(*p)) ++p;
    return p;
}

// Leading zeros are accepted, and scanInteger later reads them as octal. The fraction flag is only
// ever raised here, so the caller must start it at false.
const char* scanNumber(const char* p, Failure& failure, bool& fraction)
{
    if (*p == '-') ++p;
    p = scanDigits(p, failure);
    if (p != nullptr && *p == '.') {
        fraction = true;
        p = scanDigits(p + 1, failure);
    }
    if (p != nullptr && (*p == 'e' || *p == 'E')) {
        fraction = true;
        ++p;
        if (*p == '+' || *p == '-') ++p;
        p = scanDigits(p, failure);
    }
    return p;
}

// The comparison stops at the first difference, so it cannot pass a NUL. What follows the word is
// not looked at: in [truex] it is the separator check in scanValue that refuses the x.
const char* scanLiteral(const char* p, const char* word, Failure& failure)
{
    for (; *word != '\0'; ++word, ++p) {
        if (*p != *word) return failure.set(p, kJsonBadValue);
    }
    return p;
}

const char* scanScalar(const char* p, Failure& failure, bool& fraction)
{
    switch (*p) {
    case '"':
        return scanString(p, failure);
    case 't':
        return scanLiteral(p, "true", failure);
    case 'f':
        return scanLiteral(p, "false", failure);
    case 'n':
        return scanLiteral(p, "null", failure);
    default:
        return *p == '-' || isDigit(*p) ? scanNumber(p, failure, fraction) : failure.set(p, kJsonBadValue);
    }
}

// The kinds of the open containers, one bit each, so that nesting costs no recursion.
class OpenContainers {
public:
    bool empty() const { return depth_ == 0; }
    // Reads the bit of the innermost container, so at least one must be open. At depth 65 that is
    // bit 0 of the second word.
    bool inObject() const { return (bits_[(depth_ - 1) / 64] >> ((depth_ - 1) % 64) & 1) != 0; }
    char closer() const { return inObject() ? '}' : ']'; }
    uint64_t unterminated() const { return inObject() ? kJsonUnterminatedObject : kJsonUnterminatedArray; }

    bool push(bool object)
    {
        // Container 1024 still fits; the next one is refused, which keeps the index within bits_.
        if (depth_ == kMaxDepth) return false;
        const uint64_t bit = uint64_t{1} << (depth_ % 64);
        uint64_t& word = bits_[depth_ / 64];
        // The bit is cleared as well as set, because pop leaves the old kind behind: an array
        // opened where an object was closed would otherwise still look like an object.
        word = object ? word | bit : word & ~bit;
        ++depth_;
        return true;
    }
    void pop() { --depth_; }

private:
    uint64_t bits_[kMaxDepth / 64] = {};
    std::size_t depth_ = 0;
};

// Validates one value with everything inside it: the position after it, or null.
const char* scanValue(const char* p, Failure& failure, bool& fraction)
{
    // What the scan expects next. For {"a":[1]} the states run value, key, value, value, then
    // after-value three times: once to close the array, once to close the object, and once to
    // return because nothing is open.
    enum class Next { kValue, kKey, kAfterValue };
    OpenContainers open;
    Next next = Next::kValue;
    for (;;) {
        switch (next) {
        case Next::kValue:
            if (isOpening(*p)) {
                if (!open.push(*p == '{')) return failure.set(p, kJsonTooDeep);
                p = skipWhitespace(p + 1);
                // An empty container is recognised only here, right after its opening bracket. A
                // closing bracket after a comma is therefore an error below.
                if (*p == open.closer()) {
                    ++p;
                    open.pop();
                    next = Next::kAfterValue;
                } else {
                    next = open.inObject() ? Next::kKey : Next::kValue;
                }
                break;
            }
            // Inside a container the end of the text means a missing bracket. With nothing open,
            // scanScalar reports it as a bad value instead.
            if (*p == '\0' && !open.empty()) return failure.set(p, open.unterminated());
            p = scanScalar(p, failure, fraction);
            if (p == nullptr) return nullptr;
            next = Next::kAfterValue;
            break;
        case Next::kKey:
            if (*p != '"') return failure.set(p, *p == '\0' ? kJsonUnterminatedObject : kJsonBadValue);
            p = scanString(p, failure);
            if (p == nullptr) return nullptr;
            p = skipWhitespace(p);
            if (*p != ':') return failure.set(p, *p == '\0' ? kJsonUnterminatedObject : kJsonMissingColon);
            p = skipWhitespace(p + 1);
            next = Next::kValue;
            break;
        case Next::kAfterValue:
            // Returns before any white space is skipped, so the position is the exact end from
            // which describe computes the length. Text after the outermost value is not examined.
            if (open.empty()) return p;
            p = skipWhitespace(p);
            if (*p == ',') {
                p = skipWhitespace(p + 1);
                if (*p == open.closer()) return failure.set(p, kJsonTrailingComma);
                next = open.inObject() ? Next::kKey : Next::kValue;
            } else if (*p == open.closer()) {
                ++p;
                // The state stays at kAfterValue, since a closed container is itself a finished
                // value of its parent.
                open.pop();
            } else {
                return failure.set(p, *p == '\0' ? open.unterminated() : kJsonMissingSeparator);
            }
            break;
        }
    }
}

// A boolean's value travels in the start field itself.
const char* booleanStart(bool value)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<const char*>(uintptr_t{value ? 1u : 0u});
}

// Needs a text that scanValue has accepted: only then does the first character settle the kind.
// For "abc" with its quotes, the start is the a and the length 3. The fraction flag may come from
// a number nested in a container, so only the number case uses it.
JsonValue describe(const char* text, const char* end, bool fraction)
{
    const auto length = static_cast<uint64_t>(end - text);
    switch (*text) {
    case '"':
        return {kJsonString, text + 1, length - kQuotes, 0};
    case '{':
        return {kJsonObject, text, length, 0};
    case '[':
        return {kJsonArray, text, length, 0};
    case 't':
        return {kJsonBoolean, booleanStart(true), length, 0};
    case 'f':
        return {kJsonBoolean, booleanStart(false), length, 0};
    case 'n':
        return {kJsonNull, text, length, 0};
    default:
        return {kJsonNumber, text, length, fraction ? 1u : 0u};
    }
}

// Whether a key's body (escapes unresolved) spells the key.
bool keyEquals(const char* body, const char* end, std::string_view key)
{
    std::size_t matched = 0;
    while (body < end) {
        char bytes[4];
        std::size_t count = 1;
        if (*body != '\\') {
            bytes[0] = *body++;
        } else {
            uint32_t codePoint = 0;
            body = decodeEscape(body, end, codePoint);
            // A malformed escape makes this key unequal but does not stop the member search.
            if (body == nullptr) return false;
            count = encodeUtf8(codePoint, bytes);
        }
        // matched never exceeds the key's size, so the subtraction cannot wrap, and the size test
        // keeps compare from seeing a shortened piece.
        if (key.size() - matched < count || key.compare(matched, count, bytes, count) != 0) return false;
        matched += count;
    }
    // A body that is only the start of the key fails here: ab against abc matches two bytes of
    // three.
    return matched == key.size();
}

int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// As "%i" reads a token of digits: a leading 0 makes it octal, out-of-range values saturate.
int32_t scanInteger(const char* p, const char* end)
{
    // A cap outside the int32_t range yet small enough that ten times it plus a digit fits in
    // int64_t. Long digit runs therefore stay at the cap and saturate instead of overflowing.
    constexpr int64_t kBeyond = int64_t{1} << 32;
    const bool negative = *p == '-';
    if (negative) ++p;
    int base = 10;
    // A lone 0 stays decimal. -010 gives -8, while 089 stops at the 8, which is no octal digit,
    // and gives 0.
    if (end - p > 1 && *p == '0') {
        base = 8;
        ++p;
    }
    int64_t magnitude = 0;
    for (; p < end && *p >= '0' && *p < '0' + base; ++p) magnitude = std::min(magnitude * base + (*p - '0'), kBeyond);
    return saturate(negative ? -magnitude : magnitude);
}

bool decimalSeparatorIsComma()
{
    // Formatting 1.5 shows the separator of the current locale at index 1; strtod follows the same
    // locale.
    char sample[kNumberBuffer];
    std::snprintf(sample, sizeof sample, "%.1f", 1.5);
    return sample[1] == ',';
}

// As "%lg" reads a token in the current locale, truncated toward zero; 0 when it reads nothing.
int32_t scanTruncated(const char* token, std::size_t length)
{
    char copy[kNumberBuffer];
    const char* text = token;
    // JSON writes a point, but under a comma locale strtod would stop at it and read 1.5e3 as 1
    // instead of 1500. The token is therefore copied and its point replaced; a token longer than
    // the copy is cut to fit.
    if (decimalSeparatorIsComma()) {
        const std::size_t kept = std::min(length, sizeof copy - 1);
        std::memcpy(copy, token, kept);
        copy[kept] = '\0';
        if (char* point = std::strchr(copy, '.')) *point = ',';
        text = copy;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // NaN has to be caught before the clamp, which would let it through to the integer conversion.
    if (end == text || std::isnan(value)) return 0;
    constexpr double kInt32Min = std::numeric_limits<int32_t>::min();
    constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. 1e99 gives 2147483647, and -2.9 gives -2.
    return static_cast<int32_t>(std::trunc(std::clamp(value, kInt32Min, kInt32Max)));
}

} // namespace

// Success means that a valid value starts at the text, not that the text ends with it; callers
// that care look at the returned position.
const char* jsonParseValue(const char* text, JsonValue* value)
{
    Failure failure;
    bool fraction = false;
    const char* end = text != nullptr ? scanValue(text, failure, fraction) : nullptr;
    if (value != nullptr)
        *value = end != nullptr ? describe(text, end, fraction) : JsonValue{kJsonFailure, failure.at, failure.code, 0};
    return end;
}

// Reads only as far as it must: members before the key are validated, but the value found is not,
// nor what follows it. With duplicate keys the first one wins.
const char* jsonFindMember(const char* objectText, std::string_view key)
{
    if (objectText == nullptr) return nullptr;
    const char* p = skipWhitespace(objectText);
    if (*p != '{') return nullptr;
    p = skipWhitespace(p + 1);
    if (*p == '}') return nullptr;
    for (;;) {
        Failure failure;
        if (*p != '"') return nullptr;
        const char* keyEnd = scanString(p, failure);
        if (keyEnd == nullptr) return nullptr;
        // keyEnd is past the closing quote, so the body ends at keyEnd - 1. A match still has to
        // be followed by a colon before it counts.
        const bool found = keyEquals(p + 1, keyEnd - 1, key);
        p = skipWhitespace(keyEnd);
        if (*p != ':') return nullptr;
        p = skipWhitespace(p + 1);
        if (found) return p;
        // Skips the whole value, nested members included: a search for b in {"a":{"b":1},"b":2}
        // finds the 2.
        p = jsonParseValue(p, nullptr);
        if (p == nullptr) return nullptr;
        // The last member has no comma after it, so running out of members ends here as null too.
        p = jsonExpectComma(p);
        if (p == nullptr) return nullptr;
    }
}

// Only the opening bracket is checked, so the element returned may itself be malformed; pass it to
// jsonParseValue before relying on it.
const char* jsonFirstArrayElement(const char* text)
{
    if (text == nullptr) return nullptr;
    const char* p = skipWhitespace(text);
    if (*p != '[') return nullptr;
    p = skipWhitespace(p + 1);
    return *p == ']' || *p == '\0' ? nullptr : p;
}

const char* jsonExpectComma(const char* text)
{
    if (text == nullptr) return nullptr;
    const char* p = skipWhitespace(text);
    return *p == ',' ? skipWhitespace(p + 1) : nullptr;
}

char* jsonUnescapeInto(const char* body, std::size_t n, char* output)
{
    const char* end = body + n;
    char* out = output;
    bool whole = true;
    while (whole && body < end) {
        if (*body == '\0') {
            whole = false;
        } else if (*body != '\\') {
            *out++ = *body++;
        } else {
            uint32_t codePoint = 0;
            body = decodeEscape(body, end, codePoint);
            whole = body != nullptr && codePoint != 0;
            if (whole) out += encodeUtf8(codePoint, out);
        }
    }
    *out = '\0';
    // On failure the output is still terminated and holds what was decoded before the bad place.
    return whole ? out : nullptr;
}

// The token must be a JSON number first, so +5 gives 0 although "%i" would accept it. 0x10 also
// gives 0, because the number ends before the x.
int32_t jsonParseInt(const char* text)
{
    if (text == nullptr) return 0;
    const char* token = skipWhitespace(text);
    JsonValue number;
    if (jsonParseValue(token, &number) == nullptr || number.kind != kJsonNumber) return 0;
    // An exponent takes the floating-point path even without a point: 1e2 gives 100, where the
    // integer scan would stop at 1.
    if (number.fraction != 0) return scanTruncated(token, number.length);
    return scanInteger(token, token + number.length);
}

} // namespace zuerr
