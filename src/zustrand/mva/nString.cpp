/*
 * Converts counted text between code pages and UTF-16 through the two Windows conversion
 * functions. The entry points pick a code page and a direction, and all of them end in
 * convertBuffer, which checks limits, handles termination and maps failures. The string converters
 * call it twice, once with a null destination to measure and once to fill; multi-byte to
 * multi-byte goes through a UTF-16 stage held by WideScratch. A status that already holds an error
 * stops the work before the output is touched.
 */
#include "zustrand/mva/nString.h"

#include "zuerr/errors.h"

#include <windows.h>

#include <exception>
#include <new>
#include <type_traits>

namespace zustrand {
namespace {

using zuerr::PlatformStatus;

// Counts and capacities must fit the int of the Windows conversion functions.
constexpr uint64_t kLargestCount = 0x7FFFFFFF;

// The two Windows conversions behind one shape: flags 0, so invalid sequences are replaced.
struct IntoWide {
    using From = char;
    using To = wchar_t;
    static constexpr const zuerr::ErrorCode& kRefused = zuerr::kErrorConversionToWideFailed;
    static int convert(uint32_t codePage, const char* source, int count, wchar_t* destination, int capacity)
    {
        return MultiByteToWideChar(codePage, 0, source, count, destination, capacity);
    }
};

struct OutOfWide {
    using From = wchar_t;
    using To = char;
    static constexpr const zuerr::ErrorCode& kRefused = zuerr::kErrorConversionFromWideFailed;
    static int convert(uint32_t codePage, const wchar_t* source, int count, char* destination, int capacity)
    {
        // The last two arguments must stay null: Windows refuses a default character or a
        // used-default flag when the code page is UTF-8.
        return WideCharToMultiByte(codePage, 0, source, count, destination, capacity, nullptr, nullptr);
    }
};

// Callers must judge success by the status, not by the result: a failure can return 0, the
// capacity, or the full count when just the terminator did not fit.
template <class Direction>
uint64_t convertBuffer(const typename Direction::From* source, uint64_t sourceCount,
                       typename Direction::To* destination, uint64_t capacity, uint32_t codePage,
                       PlatformStatus& status, int32_t terminate)
{
    using From = typename Direction::From;
    if (status.isError()) return 0;
    // Tested before the casts to int below, which would otherwise turn large counts negative. The
    // capacity is tested even when the call only measures.
    if (sourceCount > kLargestCount || capacity > kLargestCount) {
        status.fail(zuerr::kErrorInvalidParameter);
        return 0;
    }
    // Exactly 1 asks for termination; any other value means a plain counted conversion.
    const bool terminated = terminate == 1;
    if (terminated && source != nullptr) {
        uint64_t length = 0;
        while (length < sourceCount && source[length] != From{}) ++length;
        // The NUL itself is not converted: "ab\0cd" with a count of 5 becomes a count of 2.
        sourceCount = length;
    }
    // Windows treats a source length of 0 as an error, so empty text is answered here as a success
    // with 0 units, plus a lone terminator if one was asked for.
    if (sourceCount == 0) {
        if (destination != nullptr && terminated) {
            if (capacity == 0) {
                status.fail(zuerr::kErrorBufferTooSmall);
            } else {
                destination[0] = {};
            }
        }
        return 0;
    }
    // Windows reads a capacity of 0 as a request to measure, and would return a count as if that
    // much had been written.
    if (destination != nullptr && capacity == 0) {
        status.fail(zuerr::kErrorBufferTooSmall);
        return 0;
    }
    const int count = Direction::convert(codePage, source, static_cast<int>(sourceCount), destination,
                                         destination != nullptr ? static_cast<int>(capacity) : 0);
    // The source is not empty at this point, so a count of 0 can only be a failure. GetLastError
    // has to be read before another system call can change it.
    if (count == 0) {
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
            status.fail(zuerr::kErrorBufferTooSmall);
            return capacity;
        }
        status.fail(Direction::kRefused);
        return 0;
    }
    const auto written = static_cast<uint64_t>(count);
    if (destination != nullptr && terminated) {
        // Five units in a buffer of five leave no room for the NUL. The converted units then stay
        // in the destination unterminated, and the status reports the failure.
        if (written >= capacity) {
            status.fail(zuerr::kErrorBufferTooSmall);
        } else {
            destination[written] = {};
        }
    }
    // When measuring, this count leaves out the terminator, so a caller that wants one must
    // allocate one unit more.
    return written;
}

// Catches both bad_alloc and length_error from the resize and reports either as memory full, which
// keeps exceptions from reaching the callers of the converters.
template <class Out> bool resizeResult(Out& out, uint64_t count, PlatformStatus& status)
{
    try {
        out.resize(count);
        return true;
    } catch (const std::exception&) {
        status.fail(zuerr::kErrorMemoryFull);
        return false;
    }
}

// Lets char16_t text use the wchar_t functions by viewing it through a pointer of the same unit
// size, with constness kept. Text of char passes through unchanged.
template <class Char> auto* asWindowsText(Char* text)
{
    using Wide = std::conditional_t<std::is_const_v<Char>, const wchar_t, wchar_t>;
    if constexpr (sizeof(Char) == sizeof(wchar_t)) {
        return reinterpret_cast<Wide*>(text);
    } else {
        return text;
    }
}

// One conversion: measure, size the result, convert into it.
template <class Direction, class Source, class Out>
void convertDirect(const Source* text, size_t count, uint32_t codePage, Out& out, PlatformStatus& status)
{
    if (status.isError()) return;
    if (count == 0) {
        // Empty input is a success and must still replace whatever out held before.
        out.clear();
        return;
    }
    const auto* source = asWindowsText(text);
    const uint64_t needed = convertBuffer<Direction>(source, count, nullptr, 0, codePage, status, 0);
    // The text must not point into out, because this resize can move or cut the characters that
    // the second pass still has to read.
    if (status.isError() || !resizeResult(out, needed, status)) return;
    convertBuffer<Direction>(source, count, asWindowsText(out.data()), needed, codePage, status, 0);
}

// Multi-byte to multi-byte in two conversions over a UTF-16 stage.
void convertThroughWide(const char* text, size_t count, uint32_t from, uint32_t to, std::string& out,
                        PlatformStatus& status)
{
    if (status.isError()) return;
    if (count == 0) {
        out.clear();
        return;
    }
    const uint64_t units = convertBuffer<IntoWide>(text, count, nullptr, 0, from, status, 0);
    if (status.isError()) return;
    WideScratch scratch;
    // The scratch owns this buffer, so it must outlive both OutOfWide passes below.
    wchar_t* wide = scratch.take(units, status);
    if (wide == nullptr) return;
    convertBuffer<IntoWide>(text, count, wide, units, from, status, 0);
    if (status.isError()) return;
    if (units > kLargestCount) {
        status.fail(zuerr::kErrorInvalidParameter);
        return;
    }
    const uint64_t bytes = convertBuffer<OutOfWide>(wide, units, nullptr, 0, to, status, 0);
    if (status.isError() || !resizeResult(out, bytes, status)) return;
    convertBuffer<OutOfWide>(wide, units, out.data(), bytes, to, status, 0);
}

} // namespace

WideScratch::~WideScratch()
{
    // heap_ is still null when the fixed array was used, and delete[] on null does nothing.
    delete[] heap_;
}

wchar_t* WideScratch::take(uint64_t units, PlatformStatus& status)
{
    if (units <= kStackConversionUnits) return fixed_;
    // A second large request would overwrite heap_ and lose the first block, hence the limit of
    // one call per scratch.
    heap_ = new (std::nothrow) wchar_t[units];
    if (heap_ == nullptr) status.fail(zuerr::kErrorMemoryFull);
    return heap_;
}

uint32_t codePageForEncodingIndex(int32_t encodingIndex)
{
    switch (encodingIndex) {
    case 0:
        // Windows takes code page 0 as the current ANSI code page, so results for index 0 depend
        // on the machine's settings.
        return kSystemCodePage;
    case 1:
    case 2:
    case 3:
        return kCodePageWestern;
    case 4:
        return kCodePageJapanese;
    case 5:
        return kCodePageKorean;
    case 6:
        return kCodePageSimplifiedChinese;
    default:
        // An unknown index is not reported here. It shows up as a refused conversion in
        // convertBuffer, so with empty text it goes unnoticed.
        return kCodePageNone;
    }
}

uint64_t multiByteToWideBuffer(const char* source, uint64_t sourceCount, wchar_t* destination,
                               uint64_t destinationCapacity, uint32_t codePage, PlatformStatus& status,
                               int32_t terminate)
{
    return convertBuffer<IntoWide>(source, sourceCount, destination, destinationCapacity, codePage, status, terminate);
}

uint64_t wideToMultiByteBuffer(const wchar_t* source, uint64_t sourceCount, char* destination,
                               uint64_t destinationCapacity, uint32_t codePage, PlatformStatus& status,
                               int32_t terminate)
{
    return convertBuffer<OutOfWide>(source, sourceCount, destination, destinationCapacity, codePage, status, terminate);
}

uint64_t multiByteToWideBufferByIndex(const char* source, uint64_t sourceCount, wchar_t* destination,
                                      uint64_t destinationCapacity, int32_t encodingIndex, PlatformStatus& status,
                                      int32_t terminate)
{
    return multiByteToWideBuffer(source, sourceCount, destination, destinationCapacity,
                                 codePageForEncodingIndex(encodingIndex), status, terminate);
}

uint64_t wideToMultiByteBufferByIndex(const wchar_t* source, uint64_t sourceCount, char* destination,
                                      uint64_t destinationCapacity, int32_t encodingIndex, PlatformStatus& status,
                                      int32_t terminate)
{
    return wideToMultiByteBuffer(source, sourceCount, destination, destinationCapacity,
                                 codePageForEncodingIndex(encodingIndex), status, terminate);
}

void multiByteToUtf8(const char* text, size_t byteCount, std::string& out, PlatformStatus& status)
{
    convertThroughWide(text, byteCount, kSystemCodePage, kCodePageUtf8, out, status);
}

void utf8ToMultiByte(const char* text, size_t byteCount, std::string& out, PlatformStatus& status)
{
    convertThroughWide(text, byteCount, kCodePageUtf8, kSystemCodePage, out, status);
}

void multiByteToWide(const char* text, size_t byteCount, std::wstring& out, PlatformStatus& status)
{
    convertDirect<IntoWide>(text, byteCount, kSystemCodePage, out, status);
}

void wideToMultiByte(const wchar_t* text, size_t unitCount, std::string& out, PlatformStatus& status)
{
    convertDirect<OutOfWide>(text, unitCount, kSystemCodePage, out, status);
}

void utf8ToWide(const char* text, size_t byteCount, std::wstring& out, PlatformStatus& status)
{
    convertDirect<IntoWide>(text, byteCount, kCodePageUtf8, out, status);
}

void wideToUtf8(const wchar_t* text, size_t unitCount, std::string& out, PlatformStatus& status)
{
    convertDirect<OutOfWide>(text, unitCount, kCodePageUtf8, out, status);
}

void utf8ToWide(std::string_view text, std::u16string& out, PlatformStatus& status)
{
    convertDirect<IntoWide>(text.data(), text.size(), kCodePageUtf8, out, status);
}

void wideToUtf8(std::u16string_view text, std::string& out, PlatformStatus& status)
{
    convertDirect<OutOfWide>(text.data(), text.size(), kCodePageUtf8, out, status);
}

void wideToUtf8WithStatus(std::u16string_view text, std::string& out, zuerr::Status& status)
{
    // Returning here leaves out as it was, whereas empty text with a good status clears it.
    if (status.isError()) return;
    zuerr::PlatformStatusAdapter adapter(status);
    wideToUtf8(text, out, adapter);
}

void wideToUtf8WithStatus(std::wstring_view text, std::string& out, zuerr::Status& status)
{
    if (status.isError()) return;
    zuerr::PlatformStatusAdapter adapter(status);
    // Passes pointer and count because the string_view overload of wideToUtf8 takes char16_t
    // units, not wchar_t.
    wideToUtf8(text.data(), text.size(), out, adapter);
}

} // namespace zustrand
