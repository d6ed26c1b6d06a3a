/*
 * Checks conversions between the system code page, UTF-8 and UTF-16 against literal texts. The
 * fixture picks the row of texts that LC_ALL names, and the tests compare the converters' output
 * and status with that row, so one run covers one code page and the other row needs a run under
 * its own locale. Heap use is measured as the difference between two readings of the program-wide
 * allocation count. The last test sets the replacing converter against the strict one on bytes
 * that may have no mapping.
 */
#include "allocationCounter.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuhtl/String.h"
#include "zusstutf8/mbsToUtf8.h"
#include "zustrand/mva/nString.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using zuerr::PlatformStatus;

constexpr zuerr::ErrorCode kEarlierError{-200088, "nZUMSTS::kErrorInvalidTask"};

// The same texts in the system code page, in UTF-8 and in UTF-16.
struct CodePageTexts {
    uint32_t codePage;
    const char* locale;
    std::string_view multiByte;
    std::string_view utf8;
    std::wstring_view wide;
    // One character that is one UTF-16 unit, for texts of a chosen number of units.
    std::string_view unitMultiByte;
    std::string_view unitUtf8;
    // A text that the code page cannot map, or empty when every byte maps.
    std::string_view unmappable;
};

// In the first row each character is one byte: 10 bytes give 10 UTF-16 units and 14 bytes of
// UTF-8. In the second, two characters take two bytes each, so 10 bytes give 8 units and again 14
// bytes of UTF-8. Its unmappable text ends in 0x82, a lead byte with no second byte after it.
constexpr CodePageTexts kTexts[] = {
    {1252, "C.UTF-8", "Gr\xFC\xDF \x80 ai0", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC ai0", L"Gr\u00fc\u00df \u20ac ai0",
     "\xFC", "\xC3\xBC", ""},
    {932, "ja_JP.UTF-8", "\x93\xFA\x96\x7B ai0 \xB1", "\xE6\x97\xA5\xE6\x9C\xAC ai0 \xEF\xBD\xB1",
     L"\u65e5\u672c ai0 \uff71", "\x93\xFA", "\xE6\x97\xA5", "ai\x82"},
};

std::string repeat(std::string_view chunk, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i) text += chunk;
    return text;
}

class SystemCodePage : public testing::Test {
protected:
    void SetUp() override
    {
        const char* locale = std::getenv("LC_ALL");
        // Has to precede the loop, which builds a string_view from this pointer; that is undefined
        // for null.
        ASSERT_NE(locale, nullptr) << "the test runs under a chosen LC_ALL";
        for (const CodePageTexts& candidate : kTexts) {
            if (std::string_view(locale) == candidate.locale) texts = &candidate;
        }
        // A fatal failure in SetUp skips the test body, so the tests may use texts without a null
        // check.
        ASSERT_NE(texts, nullptr) << "no texts for LC_ALL=" << locale;
        // A matching locale name is not enough: the expected bytes hold only if the process really
        // runs in the row's code page.
        ASSERT_EQ(GetACP(), texts->codePage) << "LC_ALL=" << locale;
    }

    const CodePageTexts* texts = nullptr;
    PlatformStatus status;
};

TEST_F(SystemCodePage, MultiByteAndUtf8ConvertBothWays)
{
    // The old content shows that the converter replaces its output instead of appending to it.
    std::string utf8 = "old";
    zustrand::multiByteToUtf8(texts->multiByte.data(), texts->multiByte.size(), utf8, status);
    EXPECT_EQ(utf8, texts->utf8);
    std::string multiByte = "old";
    zustrand::utf8ToMultiByte(texts->utf8.data(), texts->utf8.size(), multiByte, status);
    EXPECT_EQ(multiByte, texts->multiByte);
    EXPECT_EQ(status.code, 0);
}

TEST_F(SystemCodePage, MultiByteAndWideConvertBothWays)
{
    std::wstring wide;
    zustrand::multiByteToWide(texts->multiByte.data(), texts->multiByte.size(), wide, status);
    EXPECT_EQ(wide, texts->wide);
    std::string multiByte;
    zustrand::wideToMultiByte(texts->wide.data(), texts->wide.size(), multiByte, status);
    EXPECT_EQ(multiByte, texts->multiByte);
    EXPECT_EQ(status.code, 0);
}

TEST_F(SystemCodePage, BufferConvertersTakeTheSystemCodePageAsIndexZero)
{
    wchar_t wide[32] = {};
    const uint64_t units = zustrand::multiByteToWideBufferByIndex(texts->multiByte.data(), texts->multiByte.size(),
                                                                  wide, 32, 0, status, 1);
    // The returned count serves as the length, so it must leave out any terminator: 10 units for
    // the first row, 8 for the second.
    EXPECT_EQ(std::wstring_view(wide, units), texts->wide);
    char bytes[32] = {};
    const uint64_t count =
        zustrand::wideToMultiByteBufferByIndex(texts->wide.data(), texts->wide.size(), bytes, 32, 0, status, 1);
    EXPECT_EQ(std::string_view(bytes, count), texts->multiByte);
    EXPECT_EQ(status.code, 0);
}

TEST_F(SystemCodePage, AnEmptyTextGivesAnEmptyResult)
{
    std::string out = "old";
    zustrand::multiByteToUtf8("", 0, out, status);
    EXPECT_TRUE(out.empty());
    // Filled again, since the first call left it empty and the next check would otherwise pass
    // even if the second call did nothing.
    out = "old";
    zustrand::utf8ToMultiByte(nullptr, 0, out, status);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.file[0], '\0');
}

TEST_F(SystemCodePage, AnEarlierErrorLeavesTheResultAlone)
{
    status.fail(kEarlierError);
    std::string out = "untouched";
    zustrand::multiByteToUtf8(texts->multiByte.data(), texts->multiByte.size(), out, status);
    // Even an empty text, which otherwise clears the output, must not touch it while the status
    // holds an error.
    zustrand::multiByteToUtf8("", 0, out, status);
    zustrand::utf8ToMultiByte(texts->utf8.data(), texts->utf8.size(), out, status);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(status.code, kEarlierError.code);
}

TEST_F(SystemCodePage, TextsUpTo2048UnitsTakeNoHeapBlock)
{
    // One size at the limit and one just above it: the first must take no heap block, the second
    // exactly one for its UTF-16 stage. The unit texts are one UTF-16 unit per repeat, so the
    // repeat count is the unit count.
    for (const size_t units : {zustrand::kStackConversionUnits, zustrand::kStackConversionUnits + 1}) {
        const std::string multiByte = repeat(texts->unitMultiByte, units);
        const std::string utf8 = repeat(texts->unitUtf8, units);
        const size_t heapBlocks = units > zustrand::kStackConversionUnits ? 1 : 0;
        // Results sized beforehand, so that only the UTF-16 stage could take memory.
        std::string out;
        out.reserve(utf8.size() + multiByte.size());

        const size_t before = zttest::allocationCount();
        zustrand::multiByteToUtf8(multiByte.data(), multiByte.size(), out, status);
        EXPECT_EQ(zttest::allocationCount() - before, heapBlocks) << units << " units";
        EXPECT_EQ(out, utf8) << units << " units";

        // Read anew, so that blocks taken by the checks above are not charged to the conversion
        // back.
        const size_t beforeBack = zttest::allocationCount();
        zustrand::utf8ToMultiByte(utf8.data(), utf8.size(), out, status);
        EXPECT_EQ(zttest::allocationCount() - beforeBack, heapBlocks) << units << " units";
        EXPECT_EQ(out, multiByte) << units << " units";
    }
    EXPECT_EQ(status.code, 0);
}

TEST_F(SystemCodePage, MbsToUtf8WithIndexZeroUsesTheSystemCodePage)
{
    zuerr::Status result;
    zuhtl::String text;
    // mbsToUtf8 gets no length, so it needs the NUL that std::string guarantees and a string_view
    // does not.
    const std::string source(texts->multiByte);
    zusstutf8::mbsToUtf8(source.c_str(), 0, {&text, &result}, result);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(text.view(), texts->utf8);
}

TEST_F(SystemCodePage, OnlyMbsToUtf8RefusesWhatTheCodePageCannotMap)
{
    // The row decides which half runs. Here the loop counter is an int because it must reach 0x100
    // to end; a byte would wrap from 0xFF to 0.
    if (texts->unmappable.empty()) {
        // Every single byte maps, and both converters agree on it.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char text[] = {static_cast<char>(byte), '\0'};
            std::string replacing;
            zustrand::multiByteToUtf8(text, 1, replacing, status);
            // Fresh for each byte, so that one refusal cannot carry over to the next byte. The
            // shared status is checked once after the loop instead.
            zuerr::Status result;
            zuhtl::String strict;
            zusstutf8::mbsToUtf8(text, 0, {&strict, &result}, result);
            EXPECT_EQ(result.code, 0) << byte;
            EXPECT_EQ(strict.view(), replacing) << byte;
        }
        EXPECT_EQ(status.code, 0);
        return;
    }
    const std::string text(texts->unmappable);
    std::string replacing;
    zustrand::multiByteToUtf8(text.data(), text.size(), replacing, status);
    EXPECT_EQ(status.code, 0);
    // More than two bytes means that the lone lead byte left something behind "ai" instead of
    // being dropped.
    EXPECT_GT(replacing.size(), 2u);
    EXPECT_EQ(replacing.rfind("ai", 0), 0u);

    zuerr::Status result;
    zuhtl::String strict;
    zusstutf8::mbsToUtf8(text.c_str(), 0, {&strict, &result}, result);
    EXPECT_EQ(result.code, -52027);
    EXPECT_TRUE(strict.empty());
}

} // namespace
