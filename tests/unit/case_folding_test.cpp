#include "foundation/base/caseFolding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using foundation::kMaxFoldedUnits;

std::u32string foldedUtf32(char32_t codePoint)
{
    char32_t out[kMaxFoldedUnits] = {};
    const size_t count = foundation::foldCaseUtf32(codePoint, out);
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, kMaxFoldedUnits);
    return std::u32string(out, count);
}

std::u16string foldedUtf16(char16_t unit)
{
    char16_t out[kMaxFoldedUnits] = {};
    return std::u16string(out, foundation::foldCaseUtf16(unit, out));
}

struct FoldCase {
    char32_t codePoint;
    std::u32string_view folded;
};

void PrintTo(const FoldCase& c, std::ostream* out)
{
    *out << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(c.codePoint);
}

class FoldCaseUtf32 : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldCaseUtf32, FoldsByTheTable)
{
    const FoldCase c = GetParam();
    EXPECT_EQ(foldedUtf32(c.codePoint), c.folded) << std::hex << static_cast<uint32_t>(c.codePoint);
    if (c.codePoint <= 0xFFFF) {
        const std::u16string expected(c.folded.begin(), c.folded.end());
        EXPECT_EQ(foldedUtf16(static_cast<char16_t>(c.codePoint)), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(CodePoints, FoldCaseUtf32,
                         testing::Values(
                             // The edges of each range, and what lies just outside.
                             FoldCase{U'@', U"@"}, FoldCase{U'A', U"a"}, FoldCase{U'Z', U"z"}, FoldCase{U'a', U"a"},
                             FoldCase{U'[', U"["}, FoldCase{0x00B5, U"\u03bc"}, FoldCase{0x00C0, U"\u00e0"},
                             FoldCase{0x00D7, U"\u00d7"}, FoldCase{0x00DE, U"\u00fe"}, FoldCase{0x00DF, U"ss"},
                             FoldCase{0x0100, U"\u0101"}, FoldCase{0x0101, U"\u0101"}, FoldCase{0x0130, U"i\u0307"},
                             FoldCase{0x0131, U"\u0131"}, FoldCase{0x0149, U"\u02bcn"}, FoldCase{0x0178, U"\u00ff"},
                             FoldCase{0x017F, U"s"}, FoldCase{0x0181, U"\u0253"}, FoldCase{0x01C4, U"\u01c6"},
                             FoldCase{0x01C5, U"\u01c6"}, FoldCase{0x01F0, U"j\u030c"}, FoldCase{0x01F6, U"\u0195"},
                             FoldCase{0x0220, U"\u019e"}, FoldCase{0x0232, U"\u0233"}, FoldCase{0x0233, U"\u0233"},
                             FoldCase{0x023A, U"\u023a"}, FoldCase{0x1E00, U"\u1e01"}, FoldCase{0x1E94, U"\u1e95"},
                             FoldCase{0x1E96, U"h\u0331"}, FoldCase{0x1E9A, U"a\u02be"}, FoldCase{0x1E9B, U"\u1e61"},
                             FoldCase{0x1E9E, U"\u1e9e"}, FoldCase{0x2160, U"\u2170"}, FoldCase{0x216F, U"\u217f"},
                             FoldCase{0x2170, U"\u2170"}, FoldCase{0x24B6, U"\u24d0"}, FoldCase{0x24CF, U"\u24e9"},
                             FoldCase{0xFB00, U"ff"}, FoldCase{0xFB03, U"ffi"}, FoldCase{0xFB05, U"st"},
                             FoldCase{0xFB06, U"st"}, FoldCase{0xFB07, U"\ufb07"}, FoldCase{0xFF21, U"\uff41"},
                             FoldCase{0xFF3A, U"\uff5a"}, FoldCase{0xFF3B, U"\uff3b"},
                             // Greek and Cyrillic keep their case.
                             FoldCase{0x03A3, U"\u03a3"}, FoldCase{0x0416, U"\u0416"},
                             // Surrogate units and code points beyond the table fold to themselves.
                             FoldCase{0xD83D, U"\xD83D"}, FoldCase{0x10400, U"\U00010400"}));

struct CompareCase {
    std::string_view left;
    std::string_view right;
    int result;
};

void PrintTo(const CompareCase& c, std::ostream* out)
{
    *out << testing::PrintToString(std::string(c.left)) << " vs " << testing::PrintToString(std::string(c.right));
}

class CompareNoCase : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareNoCase, OrdersTheFoldedTexts)
{
    const CompareCase c = GetParam();
    const auto compare8 = [](std::string_view l, std::string_view r) {
        return foundation::compareNoCaseUtf8(l.data(), l.data() + l.size(), r.data(), r.data() + r.size());
    };
    EXPECT_EQ(compare8(c.left, c.right), c.result) << c.left << " | " << c.right;
    EXPECT_EQ(compare8(c.right, c.left), -c.result) << c.right << " | " << c.left;
}

INSTANTIATE_TEST_SUITE_P(Names, CompareNoCase,
                         testing::Values(CompareCase{"", "", 0}, CompareCase{"", "a", -1},
                                         CompareCase{"Dev1", "dev1", 0}, CompareCase{"Dev1", "Dev1", 0},
                                         CompareCase{"ai", "AJ", -1}, CompareCase{"a", "ab", -1},
                                         CompareCase{"Dev1/ai0", "DEV1/AI1", -1},
                                         CompareCase{"STRASSE",
                                                     "stra\xC3\x9F"
                                                     "e",
                                                     0},
                                         CompareCase{"\xEF\xAC\x81le", "FILE", 0},
                                         CompareCase{"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC", 0},
                                         // Greek: the raw code points decide.
                                         CompareCase{"\xCE\xA3\xCE\x91", "\xCF\x83\xCE\xB1", -1},
                                         CompareCase{"\xC4\xB0", "i\xCC\x87", 0}, CompareCase{"\xC4\xB0", "i", 1},
                                         CompareCase{"\xEF\xBC\xA1\xEF\xBC\xA2", "\xEF\xBD\x81\xEF\xBD\x82", 0},
                                         CompareCase{"\xE2\x85\xAB", "\xE2\x85\xBB", 0},
                                         // Bytes after a NUL count.
                                         CompareCase{std::string_view("a\0b", 3), std::string_view("a\0c", 3), -1},
                                         // Folded units compare as unsigned values: U+00E9 after z, ss after s.
                                         CompareCase{"z", "\xC3\xA9", -1}, CompareCase{"s", "\xC3\x9F", -1},
                                         // Names that share their first bytes but not their first character.
                                         CompareCase{"\xC3\xA9", "\xC3\x89", 0},
                                         CompareCase{"\xC3\xA9", "\xC3\xAA", -1},
                                         // Code points decide in UTF-8: U+1F600 after U+FF5A.
                                         CompareCase{"\xF0\x9F\x98\x80", "\xEF\xBD\x9A", 1}));

TEST(CompareNoCaseUtf8, ACutSequenceIsReadWithinItsRange)
{
    // The right range ends inside the sequence of U+00E9; the byte after it must not count.
    const std::string buffer = "x\xC3\xA9";
    const std::string_view left = "X\xC3";
    EXPECT_EQ(foundation::compareNoCaseUtf8(left.data(), left.data() + left.size(), buffer.data(), buffer.data() + 2),
              0);
    // A lone lead byte is its own value, below U+00E9.
    const std::string_view full = "x\xC3\xA9";
    EXPECT_EQ(foundation::compareNoCaseUtf8(buffer.data(), buffer.data() + 2, full.data(), full.data() + full.size()),
              -1);
}

struct CompareCase16 {
    std::u16string_view left;
    std::u16string_view right;
    int result;
};

void PrintTo(const CompareCase16& c, std::ostream* out)
{
    *out << testing::PrintToString(std::u16string(c.left)) << " vs " << testing::PrintToString(std::u16string(c.right));
}

class CompareNoCaseUtf16 : public testing::TestWithParam<CompareCase16> {};

TEST_P(CompareNoCaseUtf16, OrdersTheFoldedUnits)
{
    const CompareCase16 c = GetParam();
    const auto compare16 = [](std::u16string_view l, std::u16string_view r) {
        return foundation::compareNoCaseUtf16(l.data(), l.data() + l.size(), r.data(), r.data() + r.size());
    };
    EXPECT_EQ(compare16(c.left, c.right), c.result);
    EXPECT_EQ(compare16(c.right, c.left), -c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompareNoCaseUtf16,
    testing::Values(CompareCase16{u"", u"", 0}, CompareCase16{u"", u"a", -1}, CompareCase16{u"AI", u"ai", 0},
                    CompareCase16{u"ai", u"AJ", -1}, CompareCase16{u"STRASSE", u"stra\u00dfe", 0},
                    CompareCase16{u"stra\u00dfe", u"strasse", 0}, CompareCase16{u"\u00df", u"ssa", -1},
                    CompareCase16{u"\ufb03x", u"FFIX", 0}, CompareCase16{u"\u0130", u"i\u0307", 0},
                    CompareCase16{u"\u03a3\u0391", u"\u03c3\u03b1", -1}, CompareCase16{u"\u216b", u"\u217b", 0},
                    // Units compare as 16-bit values, so U+1F600 sorts before U+FF5A here.
                    CompareCase16{u"\xD83D\xDE00", u"\uff5a", -1}, CompareCase16{u"\xD83D\xDE00", u"\xD83D\xDE00", 0}));

TEST(NoCaseLess, KeepsOneEntryForNamesThatDifferOnlyInCase)
{
    const std::set<std::string, foundation::NoCaseLess> devices = {"Dev1", "DEV1", "dev2",
                                                                   "Stra\xC3\x9F"
                                                                   "e",
                                                                   "STRASSE"};
    EXPECT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices.count(std::string_view("dEv2")), 1u);
    EXPECT_EQ(*devices.begin(), "Dev1");
}

} // namespace
