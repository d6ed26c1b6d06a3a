#include "zuadeutils/nOTConvert.h"

#include "zuadeutils/internal/nOTInternalUtils.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/errors.h"
#include "zustrand/mva/nString.h"

#include <cstdint>
#include <cstring>

namespace zuadeutils {
namespace {

// The empty text is written like any other: a host that refuses it is reported.
void setEmptyOtString(OtString* handlePointer, zuerr::PlatformStatus& record)
{
    if (setOtString(handlePointer, nullptr, 0) != kHostNoError) record.fail(zuerr::kErrorHandleNotSized);
}

} // namespace

void copyOtStringToUtf8(OtString handle, std::string& text, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    const size_t length = otStringReadLength(handle);
    if (length == 0) {
        text.clear();
        return;
    }
    zustrand::multiByteToUtf8(otStringText(handle), length, text, record);
}

void copyOtStringToUtf8WithStatus(OtString handle, std::string& text, zuerr::Status& status)
{
    zuerr::PlatformStatusAdapter adapter(status);
    copyOtStringToUtf8(handle, text, adapter);
}

void copyOtStringToStdString(OtString handle, std::string& text, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    text.assign(otStringText(handle) == nullptr ? "" : otStringText(handle), otStringReadLength(handle));
}

void copyWideToOtString(const std::wstring& wide, OtString* handlePointer, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    if (wide.empty()) {
        setEmptyOtString(handlePointer, record);
        return;
    }
    std::string bytes;
    zustrand::wideToMultiByte(wide.data(), wide.size(), bytes, record);
    if (!fitsOtString(bytes.size(), record) || record.isError()) return;
    if (resizeOtString(handlePointer, bytes.size()) != kHostNoError) {
        record.fail(zuerr::kErrorHandleNotSized);
        return;
    }
    // Up to the first NUL of the result; the rest of the block is zero. Host texts are counted,
    // not terminated.
    char* target = otStringText(*handlePointer);
    const size_t copied = strnlen(bytes.data(), bytes.size());
    std::memcpy(target, bytes.data(), copied); // NOLINT(bugprone-not-null-terminated-result)
    std::memset(target + copied, 0, bytes.size() - copied);
}

void copyStdStringToOtString(const std::string& text, OtString* handlePointer, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    if (text.empty()) {
        setEmptyOtString(handlePointer, record);
        return;
    }
    if (!fitsOtString(text.size(), record)) return;
    if (resizeOtString(handlePointer, text.size()) != kHostNoError) {
        record.fail(zuerr::kErrorHandleNotSized);
        return;
    }
    const size_t length = text.back() == '\0' ? text.size() - 1 : text.size();
    if (setOtString(handlePointer, text.data(), length) != kHostNoError) record.fail(zuerr::kErrorHandleNotSized);
}

void copyWideToOtString(const std::wstring& wide, OtString handle, zuerr::PlatformStatus& record)
{
    if (handle != nullptr) copyWideToOtString(wide, &handle, record);
}

void copyStdStringToOtString(const std::string& text, OtString handle, zuerr::PlatformStatus& record)
{
    if (handle != nullptr) copyStdStringToOtString(text, &handle, record);
}

void copyUtf8ToOtString(const char* bytes, uint64_t length, OtString* handlePointer, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    if (length == 0) {
        setEmptyOtString(handlePointer, record);
        return;
    }
    const uint64_t units =
        zustrand::multiByteToWideBuffer(bytes, length, nullptr, 0, zustrand::kCodePageUtf8, record, 0);
    if (record.isError()) return;
    zustrand::WideScratch scratch;
    wchar_t* wide = scratch.take(units, record);
    if (wide == nullptr) return;
    zustrand::multiByteToWideBuffer(bytes, length, wide, units, zustrand::kCodePageUtf8, record, 0);
    if (record.isError()) return;
    const uint64_t ansiLength =
        zustrand::wideToMultiByteBuffer(wide, units, nullptr, 0, zustrand::kSystemCodePage, record, 0);
    if (record.isError() || !fitsOtString(ansiLength, record)) return;
    if (resizeOtString(handlePointer, ansiLength) != kHostNoError) {
        record.fail(zuerr::kErrorHandleNotSized);
        return;
    }
    zustrand::wideToMultiByteBuffer(wide, units, otStringText(*handlePointer), ansiLength, zustrand::kSystemCodePage,
                                    record, 0);
}

void copyCStringToOtString(const char* text, OtString* handlePointer, zuerr::PlatformStatus& record)
{
    copyUtf8ToOtString(text, std::strlen(text), handlePointer, record);
}

} // namespace zuadeutils
