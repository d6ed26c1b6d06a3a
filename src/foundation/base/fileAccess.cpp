#include "foundation/base/fileAccess.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <share.h>

namespace foundation {
namespace {

template <class T> T* allocateUnits(int units)
{
    auto* block = static_cast<T*>(std::malloc(static_cast<std::size_t>(units) * sizeof(T)));
    if (block == nullptr) errno = ENOMEM;
    return block;
}
} // namespace

wchar_t* utf8ToWideAlloc(const char* text)
{
    if (text == nullptr) return nullptr;
    const int units = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (units == 0) return nullptr;
    wchar_t* block = allocateUnits<wchar_t>(units);
    if (block == nullptr) return nullptr;
    if (MultiByteToWideChar(CP_UTF8, 0, text, -1, block, units) == 0) {
        std::free(block);
        return nullptr;
    }
    return block;
}

char* wideToUtf8Alloc(const wchar_t* text)
{
    if (text == nullptr) return nullptr;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes == 0) return nullptr;
    char* block = allocateUnits<char>(bytes);
    if (block == nullptr) return nullptr;
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, block, bytes, nullptr, nullptr) == 0) {
        std::free(block);
        return nullptr;
    }
    return block;
}

std::FILE* fileOpenUtf8(const char* path)
{
    const AllocatedText<wchar_t> widePath(utf8ToWideAlloc(path));
    const AllocatedText<wchar_t> wideMode(utf8ToWideAlloc("r"));
    if (widePath.get() == nullptr || wideMode.get() == nullptr) return nullptr;
    return _wfsopen(widePath.get(), wideMode.get(), _SH_DENYNO);
}

} // namespace foundation
