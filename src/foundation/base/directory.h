#pragma once
// Iteration over the entries of a directory named by a UTF-8 path. Failures are reported the C
// way: -1 and errno.
//
//     dirOpen; while (dir.hasNext) { dirReadEntry; ...; dirNext; } dirClose

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace foundation {

inline constexpr std::size_t kDirPathSize = 4096;
inline constexpr std::size_t kDirNameSize = 256;

// Kept by the caller, typically on its stack.
struct DirectoryRecord {
    char path[kDirPathSize]; // as given to dirOpen
    int32_t hasNext;         // non-zero while there is a current entry
    HANDLE search;           // INVALID_HANDLE_VALUE when no search is open
    WIN32_FIND_DATAW findData;
};

struct DirectoryEntry {
    char path[kDirPathSize]; // directory path, a backslash, the name
    char name[kDirNameSize];
    const char* extension; // after the last '.' of the name, or its end
    int32_t isDirectory;
    int32_t isRegularFile;
};

// 0, or -1 with EINVAL, ENAMETOOLONG, ENOMEM or ENOENT; positions on the first entry.
int dirOpen(DirectoryRecord* dir, const char* path);
// 0, also at the end (hasNext becomes 0); -1 with EINVAL, ENOENT (no current entry) or EIO
// (the record is then closed).
int dirNext(DirectoryRecord* dir);
// 0, or -1 with EINVAL, ENOENT, ENOMEM or ENAMETOOLONG.
int dirReadEntry(const DirectoryRecord* dir, DirectoryEntry* entry);
// Safe on a closed record; a null record is ignored.
void dirClose(DirectoryRecord* dir);

} // namespace foundation
