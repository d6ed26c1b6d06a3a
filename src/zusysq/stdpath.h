#pragma once
// Where the library's companions live: the maker's shared directory, read from the registry in
// either view, and the Windows system folder. There is no fallback: a missing value is -52006.

#include "zuerr/Status.h"
#include "zuhtl/String.h"

#include <cstddef>
#include <cstdint>

namespace zusysq {

inline constexpr const wchar_t* kSharedDir64Value = L"ZUSHAREDDIR64";
inline constexpr const wchar_t* kSharedDirValue = L"ZUSHAREDDIR";
// What getSystemFolder leaves in its buffer: the path, its NUL and zero units up to here.
inline constexpr std::size_t kSystemFolderUnits = 260;

// Growable UTF-16 units that receive registry data and folder paths. Growth appends zero units;
// a refused block is -52000 and leaves the buffer as it was.
class WideBuffer {
public:
    WideBuffer() = default;
    ~WideBuffer();
    WideBuffer(const WideBuffer&) = delete;
    WideBuffer& operator=(const WideBuffer&) = delete;

    bool resize(std::size_t length, zuerr::Status& status);
    wchar_t* data() { return data_; }
    const wchar_t* data() const { return data_; }
    std::size_t size() const { return length_; }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
    wchar_t* data_ = nullptr;
};

// The shared directory (UTF-8, trimmed) in place of the appender's text: ZUSHAREDDIR64 in the
// native view, ZUSHAREDDIR in the 32-bit view. After a failure the text is left as it was.
void getSharedDir64(zuhtl::StringAppender appender, zuerr::Status& status);
void getSharedDir(zuhtl::StringAppender appender, zuerr::Status& status);
// The same for any value of the installer key.
void readSharedDirValue(const wchar_t* valueName, uint32_t viewFlag, zuhtl::StringAppender appender,
                        zuerr::Status& status);

// A value of the installer key, of any type, as the system stores it; an odd last byte takes a
// unit of its own. A string keeps its terminating NUL unit.
void readRegistryString(const wchar_t* valueName, uint32_t viewFlag, WideBuffer& buffer, zuerr::Status& status);

// The Windows system folder, its NUL and zero units, kSystemFolderUnits in all.
void getSystemFolder(WideBuffer& buffer, zuerr::Status& status);

// Removes the trailing blanks, NULs and backslashes, then the leading blanks.
void trimPath(zuhtl::String& string);

} // namespace zusysq
