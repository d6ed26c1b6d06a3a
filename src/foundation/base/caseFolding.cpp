#include "foundation/base/caseFolding.h"

#include "zusstutf8/utf.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace foundation {
namespace {

// Full case folding (statuses C and F) of each range, written as runs of code points that fold
// by the same offset, every code point or every second one, plus the foldings to several units.
// Everything else in a range folds to itself.
struct Run {
    char16_t first;
    char16_t last;
    int32_t offset;
    uint8_t stride;
};

struct Expansion {
    char16_t codePoint;
    char16_t units[kMaxFoldedUnits];
};

constexpr Run kLatinRuns[] = {
    {0x0041, 0x005A, 32, 1},   {0x00B5, 0x00B5, 775, 1},  {0x00C0, 0x00D6, 32, 1},   {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},    {0x0132, 0x0136, 1, 2},    {0x0139, 0x0147, 1, 2},    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, -121, 1}, {0x0179, 0x017D, 1, 2},    {0x017F, 0x017F, -268, 1}, {0x0181, 0x0181, 210, 1},
    {0x0182, 0x0184, 1, 2},    {0x0186, 0x0186, 206, 1},  {0x0187, 0x0187, 1, 1},    {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},    {0x018E, 0x018E, 79, 1},   {0x018F, 0x018F, 202, 1},  {0x0190, 0x0190, 203, 1},
    {0x0191, 0x0191, 1, 1},    {0x0193, 0x0193, 205, 1},  {0x0194, 0x0194, 207, 1},  {0x0196, 0x0196, 211, 1},
    {0x0197, 0x0197, 209, 1},  {0x0198, 0x0198, 1, 1},    {0x019C, 0x019C, 211, 1},  {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1},  {0x01A0, 0x01A4, 1, 2},    {0x01A6, 0x01A6, 218, 1},  {0x01A7, 0x01A7, 1, 1},
    {0x01A9, 0x01A9, 218, 1},  {0x01AC, 0x01AC, 1, 1},    {0x01AE, 0x01AE, 218, 1},  {0x01AF, 0x01AF, 1, 1},
    {0x01B1, 0x01B2, 217, 1},  {0x01B3, 0x01B5, 1, 2},    {0x01B7, 0x01B7, 219, 1},  {0x01B8, 0x01B8, 1, 1},
    {0x01BC, 0x01BC, 1, 1},    {0x01C4, 0x01C4, 2, 1},    {0x01C5, 0x01C5, 1, 1},    {0x01C7, 0x01C7, 2, 1},
    {0x01C8, 0x01C8, 1, 1},    {0x01CA, 0x01CA, 2, 1},    {0x01CB, 0x01DB, 1, 2},    {0x01DE, 0x01EE, 1, 2},
    {0x01F1, 0x01F1, 2, 1},    {0x01F2, 0x01F4, 1, 2},    {0x01F6, 0x01F6, -97, 1},  {0x01F7, 0x01F7, -56, 1},
    {0x01F8, 0x021E, 1, 2},    {0x0220, 0x0220, -130, 1}, {0x0222, 0x0232, 1, 2},
};
constexpr Expansion kLatinExpansions[] = {
    {0x00DF, {0x0073, 0x0073}},
    {0x0130, {0x0069, 0x0307}},
    {0x0149, {0x02BC, 0x006E}},
    {0x01F0, {0x006A, 0x030C}},
};

constexpr Run kLatinAdditionalRuns[] = {{0x1E00, 0x1E94, 1, 2}, {0x1E9B, 0x1E9B, -58, 1}};
constexpr Expansion kLatinAdditionalExpansions[] = {
    {0x1E96, {0x0068, 0x0331}}, {0x1E97, {0x0074, 0x0308}}, {0x1E98, {0x0077, 0x030A}},
    {0x1E99, {0x0079, 0x030A}}, {0x1E9A, {0x0061, 0x02BE}},
};

constexpr Run kRomanNumeralRuns[] = {{0x2160, 0x216F, 16, 1}};
constexpr Run kCircledLetterRuns[] = {{0x24B6, 0x24CF, 26, 1}};
constexpr Expansion kLigatureExpansions[] = {
    {0xFB00, {0x0066, 0x0066}},         {0xFB01, {0x0066, 0x0069}},         {0xFB02, {0x0066, 0x006C}},
    {0xFB03, {0x0066, 0x0066, 0x0069}}, {0xFB04, {0x0066, 0x0066, 0x006C}}, {0xFB05, {0x0073, 0x0074}},
    {0xFB06, {0x0073, 0x0074}},
};
constexpr Run kFullwidthLetterRuns[] = {{0xFF21, 0xFF3A, 32, 1}};

// The dense table of a range: `Width` units per code point, a 0 unit ending a shorter entry.
template <char16_t First, char16_t Last, size_t Width>
constexpr auto buildTable(std::span<const Run> runs, std::span<const Expansion> expansions)
{
    std::array<char16_t, (Last - First + 1) * Width> units{};
    for (char32_t c = First; c <= Last; ++c) units[(c - First) * Width] = static_cast<char16_t>(c);
    for (const Run& run : runs) {
        for (char32_t c = run.first; c <= run.last; c += run.stride) {
            units[(c - First) * Width] = static_cast<char16_t>(static_cast<int32_t>(c) + run.offset);
        }
    }
    for (const Expansion& expansion : expansions) {
        for (size_t i = 0; i < Width; ++i) units[(expansion.codePoint - First) * Width + i] = expansion.units[i];
    }
    return units;
}

constexpr auto kLatin = buildTable<0x0041, 0x0232, 2>(kLatinRuns, kLatinExpansions);
constexpr auto kLatinAdditional = buildTable<0x1E00, 0x1E9B, 2>(kLatinAdditionalRuns, kLatinAdditionalExpansions);
constexpr auto kRomanNumerals = buildTable<0x2160, 0x216F, 1>(kRomanNumeralRuns, {});
constexpr auto kCircledLetters = buildTable<0x24B6, 0x24CF, 1>(kCircledLetterRuns, {});
constexpr auto kLigatures = buildTable<0xFB00, 0xFB06, 3>({}, kLigatureExpansions);
constexpr auto kFullwidthLetters = buildTable<0xFF21, 0xFF3A, 1>(kFullwidthLetterRuns, {});

struct Range {
    char32_t first;
    char32_t last;
    size_t width;
    const char16_t* units;
};

constexpr Range kRanges[] = {
    {0x0041, 0x0232, 2, kLatin.data()},         {0x1E00, 0x1E9B, 2, kLatinAdditional.data()},
    {0x2160, 0x216F, 1, kRomanNumerals.data()}, {0x24B6, 0x24CF, 1, kCircledLetters.data()},
    {0xFB00, 0xFB06, 3, kLigatures.data()},     {0xFF21, 0xFF3A, 1, kFullwidthLetters.data()},
};

template <class Unit> size_t fold(char32_t codePoint, Unit (&out)[kMaxFoldedUnits])
{
    for (const Range& range : kRanges) {
        if (codePoint < range.first) break;
        if (codePoint > range.last) continue;
        const char16_t* entry = range.units + (codePoint - range.first) * range.width;
        size_t count = 0;
        while (count < range.width && entry[count] != 0) {
            out[count] = entry[count];
            ++count;
        }
        return count;
    }
    out[0] = static_cast<Unit>(codePoint);
    return 1;
}

// The folded units of a text, one at a time.
class FoldedUtf8 {
public:
    FoldedUtf8(const char* begin, const char* end) : at_(begin), end_(end) {}
    bool next(char32_t& unit)
    {
        if (index_ == count_) {
            if (at_ >= end_) return false;
            count_ = foldCaseUtf32(zusstutf8::decodeUtf8CodePoint(at_, end_), units_);
            index_ = 0;
        }
        unit = units_[index_++];
        return true;
    }

private:
    const char* at_;
    const char* end_;
    char32_t units_[kMaxFoldedUnits] = {};
    size_t count_ = 0;
    size_t index_ = 0;
};

class FoldedUtf16 {
public:
    FoldedUtf16(const char16_t* begin, const char16_t* end) : at_(begin), end_(end) {}
    bool next(char32_t& unit)
    {
        if (index_ == count_) {
            if (at_ >= end_) return false;
            count_ = foldCaseUtf16(*at_++, units_);
            index_ = 0;
        }
        unit = units_[index_++];
        return true;
    }

private:
    const char16_t* at_;
    const char16_t* end_;
    char16_t units_[kMaxFoldedUnits] = {};
    size_t count_ = 0;
    size_t index_ = 0;
};

template <class Left, class Right> int compareFolded(Left left, Right right)
{
    for (;;) {
        char32_t l = 0;
        char32_t r = 0;
        const bool hasLeft = left.next(l);
        const bool hasRight = right.next(r);
        if (!hasLeft) return hasRight ? -1 : 0;
        if (!hasRight) return 1;
        if (l != r) return l < r ? -1 : 1;
    }
}

constexpr unsigned char kLastAscii = 0x7F;

} // namespace

size_t foldCaseUtf32(char32_t codePoint, char32_t (&out)[kMaxFoldedUnits])
{
    return fold(codePoint, out);
}

size_t foldCaseUtf16(char16_t unit, char16_t (&out)[kMaxFoldedUnits])
{
    return fold(unit, out);
}

int compareNoCaseUtf8(const char* leftBegin, const char* leftEnd, const char* rightBegin, const char* rightEnd)
{
    const auto leftLength = static_cast<size_t>(leftEnd - leftBegin);
    if (leftLength == static_cast<size_t>(rightEnd - rightBegin) &&
        (leftLength == 0 || std::memcmp(leftBegin, rightBegin, leftLength) == 0)) {
        return 0;
    }
    // A shared run of ASCII bytes folds alike and ends on a sequence boundary.
    while (leftBegin < leftEnd && rightBegin < rightEnd && *leftBegin == *rightBegin &&
           static_cast<unsigned char>(*leftBegin) <= kLastAscii) {
        ++leftBegin;
        ++rightBegin;
    }
    return compareFolded(FoldedUtf8(leftBegin, leftEnd), FoldedUtf8(rightBegin, rightEnd));
}

int compareNoCaseUtf16(const char16_t* leftBegin, const char16_t* leftEnd, const char16_t* rightBegin,
                       const char16_t* rightEnd)
{
    // Each unit folds on its own, so equal units need no folding.
    while (leftBegin < leftEnd && rightBegin < rightEnd && *leftBegin == *rightBegin) {
        ++leftBegin;
        ++rightBegin;
    }
    return compareFolded(FoldedUtf16(leftBegin, leftEnd), FoldedUtf16(rightBegin, rightEnd));
}

} // namespace foundation
