/*
 * Checks text conversion between UTF-8, UTF-16 and Windows code pages, from single code points up
 * to whole strings. The zusstutf8 converters append to a zuhtl string and carry a Status, while
 * the zustrand ones fill a caller's array or replace a standard string, and most of those carry a
 * PlatformStatus. Table rows feed the parameterised suites, and separate tests cover ranges,
 * terminators and error handling. One rule runs through all groups: a converter that finds an
 * error in its status leaves the output and that error alone, so a failing call has to come last
 * on its status.
 */
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuhtl/String.h"
#include "zusstutf8/mbsToUtf8.h"
#include "zusstutf8/utf.h"
#include "zustrand/mva/nString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zuerr::PlatformStatus;
using zuerr::Status;

// Put into a status before a call, to show that the converters neither overwrite an error that is
// already there nor produce output.
constexpr zuerr::ErrorCode kEarlierError{-200088, "nZUMSTS::kErrorInvalidTask"};
// 2147483648, one more than a signed 32-bit count can hold. As a source count or a capacity it is
// expected to be refused with -52005.
constexpr uint64_t kFirstTooLargeCount = uint64_t{1} << 31;

// Building a std::string from a null pointer is undefined, so a status without text reads as an
// empty string here.
std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

// Gives two upper-case digits per byte with a space between bytes, so "\xC3\xA9" becomes "C3 A9".
// Comparing these forms keeps failure messages readable when the bytes are not printable or not
// valid UTF-8.
std::string hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, 0xC3 is -61 and shifting it would give a negative index into
        // kDigits. The cast keeps both indexes within 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        if (!out.empty()) out.push_back(' ');
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0xF]);
    }
    return out;
}

// Converts a whole view into a fresh string and status. The check is an EXPECT because the fatal
// ASSERT form cannot be used in a function that returns a value, so the text is returned even
// after a failure.
std::string utf16ToUtf8(std::u16string_view units)
{
    Status status;
    zuhtl::String text;
    zusstutf8::utf16ToUtf8(units.data(), units.data() + units.size(), {&text, &status});
    EXPECT_EQ(status.code, 0);
    return std::string(text.view());
}

// The opposite direction under the same terms: the end pointer is one past the last byte, and a
// non-zero code fails the calling test without stopping it.
std::u16string utf8ToUtf16(std::string_view bytes)
{
    Status status;
    zuhtl::WideString text;
    zusstutf8::utf8ToUtf16(bytes.data(), bytes.data() + bytes.size(), {&text, &status});
    EXPECT_EQ(status.code, 0);
    return std::u16string(text.view());
}

// ---- The shared decoder ----

struct DecodeCase {
    std::string_view bytes; // the decoder sees all of them as its text
    char32_t codePoint;
    // How far the cursor has to move, in bytes. It is 1 for a lead byte whose sequence is cut, so
    // that the bytes after it are decoded on their own.
    size_t advance;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter. Without it
// the struct would be shown as a dump of its memory.
void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << hex(c.bytes);
}

class Utf8Decoder : public testing::TestWithParam<DecodeCase> {};

// The decoder gets the end of the case's bytes, not of the buffer. For "\xE2\x82" a decoder that
// ran on into the first 0x80 would return 0x2080 and advance by 3, where 0xE2 and 1 are expected.
TEST_P(Utf8Decoder, DecodesOneSequenceInsideTheText)
{
    const DecodeCase c = GetParam();
    // The text is followed by continuation bytes that a decoder reading past its end would take.
    const std::string buffer = std::string(c.bytes) + "\x80\x80\x80";
    const char* cursor = buffer.data();
    // The call moves the cursor, so the check of the advance has to follow it.
    EXPECT_EQ(zusstutf8::decodeUtf8CodePoint(cursor, buffer.data() + c.bytes.size()), c.codePoint) << hex(c.bytes);
    EXPECT_EQ(static_cast<size_t>(cursor - buffer.data()), c.advance) << hex(c.bytes);
}

// The payload bits are joined six at a time: E2 82 AC gives 0x2000 + 0x80 + 0x2C = 0x20AC. In C3
// 41 the second byte is no continuation byte, yet its low six bits, 0x01, are taken, which gives
// 0xC1.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Decoder,
                         testing::Values(DecodeCase{"A", U'A', 1}, DecodeCase{"\x7F", 0x7F, 1},
                                         DecodeCase{"\xC3\xA9", 0xE9, 2}, DecodeCase{"\xE2\x82\xAC", 0x20AC, 3},
                                         DecodeCase{"\xF0\x9F\x98\x80", 0x1F600, 4}, DecodeCase{"\xC3\xA9z", 0xE9, 2},
                                         // Bytes that start no sequence stand for themselves.
                                         DecodeCase{"\x80", 0x80, 1}, DecodeCase{"\xBF\x80", 0xBF, 1},
                                         DecodeCase{"\xF8\x80\x80", 0xF8, 1}, DecodeCase{"\xFF", 0xFF, 1},
                                         // Continuation bytes are not checked.
                                         DecodeCase{"\xC3\x41", (0x03 << 6) | 0x01, 2},
                                         // A sequence cut by the end of the text: the lead byte on its own.
                                         DecodeCase{"\xC3", 0xC3, 1}, DecodeCase{"\xE2\x82", 0xE2, 1},
                                         DecodeCase{"\xF0\x9F\x98", 0xF0, 1}));

// ---- UTF-16 to UTF-8 ----

struct Utf16Case {
    // Used by both directions: the input of Utf16ToUtf8 and the expected result of Utf8ToUtf16.
    std::u16string_view units;
    std::string_view bytes;
};

void PrintTo(const Utf16Case& c, std::ostream* out)
{
    *out << hex(c.bytes);
}

class Utf16ToUtf8 : public testing::TestWithParam<Utf16Case> {};

// Both sides are compared as hex because the rows with a lone surrogate produce bytes that are not
// valid UTF-8.
TEST_P(Utf16ToUtf8, AppendsTheEncodedUnits)
{
    const Utf16Case c = GetParam();
    EXPECT_EQ(hex(utf16ToUtf8(c.units)), hex(c.bytes));
}

// U+07FF and U+0800 sit on either side of the step from two to three bytes. The pair D83D DE00
// gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and takes four bytes, while D83D alone takes the
// three bytes ED A0 BD. Literals are split before "A" because it would otherwise be read as one
// more hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Units, Utf16ToUtf8,
                         testing::Values(Utf16Case{u"", ""}, Utf16Case{u"Dev1/ai0", "Dev1/ai0"},
                                         Utf16Case{u"\u00e9", "\xC3\xA9"},
                                         Utf16Case{u"\u07ff\u0800", "\xDF\xBF\xE0\xA0\x80"},
                                         Utf16Case{u"\u20ac", "\xE2\x82\xAC"}, Utf16Case{u"\xFFFF", "\xEF\xBF\xBF"},
                                         Utf16Case{u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
                                         Utf16Case{u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
                                         // A surrogate that is not half of a pair is written alone; what follows stays.
                                         Utf16Case{u"\xD83D"
                                                   u"A",
                                                   "\xED\xA0\xBD"
                                                   "A"},
                                         Utf16Case{u"\xD83D\xD83D\xDE00", "\xED\xA0\xBD\xF0\x9F\x98\x80"},
                                         Utf16Case{u"\xDE00"
                                                   u"A",
                                                   "\xED\xB8\x80"
                                                   "A"},
                                         Utf16Case{u"x\xD83D", "x\xED\xA0\xBD"}));

// The range ends after two units although the buffer goes on with the matching low surrogate.
// Looking one unit too far would produce F0 9F 98 80 in place of ED A0 BD.
TEST(Utf16ToUtf8Range, AHighSurrogateAtTheEndIsNotPairedWithWhatFollowsTheRange)
{
    const std::u16string buffer = u"a\xD83D\xDE00";
    Status status;
    zuhtl::String text;
    zusstutf8::utf16ToUtf8(buffer.data(), buffer.data() + 2, {&text, &status});
    EXPECT_EQ(hex(text.view()), hex("a\xED\xA0\xBD"));
}

// The text starts with "C:\", so the first call has to extend it, not replace it. The second call
// repeats the conversion under an error, and an unchanged text shows that nothing was appended
// twice.
TEST(Utf16ToUtf8Range, AppendsToWhatTheStringHoldsAndNothingUnderAnError)
{
    Status status;
    zuhtl::String text;
    ASSERT_TRUE(text.assign("C:\\", status));
    const std::u16string_view folder = u"d\u00e9p";
    zusstutf8::utf16ToUtf8(folder.data(), folder.data() + folder.size(), {&text, &status});
    EXPECT_EQ(text.view(), "C:\\d\xC3\xA9p");

    // The converter is handed a pointer to this same status, which is how it learns of the error
    // before it appends.
    status.fail(kEarlierError);
    zusstutf8::utf16ToUtf8(folder.data(), folder.data() + folder.size(), {&text, &status});
    EXPECT_EQ(text.view(), "C:\\d\xC3\xA9p");
    EXPECT_EQ(status.code, kEarlierError.code);
}

// ---- UTF-8 to UTF-16 ----

class Utf8ToUtf16 : public testing::TestWithParam<Utf16Case> {};

// The expected units come from the same kind of row as above, read the other way round. The input
// bytes are printed on failure, as they identify the row.
TEST_P(Utf8ToUtf16, AppendsTheDecodedText)
{
    const Utf16Case c = GetParam();
    EXPECT_EQ(utf8ToUtf16(c.bytes), c.units) << hex(c.bytes);
}

// F7 BF BF BF decodes to 0x1FFFFF, above the last code point, and becomes U+FFFD, whereas F4 8F BF
// BF is exactly U+10FFFF and still fits the pair DBFF DFFF. In the cut row E2 and 82 turn into
// U+00E2 and U+0082.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8ToUtf16,
                         testing::Values(Utf16Case{u"", ""},
                                         Utf16Case{u"C:\\rawn\\zumivraPAL.dll", "C:\\rawn\\zumivraPAL.dll"},
                                         Utf16Case{u"d\u00e9p\u20ac", "d\xC3\xA9p\xE2\x82\xAC"},
                                         Utf16Case{u"\xD83D\xDE00!", "\xF0\x9F\x98\x80!"},
                                         Utf16Case{u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
                                         // Beyond U+10FFFF there is no UTF-16 form.
                                         Utf16Case{u"\xFFFD", "\xF7\xBF\xBF\xBF"},
                                         // A cut sequence: each byte on its own.
                                         Utf16Case{u"a\u00e2\u0082", "a\xE2\x82"}));

// The text holds sequences of one, two, three and four bytes, the last of which passes through a
// surrogate pair. The round trip holds for well-formed text; the cut "a\xE2\x82" would come back
// as 61 C3 A2 C2 82.
TEST(Utf8ToUtf16Range, RoundTripsWithUtf16ToUtf8)
{
    const std::string text = "ai0 \xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xEF\xAC\x81";
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
}

// ---- Buffer converters ----

class BufferConverter : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the status starts without an error and the
    // buffers start filled.
    PlatformStatus status;
    // The filler marks units that a conversion did not write, which lets the tests check where
    // writing stopped.
    wchar_t wide[8] = {L'#', L'#', L'#', L'#', L'#', L'#', L'#', L'#'};
    char bytes[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
};

// A null destination with capacity 0 asks for the size and is no error, unlike capacity 0 with a
// destination. Two Japanese characters measure four bytes in code page 932 but six in 65001, which
// is UTF-8 with three bytes for either.
TEST_F(BufferConverter, MeasuresWithoutADestination)
{
    EXPECT_EQ(zustrand::multiByteToWideBuffer("caf\xE9", 4, nullptr, 0, 1252, status, 0), 4u);
    EXPECT_EQ(zustrand::multiByteToWideBuffer("\x93\xFA\x96\x7B", 4, nullptr, 0, 932, status, 0), 2u);
    EXPECT_EQ(zustrand::wideToMultiByteBuffer(L"\u65e5\u672c", 2, nullptr, 0, 932, status, 0), 4u);
    EXPECT_EQ(zustrand::wideToMultiByteBuffer(L"\u65e5\u672c", 2, nullptr, 0, 65001, status, 0), 6u);
    EXPECT_EQ(status.code, 0);
}

// The last argument asks for a terminator, which the returned count leaves out: "caf\xE9" returns
// 4 and the fifth unit is the NUL. The ByIndex forms take an encoding index in place of a code
// page, here 4 for 932 and 1 for 1252.
TEST_F(BufferConverter, ConvertsInBothWesternAndJapanese)
{
    ASSERT_EQ(zustrand::multiByteToWideBuffer("caf\xE9", 4, wide, 8, 1252, status, 1), 4u);
    EXPECT_EQ(std::wstring_view(wide, 5), std::wstring_view(L"caf\u00e9\0", 5));
    ASSERT_EQ(zustrand::wideToMultiByteBuffer(L"\u65e5\u672c", 2, bytes, 8, 932, status, 1), 4u);
    EXPECT_EQ(hex(std::string_view(bytes, 5)), hex(std::string_view("\x93\xFA\x96\x7B\0", 5)));
    ASSERT_EQ(zustrand::multiByteToWideBufferByIndex("\x82\xA0", 2, wide, 8, 4, status, 0), 1u);
    EXPECT_EQ(wide[0], L'\u3042');
    ASSERT_EQ(zustrand::wideToMultiByteBufferByIndex(L"\u00fc", 1, bytes, 8, 1, status, 0), 1u);
    EXPECT_EQ(bytes[0], '\xFC');
    EXPECT_EQ(status.code, 0);
}

// With the terminate argument set, the source ends at its first NUL, so "ab\0cd" with count 5
// gives 2. Without it the NUL is converted like other characters and the result is 5.
TEST_F(BufferConverter, TerminateCutsAtTheFirstNul)
{
    EXPECT_EQ(zustrand::multiByteToWideBuffer("ab\0cd", 5, wide, 8, 1252, status, 1), 2u);
    // The fourth unit still holds the filler, so nothing was written after the terminator.
    EXPECT_EQ(std::wstring_view(wide, 4), std::wstring_view(L"ab\0#", 4));
    EXPECT_EQ(zustrand::multiByteToWideBuffer("ab\0cd", 5, wide, 8, 1252, status, 0), 5u);
    EXPECT_EQ(zustrand::wideToMultiByteBuffer(L"x\0y", 3, bytes, 8, 1252, status, 1), 1u);
    EXPECT_EQ(std::string_view(bytes, 3), std::string_view("x\0#", 3));
    EXPECT_EQ(status.code, 0);
}

// A source that starts with NUL counts as empty when terminating, and one unit is written for the
// terminator. Without terminating, an empty source leaves the buffer as it was.
TEST_F(BufferConverter, AnEmptySourceWritesOnlyTheTerminator)
{
    EXPECT_EQ(zustrand::multiByteToWideBuffer("\0z", 2, wide, 8, 1252, status, 1), 0u);
    EXPECT_EQ(wide[0], L'\0');
    EXPECT_EQ(zustrand::wideToMultiByteBuffer(L"", 0, bytes, 8, 1252, status, 0), 0u);
    EXPECT_EQ(bytes[0], '#');
    EXPECT_EQ(status.code, 0);
    // Even an empty result needs one unit for its terminator, so capacity 0 fails. The code is
    // checked just before this call because the error stays in the status afterwards.
    EXPECT_EQ(zustrand::multiByteToWideBuffer("", 0, wide, 0, 1252, status, 1), 0u);
    EXPECT_EQ(status.code, -52019);
}

// Four characters fill the four units that the call is told about, so the count is still 4 but the
// status reports -52019. The unit behind the stated capacity must keep its filler, since writing
// the terminator there would overrun a buffer of that size.
TEST_F(BufferConverter, AResultThatFillsTheBufferHasNoRoomForTheTerminator)
{
    EXPECT_EQ(zustrand::multiByteToWideBuffer("abcd", 4, wide, 4, 1252, status, 1), 4u);
    EXPECT_EQ(status.code, -52019);
    EXPECT_EQ(wide[4], L'#');
    EXPECT_STREQ(status.file, "zustrand/mva/nString");
    EXPECT_STREQ(status.component, "zuotai_tt");
    EXPECT_GT(status.line, 0u);
}

// One row drives both directions, with the same counts, capacity and code page.
struct BufferFailure {
    const char* name;
    uint64_t sourceCount;
    uint64_t capacity; // of an 8-unit destination, or 0 with none
    bool destination;
    uint32_t codePage;
    // Can be above zero although the call fails: with room for three of six units the result is 3.
    uint64_t returned;
    // The code expected from the wide to multi-byte direction. The test derives the other
    // direction's code from it.
    int32_t code;
};

void PrintTo(const BufferFailure& c, std::ostream* out)
{
    *out << c.name;
}

class BufferConverterFailure : public testing::TestWithParam<BufferFailure> {};

// Either direction gets a status of its own, because an error left by the first conversion would
// keep the second from running.
TEST_P(BufferConverterFailure, ReportsAndReturns)
{
    const BufferFailure c = GetParam();
    const std::string source = "abcdef";
    const std::wstring wideSource = L"abcdef";
    {
        PlatformStatus status;
        wchar_t out[8] = {};
        EXPECT_EQ(zustrand::multiByteToWideBuffer(source.data(), c.sourceCount, c.destination ? out : nullptr,
                                                  c.capacity, c.codePage, status, 0),
                  c.returned);
        // An unknown code page is reported as -200811 in this direction and as -200810 in the
        // other. The remaining codes are the same for both.
        EXPECT_EQ(status.code, c.code == -200810 ? -200811 : c.code);
    }
    {
        PlatformStatus status;
        char out[8] = {};
        EXPECT_EQ(zustrand::wideToMultiByteBuffer(wideSource.data(), c.sourceCount, c.destination ? out : nullptr,
                                                  c.capacity, c.codePage, status, 0),
                  c.returned);
        EXPECT_EQ(status.code, c.code);
    }
}

// The huge counts are far larger than the real arrays, so these rows depend on the count being
// refused before memory is read or written. The row name becomes part of the test name and so must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BufferConverterFailure,
                         testing::Values(BufferFailure{"TooSmall", 6, 3, true, 1252, 3, -52019},
                                         BufferFailure{"NoCapacity", 6, 0, true, 1252, 0, -52019},
                                         BufferFailure{"HugeSource", kFirstTooLargeCount, 8, true, 1252, 0, -52005},
                                         BufferFailure{"HugeCapacity", 6, kFirstTooLargeCount, true, 1252, 0, -52005},
                                         BufferFailure{"UnknownCodePage", 6, 8, true, zustrand::kCodePageNone, 0,
                                                       -200810}),
                         [](const testing::TestParamInfo<BufferFailure>& info) { return info.param.name; });

TEST_F(BufferConverter, DoesNothingUnderAnError)
{
    status.fail(zuerr::kErrorBufferTooSmall);
    // A different line after the calls would mean that a converter had recorded an error of its
    // own over this one.
    const uint32_t line = status.line;
    EXPECT_EQ(zustrand::multiByteToWideBuffer("abc", 3, wide, 8, 1252, status, 1), 0u);
    EXPECT_EQ(zustrand::wideToMultiByteBuffer(L"abc", 3, bytes, 8, 1252, status, 1), 0u);
    EXPECT_EQ(wide[0], L'#');
    EXPECT_EQ(bytes[0], '#');
    EXPECT_EQ(status.line, line);
}

// Index 0 maps to code page 0, which Windows takes as the system's default ANSI code page. Indexes
// 1 to 3 share 1252, and both 7 and -1, just outside the known range, give 65535.
TEST(EncodingIndex, MapsToCodePages)
{
    const std::vector<std::pair<int32_t, uint32_t>> table = {{0, 0},   {1, 1252}, {2, 1252},  {3, 1252},  {4, 932},
                                                             {5, 949}, {6, 936},  {7, 65535}, {-1, 65535}};
    for (const auto& [index, codePage] : table) EXPECT_EQ(zustrand::codePageForEncodingIndex(index), codePage) << index;
}

// ---- UTF-8 and wide standard strings ----

TEST(WideStrings, ConvertUtf8BothWays)
{
    PlatformStatus status;
    const std::string utf8 = "Dev1/ai0 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::wstring wide;
    zustrand::utf8ToWide(utf8.data(), utf8.size(), wide, status);
    EXPECT_EQ(wide, L"Dev1/ai0 \u00e9\u20ac\xD83D\xDE00");
    // The old content has to disappear: these functions replace their result, where the zusstutf8
    // converters append to it.
    std::string back = "old";
    zustrand::wideToUtf8(wide.data(), wide.size(), back, status);
    EXPECT_EQ(back, utf8);

    // The overloads for std::u16string must give the same units as the wchar_t forms, including
    // the surrogate pair for U+1F600.
    std::u16string units;
    zustrand::utf8ToWide(utf8, units, status);
    EXPECT_EQ(units, u"Dev1/ai0 \u00e9\u20ac\xD83D\xDE00");
    zustrand::wideToUtf8(units, back, status);
    EXPECT_EQ(back, utf8);
    EXPECT_EQ(status.code, 0);
}

// 0xFF cannot occur in UTF-8 and becomes U+FFFD without an error, whereas decodeUtf8CodePoint lets
// such a byte stand for itself. The literal is split because "b" would be read as part of the hex
// escape.
TEST(WideStrings, ReplaceInvalidUtf8AndEmptyAnEmptySource)
{
    PlatformStatus status;
    std::wstring wide = L"old";
    zustrand::utf8ToWide("a\xFF"
                         "b",
                         3, wide, status);
    EXPECT_EQ(wide, L"a\uFFFDb");
    zustrand::utf8ToWide("", 0, wide, status);
    EXPECT_TRUE(wide.empty());
    EXPECT_EQ(status.code, 0);
}

TEST(WideStrings, LeaveTheResultUnderAnError)
{
    PlatformStatus status;
    status.fail(kEarlierError);
    std::string out = "untouched";
    zustrand::wideToUtf8(L"abc", 3, out, status);
    // An empty source normally empties the result, so this call shows that the error is looked at
    // first.
    zustrand::wideToUtf8(L"", 0, out, status);
    EXPECT_EQ(out, "untouched");
    std::wstring wide = L"untouched";
    zustrand::utf8ToWide("abc", 3, wide, status);
    EXPECT_EQ(wide, L"untouched");
}

// Takes a Status where the functions above take a PlatformStatus. A failure has to arrive there
// with its code and with the file and component in the JSON text.
TEST(WideToUtf8WithStatus, ConvertsAndMergesAFailureIntoTheStatus)
{
    Status status;
    std::string out;
    zustrand::wideToUtf8WithStatus(std::u16string_view(u"port0/line\u00e9"), out, status);
    EXPECT_EQ(out, "port0/line\xC3\xA9");
    EXPECT_EQ(status.code, 0);

    // Only the count is looked at before the conversion refuses it.
    const char16_t unit = u'a';
    zustrand::wideToUtf8WithStatus(std::u16string_view(&unit, kFirstTooLargeCount), out, status);
    EXPECT_EQ(status.code, -52005);
    EXPECT_NE(textOf(status).find("\"file\":\"zustrand/mva/nString\""), std::string::npos) << textOf(status);
    EXPECT_NE(textOf(status).find("\"component\":\"zuotai_tt"), std::string::npos) << textOf(status);
}

// Uses the overload for wide views, while the test above uses the one for UTF-16 views.
TEST(WideToUtf8WithStatus, KeepsAnEarlierError)
{
    Status status;
    status.fail(kEarlierError);
    std::string out = "untouched";
    zustrand::wideToUtf8WithStatus(std::wstring_view(L"abc"), out, status);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(status.code, kEarlierError.code);
}

// ---- mbsToUtf8 with a chosen encoding ----

struct MbsCase {
    const char* name;
    // Ends at its NUL, as no length is passed. Null is allowed and adds nothing.
    const char* text;
    int32_t encodingIndex;
    std::string_view utf8;
};

void PrintTo(const MbsCase& c, std::ostream* out)
{
    *out << c.name;
}

class MbsToUtf8 : public testing::TestWithParam<MbsCase> {};

// The ">" in front shows that the result is appended, and for a null or empty text it is all that
// remains. The same status is passed twice, inside the target and as the last argument.
TEST_P(MbsToUtf8, AppendsTheUtf8Form)
{
    const MbsCase c = GetParam();
    Status status;
    zuhtl::String text;
    ASSERT_TRUE(text.assign(">", status));
    zusstutf8::mbsToUtf8(c.text, c.encodingIndex, {&text, &status}, status);
    EXPECT_EQ(status.code, 0) << textOf(status);
    EXPECT_EQ(hex(text.view()), hex(">" + std::string(c.utf8)));
}

// Index 3 uses code page 1252, where the byte 0x80 is the euro sign, U+20AC. The Korean bytes B0
// A1 become U+AC00 and the Chinese D6 D0 become U+4E2D, either of them three bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(Encodings, MbsToUtf8,
                         testing::Values(MbsCase{"Null", nullptr, 1, ""}, MbsCase{"Empty", "", 1, ""},
                                         MbsCase{"Western", "Gr\xFC\xDF", 1, "Gr\xC3\xBC\xC3\x9F"},
                                         MbsCase{"WesternEuro", "\x80", 3, "\xE2\x82\xAC"},
                                         MbsCase{"Japanese", "\x93\xFA\x96\x7B ai0", 4, "\xE6\x97\xA5\xE6\x9C\xAC ai0"},
                                         MbsCase{"Korean", "\xB0\xA1", 5, "\xEA\xB0\x80"},
                                         MbsCase{"SimplifiedChinese", "\xD6\xD0", 6, "\xE4\xB8\xAD"},
                                         // Pure ASCII never reaches the system, so the index is not looked at.
                                         MbsCase{"AsciiWithUnknownIndex", "\x01 Dev1/ai0 \x7F", 7,
                                                 "\x01 Dev1/ai0 \x7F"}),
                         [](const testing::TestParamInfo<MbsCase>& info) { return info.param.name; });

// Holds no expected code, since the test expects -52027 from all rows.
struct MbsFailure {
    const char* name;
    const char* text;
    int32_t encodingIndex;
};

void PrintTo(const MbsFailure& c, std::ostream* out)
{
    *out << c.name;
}

class MbsToUtf8Failure : public testing::TestWithParam<MbsFailure> {};

TEST_P(MbsToUtf8Failure, ReportsErrWithItsSource)
{
    const MbsFailure c = GetParam();
    Status status;
    zuhtl::String text;
    zusstutf8::mbsToUtf8(c.text, c.encodingIndex, {&text, &status}, status);
    EXPECT_EQ(status.code, -52027);
    const std::string info = textOf(status);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // check. The prefix stops before the line number, which may change when the source is edited.
    EXPECT_EQ(info.rfind("{\"error_constant\":\"err\",\"file\":\"zusstutf8/mbsToUtf8\",\"line\":", 0), 0u) << info;
    EXPECT_NE(info.find("\"component\":\"zuotai_tt_mbcs\""), std::string::npos) << info;
    // Nothing is appended on failure, not even the "ai" that stands before the cut character.
    EXPECT_TRUE(text.empty());
}

// The rows with a bad index need the byte 0xE9, because pure ASCII succeeds with an unknown index.
// In code page 932 the byte 0x82 starts a two-byte character: one row ends right after it, the
// other follows it with 0x20, which cannot be a second byte.
INSTANTIATE_TEST_SUITE_P(Texts, MbsToUtf8Failure,
                         testing::Values(MbsFailure{"UnknownIndex", "caf\xE9", 7},
                                         MbsFailure{"NegativeIndex", "caf\xE9", -1},
                                         MbsFailure{"CutDoubleByte", "ai\x82", 4},
                                         MbsFailure{"InvalidTrailByte", "\x82\x20", 4}),
                         [](const testing::TestParamInfo<MbsFailure>& info) { return info.param.name; });

// The text is shared by both halves and is checked for being empty after the first, where the
// earlier error keeps its code.
TEST(MbsToUtf8Status, KeepsAnEarlierErrorAndMergesBehindAWarning)
{
    Status status;
    zuhtl::String text;
    status.fail(kEarlierError);
    zusstutf8::mbsToUtf8("caf\xE9", 7, {&text, &status}, status);
    EXPECT_EQ(status.code, kEarlierError.code);
    EXPECT_TRUE(text.empty());

    Status warned;
    // A positive code is a warning and does not stop the conversion, so the failure that follows
    // takes its place in the status.
    warned.setCode(200010);
    zusstutf8::mbsToUtf8("caf\xE9", 7, {&text, &warned}, warned);
    EXPECT_EQ(warned.code, -52027);
}

} // namespace
