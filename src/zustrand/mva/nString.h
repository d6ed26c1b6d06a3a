#pragma once
// Conversions between the host's ANSI code page (multi-byte), UTF-8 and UTF-16 ("wide": the
// 16-bit wchar_t of Windows). They report into a PlatformStatus, never throw, and do nothing
// while the status holds an error.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zustrand {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide text is UTF-16");

inline constexpr uint32_t kSystemCodePage = 0;
inline constexpr uint32_t kCodePageWestern = 1252;
inline constexpr uint32_t kCodePageJapanese = 932;
inline constexpr uint32_t kCodePageKorean = 949;
inline constexpr uint32_t kCodePageSimplifiedChinese = 936;
inline constexpr uint32_t kCodePageUtf8 = 65001;
// No conversion accepts it.
inline constexpr uint32_t kCodePageNone = 65535;

// Encoding index 0 (system), 1 to 3 (1252), 4 (932), 5 (949), 6 (936); anything else kCodePageNone.
uint32_t codePageForEncodingIndex(int32_t encodingIndex);

// Texts up to this many UTF-16 units go through multiByteToUtf8 and utf8ToMultiByte without a
// heap block.
inline constexpr size_t kStackConversionUnits = 2048;

// The UTF-16 stage of a two-step conversion: on the stack up to kStackConversionUnits, else one
// heap block (-52000 when it cannot be had).
class WideScratch {
public:
    WideScratch() = default;
    WideScratch(const WideScratch&) = delete;
    WideScratch& operator=(const WideScratch&) = delete;
    ~WideScratch();

    // Room for `units`, or null; one call per scratch.
    wchar_t* take(uint64_t units, zuerr::PlatformStatus& status);

private:
    wchar_t fixed_[kStackConversionUnits];
    wchar_t* heap_ = nullptr;
};

// Buffer converters: the number of units (bytes) written, or needed when the destination is
// null. With terminate 1 the source ends at its first NUL and a NUL follows the result.
// -52005 for counts of 2^31 or more, -52019 for a destination that is too small.
uint64_t multiByteToWideBuffer(const char* source, uint64_t sourceCount, wchar_t* destination,
                               uint64_t destinationCapacity, uint32_t codePage, zuerr::PlatformStatus& status,
                               int32_t terminate);
uint64_t wideToMultiByteBuffer(const wchar_t* source, uint64_t sourceCount, char* destination,
                               uint64_t destinationCapacity, uint32_t codePage, zuerr::PlatformStatus& status,
                               int32_t terminate);
uint64_t multiByteToWideBufferByIndex(const char* source, uint64_t sourceCount, wchar_t* destination,
                                      uint64_t destinationCapacity, int32_t encodingIndex,
                                      zuerr::PlatformStatus& status, int32_t terminate);
uint64_t wideToMultiByteBufferByIndex(const wchar_t* source, uint64_t sourceCount, char* destination,
                                      uint64_t destinationCapacity, int32_t encodingIndex,
                                      zuerr::PlatformStatus& status, int32_t terminate);

// Standard-string converters over counted texts (no terminator needed). "Multi-byte" is the
// system code page. Invalid sequences are replaced, not refused.
void multiByteToUtf8(const char* text, size_t byteCount, std::string& out, zuerr::PlatformStatus& status);
void utf8ToMultiByte(const char* text, size_t byteCount, std::string& out, zuerr::PlatformStatus& status);
void multiByteToWide(const char* text, size_t byteCount, std::wstring& out, zuerr::PlatformStatus& status);
void wideToMultiByte(const wchar_t* text, size_t unitCount, std::string& out, zuerr::PlatformStatus& status);
void utf8ToWide(const char* text, size_t byteCount, std::wstring& out, zuerr::PlatformStatus& status);
void wideToUtf8(const wchar_t* text, size_t unitCount, std::string& out, zuerr::PlatformStatus& status);

// The same for the char16_t strings of the text-only code.
void utf8ToWide(std::string_view text, std::u16string& out, zuerr::PlatformStatus& status);
void wideToUtf8(std::u16string_view text, std::string& out, zuerr::PlatformStatus& status);

// wideToUtf8 for a caller that holds a zuerr::Status: nothing when it holds an error, else a
// failure is merged into it.
void wideToUtf8WithStatus(std::u16string_view text, std::string& out, zuerr::Status& status);
void wideToUtf8WithStatus(std::wstring_view text, std::string& out, zuerr::Status& status);

} // namespace zustrand
