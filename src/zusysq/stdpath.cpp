#include "zusysq/stdpath.h"

#include "zuhtl/err/Allocator.h"
#include "zusstutf8/utf.h"
#include "zusysq/windowsRegistry.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace zusysq {
namespace {

constexpr DWORD kFirstQueryBytes = 512;
constexpr std::size_t kMinimumBufferUnits = 8;
constexpr std::size_t kSharedDirReserve = 256;
constexpr int kSystemFolderId = CSIDL_SYSTEM;

// Units that hold a byte count; an odd last byte gets a unit of its own, so that the system
// never writes past the buffer.
std::size_t unitsFor(DWORD bytes)
{
    return (static_cast<std::size_t>(bytes) + 1) / sizeof(wchar_t);
}

} // namespace

WideBuffer::~WideBuffer()
{
    zuhtl::err::Allocator<wchar_t>::deallocate(data_);
}

bool WideBuffer::resize(std::size_t length, zuerr::Status& status)
{
    if (length <= length_) {
        length_ = length;
        return true;
    }
    if (length > capacity_) {
        const std::size_t capacity = std::max({capacity_ + capacity_ / 2, kMinimumBufferUnits, length});
        wchar_t* block = zuhtl::err::Allocator<wchar_t>::allocate(capacity, status);
        if (block == nullptr) return false;
        if (length_ != 0) std::memcpy(block, data_, length_ * sizeof(wchar_t));
        zuhtl::err::Allocator<wchar_t>::deallocate(data_);
        data_ = block;
        capacity_ = capacity;
    }
    std::fill(data_ + length_, data_ + length, L'\0');
    length_ = length;
    return true;
}

void readRegistryString(const wchar_t* valueName, uint32_t viewFlag, WideBuffer& buffer, zuerr::Status& status)
{
    if (status.isError()) return;
    RegistryKeyGuard key;
    openInstallerKey(key, viewFlag, status);
    if (!key.opened()) return;
    DWORD size = kFirstQueryBytes;
    LSTATUS result = ERROR_MORE_DATA;
    while (result == ERROR_MORE_DATA) {
        if (!buffer.resize(unitsFor(size), status)) return;
        result =
            RegQueryValueExW(key.key(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size);
    }
    if (result != ERROR_SUCCESS) {
        reportWin32NotFound(status, static_cast<uint32_t>(result), "RegQueryValue failed");
        return;
    }
    buffer.resize(unitsFor(size), status);
    // The unit of an odd last byte may hold a stale byte from an earlier, refused query.
    if (size % sizeof(wchar_t) != 0) reinterpret_cast<BYTE*>(buffer.data())[size] = 0;
}

void readSharedDirValue(const wchar_t* valueName, uint32_t viewFlag, zuhtl::StringAppender appender,
                        zuerr::Status& status)
{
    WideBuffer buffer;
    readRegistryString(valueName, viewFlag, buffer, status);
    if (status.isError()) return;
    appender.string->clear();
    if (!appender.string->reserve(kSharedDirReserve, status)) return;
    zusstutf8::utf16ToUtf8(buffer.data(), buffer.data() + buffer.size(), appender);
    trimPath(*appender.string);
}

void getSharedDir64(zuhtl::StringAppender appender, zuerr::Status& status)
{
    readSharedDirValue(kSharedDir64Value, kNativeView, appender, status);
}

void getSharedDir(zuhtl::StringAppender appender, zuerr::Status& status)
{
    readSharedDirValue(kSharedDirValue, kView32, appender, status);
}

void getSystemFolder(WideBuffer& buffer, zuerr::Status& status)
{
    if (status.isError() || !buffer.resize(kSystemFolderUnits, status)) return;
    const HRESULT result = SHGetFolderPathW(nullptr, kSystemFolderId, nullptr, SHGFP_TYPE_CURRENT, buffer.data());
    if (result != S_OK) reportHresultNotFound(status, static_cast<int32_t>(result), "SHGetFolderPathW failed");
}

void trimPath(zuhtl::String& string)
{
    const char* text = string.c_str();
    std::size_t end = string.size();
    while (end > 0 && !zuhtl::isPathKeepChar(text[end - 1])) --end;
    string.eraseRange(end, string.size());
    std::size_t begin = 0;
    while (begin < string.size() && !zuhtl::isNotSpaceChar(text[begin])) ++begin;
    string.eraseRange(0, begin);
}

} // namespace zusysq
