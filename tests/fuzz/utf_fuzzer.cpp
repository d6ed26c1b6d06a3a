// The UTF decoders and case folding. The input is read as UTF-8 and as UTF-16 units.
// - The decoder moves 1 to 4 bytes and never past the end.
// - UTF-16 of any units survives UTF-8 and back; valid UTF-8 survives UTF-16 and back.
// - Folding is idempotent, the 16-bit folding agrees with the 32-bit one, and a text compares
//   equal to its folding.
// - The comparisons are orders: antisymmetric and transitive over three parts of the input, and
//   the UTF-8 and UTF-16 ones agree on valid texts of the Basic Multilingual Plane.
#include "fuzzCheck.h"

#include "foundation/base/caseFolding.h"
#include "zusstutf8/utf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzzing::check;

constexpr std::size_t kLongestSequence = 4;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

// Malformed bytes come here too, and the check still demands status 0: bad text has to decode to
// something, not fail the conversion.
std::u16string utf16Of(std::string_view bytes)
{
    zuerr::Status status;
    zuhtl::WideString wide;
    zusstutf8::utf8ToUtf16(bytes.data(), bytes.data() + bytes.size(), {&wide, &status});
    check(status.code == 0, "a short text converts to UTF-16");
    return std::u16string(wide.view());
}

// The units may hold lone surrogates. Since checkConversions wants every sequence of units back
// unchanged, such a surrogate has to become bytes that the decoder reads back as the same unit,
// and isValidUtf8 would refuse those bytes.
std::string utf8Of(std::u16string_view units)
{
    zuerr::Status status;
    zuhtl::String bytes;
    zusstutf8::utf16ToUtf8(units.data(), units.data() + units.size(), {&bytes, &status});
    check(status.code == 0, "a short text converts to UTF-8");
    return std::string(bytes.view());
}

// Valid UTF-8 by the standard's table of well-formed sequences, written apart from the decoder.
bool isValidUtf8(std::string_view text, bool& supplementary)
{
    // Reset here, so a caller need not clear it. After a false result it tells only of the
    // sequences before the bad one, so it has meaning only when the function returns true.
    supplementary = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
        } else {
            // Leads 0x80 to 0xC1 and 0xF5 to 0xFF end here: continuation bytes, 0xC0 and 0xC1,
            // which could only spell values below 0x80 in two bytes, and leads that start beyond
            // 0x10FFFF.
            return false;
        }
        // i is below the size, so the subtraction cannot wrap; without this test the loop below
        // would read past a sequence cut off at the end.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            codePoint = codePoint << 6 | (next & 0x3Fu);
        }
        // The least value that needs each length, indexed by length; entry 0 is never used. E0 80
        // 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 gives 0xD800, a
        // surrogate; F4 90 80 80 gives 0x110000, past the last code point.
        const char32_t shortest[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
        if (codePoint < shortest[length] || codePoint > kLastCodePoint ||
            (codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast)) {
            return false;
        }
        supplementary = supplementary || codePoint >= kFirstSupplementary;
        i += length;
    }
    return true;
}

// Decodes the whole text, checking each step of the decoder; folds and checks each code point.
std::u32string foldedCodePoints(std::string_view text)
{
    std::u32string folded;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const char* before = at;
        // The call moves at itself, and the loop ends only through that move, hence the check
        // right after it.
        const char32_t codePoint = zusstutf8::decodeUtf8CodePoint(at, end);
        check(at > before && at <= end && static_cast<std::size_t>(at - before) <= kLongestSequence,
              "the decoder moves 1 to 4 bytes, never past the end");
        char32_t units[foundation::kMaxFoldedUnits];
        const std::size_t count = foundation::foldCaseUtf32(codePoint, units);
        check(count >= 1 && count <= foundation::kMaxFoldedUnits, "a code point folds to 1 to 3 units");
        for (std::size_t i = 0; i < count; ++i) {
            char32_t again[foundation::kMaxFoldedUnits];
            check(units[i] != 0 || codePoint == 0, "folding writes no 0 unit");
            // Each unit must fold to exactly itself, so a folding of several units is stable unit
            // by unit.
            check(foundation::foldCaseUtf32(units[i], again) == 1 && again[0] == units[i], "folding is idempotent");
        }
        // Only these values fit one 16-bit unit; a cast of 0x10400 would fold 0x0400, another
        // character.
        if (codePoint < kFirstSupplementary) {
            char16_t narrow[foundation::kMaxFoldedUnits];
            const std::size_t narrowCount = foundation::foldCaseUtf16(static_cast<char16_t>(codePoint), narrow);
            // The counts are compared first, so the loop never reads a unit of narrow that the
            // 16-bit folding did not write.
            bool same = narrowCount == count;
            for (std::size_t i = 0; same && i < count; ++i) same = narrow[i] == units[i];
            check(same, "the 16-bit folding agrees with the 32-bit one");
        }
        folded.append(units, count);
    }
    return folded;
}

std::string utf8OfCodePoints(std::u32string_view codePoints)
{
    zuerr::Status status;
    zuhtl::String bytes;
    for (const char32_t codePoint : codePoints) zusstutf8::appendUtf8(codePoint, {&bytes, &status});
    check(status.code == 0, "a short text is appended");
    return std::string(bytes.view());
}

int compare8(std::string_view left, std::string_view right)
{
    return foundation::compareNoCase(left, right);
}

int compare16(std::u16string_view left, std::u16string_view right)
{
    return foundation::compareNoCaseUtf16(left.data(), left.data() + left.size(), right.data(),
                                          right.data() + right.size());
}

// Runs through all 27 triples, repeats included. Antisymmetry is held to the exact value: 2 one
// way and -1 the other would fail. As the reversed triple is tried too, two texts equal to a third
// must equal each other.
template <class Text, class Compare> void checkOrder(const Text (&parts)[3], Compare compare)
{
    for (const Text& a : parts) {
        check(compare(a, a) == 0, "a text equals itself");
        for (const Text& b : parts) {
            check(compare(a, b) == -compare(b, a), "the comparison is antisymmetric");
            for (const Text& c : parts) {
                if (compare(a, b) <= 0 && compare(b, c) <= 0) check(compare(a, c) <= 0, "the order is transitive");
            }
        }
    }
}

void checkConversions(std::string_view bytes)
{
    const std::u16string wide = utf16Of(bytes);
    // Compared with wide and not with the bytes, since malformed input need not come back as it
    // was.
    check(utf16Of(utf8Of(wide)) == wide, "UTF-16 that the decoder gave survives UTF-8 and back");
    bool supplementary = false;
    if (isValidUtf8(bytes, supplementary)) check(utf8Of(wide) == bytes, "valid UTF-8 survives UTF-16 and back");

    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Low byte first: 3D D8 gives 0xD83D, a surrogate that may stand alone. The casts keep a
        // byte above 0x7F from spreading its sign into the high half. An odd last byte is dropped.
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    check(utf16Of(utf8Of(units)) == units, "any UTF-16 survives UTF-8 and back");
}

void checkFolding(std::string_view bytes)
{
    const std::string folded = utf8OfCodePoints(foldedCodePoints(bytes));
    // The folding was made from decoded code points, so the comparison must read malformed bytes
    // in agreement with the decoder.
    check(compare8(bytes, folded) == 0, "a text equals its folding");
    check(foldedCodePoints(folded) == foldedCodePoints(bytes), "a folded text folds to itself");
}

void checkComparisons(std::string_view bytes)
{
    // The last part takes the remainder: 8 bytes split into 2, 2 and 4. A cut can fall inside a
    // sequence, so parts of a valid text may be invalid.
    const std::string_view parts[3] = {bytes.substr(0, bytes.size() / 3),
                                       bytes.substr(bytes.size() / 3, bytes.size() / 3),
                                       bytes.substr(2 * (bytes.size() / 3))};
    checkOrder(parts, compare8);
    const std::u16string wide[3] = {utf16Of(parts[0]), utf16Of(parts[1]), utf16Of(parts[2])};
    // These views point into wide, which must outlive them.
    const std::u16string_view wideParts[3] = {wide[0], wide[1], wide[2]};
    checkOrder(wideParts, compare16);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            bool supplementary[2] = {};
            if (!isValidUtf8(parts[i], supplementary[0]) || !isValidUtf8(parts[k], supplementary[1])) continue;
            const int narrow = compare8(parts[i], parts[k]);
            const int widened = compare16(wideParts[i], wideParts[k]);
            check((narrow == 0) == (widened == 0), "the UTF-8 and UTF-16 comparisons agree on equality");
            // Supplementary characters are left out because the encodings order them differently:
            // U+10000 starts with unit D800, below U+FFFD, but in UTF-8 with byte F0, above EF.
            if (!supplementary[0] && !supplementary[1]) check(narrow == widened, "and on order in the BMP");
        }
    }
}

} // namespace

// The entry point that libFuzzer calls for each input. The three checks take the same bytes and
// pass nothing to one another, so their order is free.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzzing::Text input(data, size);
    checkConversions(input.bytes());
    checkFolding(input.bytes());
    checkComparisons(input.bytes());
    return 0;
}
