/*
 * Converts between UTF-8 and UTF-16 one code point at a time, without calling the system. Both
 * range converters decode a code point, encode it into the appender and stop at the first push it
 * refuses; they return the appender and report no error of their own. Malformed input is carried
 * through or replaced instead of being refused.
 */
#include "zusstutf8/utf.h"

namespace zusstutf8 {
namespace {

constexpr char32_t kLastOneByte = 0x7F;
constexpr char32_t kLastTwoBytes = 0x7FF;
constexpr char32_t kLastThreeBytes = 0xFFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kHighSurrogateLast = 0xDBFF;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kLowSurrogateLast = 0xDFFF;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kSurrogateBits = 10;
constexpr unsigned kSurrogateMask = 0x3FF;

struct Lead {
    unsigned continuations;
    unsigned payloadMask;
};

// The continuation bytes a lead byte asks for; a byte that leads nothing counts as 0.
constexpr Lead leadOf(unsigned byte)
{
    if ((byte & 0xE0) == 0xC0) return {1, 0x1F};
    if ((byte & 0xF0) == 0xE0) return {2, 0x0F};
    if ((byte & 0xF8) == 0xF0) return {3, 0x07};
    return {0, 0xFF};
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= kHighSurrogateFirst && unit <= kHighSurrogateLast;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

} // namespace

char32_t decodeUtf8CodePoint(const char*& cursor, const char* end)
{
    const auto lead = static_cast<unsigned char>(*cursor);
    const Lead shape = leadOf(lead);
    // A sequence cut short by the end of the text is not decoded: its lead byte stands for
    // itself, like any other byte that starts no sequence, and the rest is read on its own.
    if (shape.continuations == 0 || static_cast<size_t>(end - cursor) <= shape.continuations) {
        ++cursor;
        return lead;
    }
    // The lead byte gives the top bits and the loop adds six per continuation byte. E2 82 AC: 0xE2
    // & 0x0F = 0x2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & shape.payloadMask;
    for (unsigned i = 1; i <= shape.continuations; ++i) {
        codePoint = (codePoint << kPayloadBits) | (static_cast<unsigned char>(cursor[i]) & kPayloadMask);
    }
    // The length test above guarantees more than shape.continuations bytes before end, so the
    // cursor lands on end at the furthest.
    cursor += 1 + shape.continuations;
    return codePoint;
}

bool appendUtf8(char32_t codePoint, zuhtl::StringAppender appender)
{
    const auto push = [&](unsigned byte) { return appender.push(static_cast<char>(byte)); };
    const auto continuation = [&](unsigned shift) {
        return push(kContinuation | ((codePoint >> shift) & kPayloadMask));
    };
    if (codePoint <= kLastOneByte) return push(codePoint);
    // The && chain stops at the first refused byte, and bytes already pushed are not taken back.
    // U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    if (codePoint <= kLastTwoBytes) return push(0xC0 | (codePoint >> 6)) && continuation(0);
    if (codePoint <= kLastThreeBytes) return push(0xE0 | (codePoint >> 12)) && continuation(6) && continuation(0);
    return push(0xF0 | (codePoint >> 18)) && continuation(12) && continuation(6) && continuation(0);
}

zuhtl::StringAppender utf16ToUtf8(const char16_t* begin, const char16_t* end, zuhtl::StringAppender appender)
{
    for (const char16_t* at = begin; at < end; ++at) {
        char32_t codePoint = *at;
        // The distance test must come before at[1] is read, or a high surrogate at the end of the
        // range would read past it.
        if (isHighSurrogate(*at) && end - at > 1 && isLowSurrogate(at[1])) {
            // D83D DE00: (0x3D << 10) + 0x200 + 0x10000 = 0x1F600.
            codePoint = kFirstSupplementary + ((codePoint - kHighSurrogateFirst) << kSurrogateBits) +
                        (at[1] - kLowSurrogateFirst);
            ++at;
        }
        if (!appendUtf8(codePoint, appender)) break;
    }
    return appender;
}

zuhtl::WideStringAppender utf8ToUtf16(const char* begin, const char* end, zuhtl::WideStringAppender appender)
{
    const char* at = begin;
    while (at < end) {
        char32_t codePoint = decodeUtf8CodePoint(at, end);
        // Four-byte sequences can carry more than UTF-16 can express.
        if (codePoint > kLastCodePoint) codePoint = kReplacement;
        bool appended;
        if (codePoint < kFirstSupplementary) {
            // A surrogate value decoded from a 3-byte sequence passes as it is, so a lone
            // surrogate written by utf16ToUtf8 comes back as the same unit.
            appended = appender.push(static_cast<char16_t>(codePoint));
        } else {
            const char32_t offset = codePoint - kFirstSupplementary;
            // The low half may use codePoint instead of offset because 0x10000 has its low ten
            // bits clear. 0x1F600 gives D83D and DE00.
            appended = appender.push(static_cast<char16_t>(kHighSurrogateFirst + (offset >> kSurrogateBits))) &&
                       appender.push(static_cast<char16_t>(kLowSurrogateFirst + (codePoint & kSurrogateMask)));
        }
        if (!appended) break;
    }
    return appender;
}

} // namespace zusstutf8
