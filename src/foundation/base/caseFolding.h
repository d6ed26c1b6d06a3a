#pragma once
// Case folding by a fixed table of the Latin ranges (and Roman numerals, circled and fullwidth
// letters, ligatures), and the case-insensitive comparison of names built on it. Greek and
// Cyrillic letters do not fold: names that differ only there are different names.
// No Windows header, no locale, no allocation.

#include <cstddef>
#include <string_view>

namespace foundation {

// A code point folds to at most this many.
inline constexpr size_t kMaxFoldedUnits = 3;

// The folding of one code point (of one UTF-16 unit; surrogates fold to themselves): the
// number of units written, 1 to 3.
size_t foldCaseUtf32(char32_t codePoint, char32_t (&out)[kMaxFoldedUnits]);
size_t foldCaseUtf16(char16_t unit, char16_t (&out)[kMaxFoldedUnits]);

// -1, 0 or 1: the order of the folded texts, unit by unit, a shorter text first.
int compareNoCaseUtf8(const char* leftBegin, const char* leftEnd, const char* rightBegin, const char* rightEnd);
int compareNoCaseUtf16(const char16_t* leftBegin, const char16_t* leftEnd, const char16_t* rightBegin,
                       const char16_t* rightEnd);

inline int compareNoCase(std::string_view left, std::string_view right)
{
    return compareNoCaseUtf8(left.data(), left.data() + left.size(), right.data(), right.data() + right.size());
}

// The order of the case-insensitive sets of names.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const { return compareNoCase(left, right) < 0; }
};

} // namespace foundation
