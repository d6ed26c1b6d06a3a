#pragma once
// UTF-8 and UTF-16 on their own: the shared decoder and the appenders. No Windows header.

#include "zuhtl/String.h"

#include <climits>
#include <cstdint>

namespace zusstutf8 {

// Decodes the sequence that starts at cursor (< end) and moves cursor past it, never beyond
// end: a sequence cut short by end gives its lead byte alone. Continuation bytes are not checked.
char32_t decodeUtf8CodePoint(const char*& cursor, const char* end);

// Appends the UTF-8 form of [begin, end). A surrogate that is not half of a pair inside the
// range is written on its own, as a 3-byte sequence.
zuhtl::StringAppender utf16ToUtf8(const char16_t* begin, const char16_t* end, zuhtl::StringAppender appender);
// Appends the UTF-16 form of [begin, end).
zuhtl::WideStringAppender utf8ToUtf16(const char* begin, const char* end, zuhtl::WideStringAppender appender);

// Appends one code point as UTF-8 (1 to 4 bytes).
bool appendUtf8(char32_t codePoint, zuhtl::StringAppender appender);

#if WCHAR_MAX == 0xFFFF
// The wide text of Windows is UTF-16.
inline zuhtl::StringAppender utf16ToUtf8(const wchar_t* begin, const wchar_t* end, zuhtl::StringAppender appender)
{
    return utf16ToUtf8(reinterpret_cast<const char16_t*>(begin), reinterpret_cast<const char16_t*>(end), appender);
}
#endif

} // namespace zusstutf8
