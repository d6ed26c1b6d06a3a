#pragma once
// What the JSON writer and reader share: the characters between tokens and the sizes of fixed
// pieces of text.

#include <cstddef>

namespace zuerr::jsonText {

// Numbers are formatted in a buffer of this size, so that neither side allocates.
inline constexpr std::size_t kNumberBuffer = 64;
inline constexpr std::size_t kQuotes = 2;        // around a string value
inline constexpr std::size_t kUnicodeEscape = 6; // \u and four digits

inline bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool isOpening(char c)
{
    return c == '{' || c == '[';
}

template <class Char> Char* skipWhitespace(Char* p)
{
    while (isWhitespace(*p)) ++p;
    return p;
}

} // namespace zuerr::jsonText
