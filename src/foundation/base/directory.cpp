#include "foundation/base/directory.h"

#include "foundation/base/fileAccess.h"

#include <cerrno>
#include <cstring>

namespace foundation {
namespace {

constexpr char kPatternSuffix[] = "\\*";
constexpr std::size_t kPatternLength = sizeof kPatternSuffix - 1;
// Room an entry's path needs beyond the directory's path and the name.
constexpr std::size_t kEntryPathReserve = 3;

constexpr DWORD kAttributeDirectory = FILE_ATTRIBUTE_DIRECTORY;
constexpr DWORD kAttributeNormal = FILE_ATTRIBUTE_NORMAL;
// Device, directory, encrypted, integrity stream, no scrub data, offline, temporary.
constexpr DWORD kNotRegularMask = 0x2D150;
constexpr DWORD kNoMoreFiles = ERROR_NO_MORE_FILES;

int fail(int error)
{
    errno = error;
    return -1;
}

int failAndClose(DirectoryRecord* dir, int error)
{
    dirClose(dir);
    return fail(error);
}

const char* extensionOf(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot != nullptr ? dot + 1 : name + std::strlen(name);
}

} // namespace

int dirOpen(DirectoryRecord* dir, const char* path)
{
    if (dir == nullptr || path == nullptr || *path == '\0') return fail(EINVAL);
    const std::size_t length = std::strlen(path);
    if (length + kPatternLength >= kDirPathSize) return fail(ENAMETOOLONG);
    dir->search = INVALID_HANDLE_VALUE;
    dirClose(dir);

    std::memcpy(dir->path, path, length);
    std::memcpy(dir->path + length, kPatternSuffix, kPatternLength + 1);
    {
        const AllocatedText<wchar_t> pattern(utf8ToWideAlloc(dir->path));
        dir->path[length] = '\0';
        if (pattern.get() == nullptr) return failAndClose(dir, ENOMEM);
        dir->search = FindFirstFileW(pattern.get(), &dir->findData);
    }
    if (dir->search == INVALID_HANDLE_VALUE) return failAndClose(dir, ENOENT);
    dir->hasNext = 1;
    return 0;
}

int dirNext(DirectoryRecord* dir)
{
    if (dir == nullptr) return fail(EINVAL);
    if (dir->hasNext == 0) return fail(ENOENT);
    if (FindNextFileW(dir->search, &dir->findData)) return 0;
    dir->hasNext = 0;
    const DWORD error = GetLastError();
    if (error == 0 || error == kNoMoreFiles) return 0;
    return failAndClose(dir, EIO);
}

int dirReadEntry(const DirectoryRecord* dir, DirectoryEntry* entry)
{
    if (dir == nullptr || entry == nullptr) return fail(EINVAL);
    if (dir->search == INVALID_HANDLE_VALUE) return fail(ENOENT);
    const AllocatedText<char> name(wideToUtf8Alloc(dir->findData.cFileName));
    if (name.get() == nullptr) return fail(ENOMEM);
    const std::size_t pathLength = std::strlen(dir->path);
    const std::size_t nameLength = std::strlen(name.get());
    if (pathLength + nameLength + kEntryPathReserve >= kDirPathSize || nameLength >= kDirNameSize) {
        return fail(ENAMETOOLONG);
    }
    std::memcpy(entry->path, dir->path, pathLength);
    entry->path[pathLength] = '\\';
    std::memcpy(entry->path + pathLength + 1, name.get(), nameLength + 1);
    std::memcpy(entry->name, name.get(), nameLength + 1);
    entry->extension = extensionOf(entry->name);
    const DWORD attributes = dir->findData.dwFileAttributes;
    entry->isDirectory = (attributes & kAttributeDirectory) != 0 ? 1 : 0;
    entry->isRegularFile = (attributes & kAttributeNormal) != 0 || (attributes & kNotRegularMask) == 0 ? 1 : 0;
    return 0;
}

void dirClose(DirectoryRecord* dir)
{
    if (dir == nullptr) return;
    std::memset(dir->path, 0, sizeof dir->path);
    dir->hasNext = 0;
    if (dir->search != INVALID_HANDLE_VALUE) FindClose(dir->search);
    dir->search = INVALID_HANDLE_VALUE;
}

} // namespace foundation
