/*
 * Appends multi-byte text to a UTF-8 appender. Pure ASCII goes straight through; other text is
 * measured, converted to UTF-16 in a temporary heap buffer and handed on to utf16ToUtf8. A refused
 * conversion or a failed allocation comes back as a code that the entry point puts into the
 * status, and in those cases nothing has been appended.
 */
#include "zusstutf8/mbsToUtf8.h"

#include "zuerr/errors.h"
#include "zustrand/mva/nString.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace zusstutf8 {
namespace {

// This library's reports carry "err" in place of a symbolic constant.
constexpr const char* kErrorConstant = "err";
constexpr uint32_t kCodePageGb18030 = 54936;
constexpr unsigned char kLastAscii = 0x7F;

bool isPlainAscii(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > kLastAscii) return false;
    }
    return true;
}

DWORD conversionFlags(int32_t encodingIndex)
{
    // GB18030 takes no MB_PRECOMPOSED.
    if (encodingIndex == 0 && GetACP() == kCodePageGb18030) return MB_ERR_INVALID_CHARS;
    return MB_PRECOMPOSED | MB_ERR_INVALID_CHARS;
}

// 0, or the code of the failure.
int32_t appendConverted(std::string_view text, int32_t encodingIndex, zuhtl::StringAppender appender)
{
    const uint32_t codePage = zustrand::codePageForEncodingIndex(encodingIndex);
    const DWORD flags = conversionFlags(encodingIndex);
    const int length = static_cast<int>(text.size());
    // The null destination makes this call a measurement. MB_ERR_INVALID_CHARS turns a malformed
    // sequence into a result of 0, so bad text is refused before any buffer exists.
    const int units = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (units <= 0) return zuerr::kErrorInvalidEncoding.code;
    auto* wide = new (std::nothrow) wchar_t[units];
    if (wide == nullptr) return zuerr::kErrorMemoryFull.code;
    MultiByteToWideChar(codePage, flags, text.data(), length, wide, units);
    utf16ToUtf8(wide, wide + units, appender);
    delete[] wide;
    return 0;
}

} // namespace

void mbsToUtf8(const char* text, int32_t encodingIndex, zuhtl::StringAppender appender, zuerr::Status& status)
{
    if (status.isError() || text == nullptr || *text == '\0') return;
    const std::string_view source(text);
    // The code page is not looked up on this path, so an unknown encoding index goes unreported
    // for ASCII text.
    if (isPlainAscii(source)) {
        appender.append(source);
        return;
    }
    const int32_t result = appendConverted(source, encodingIndex, appender);
    if (result != 0) status.fail({result, kErrorConstant});
}

} // namespace zusstutf8
