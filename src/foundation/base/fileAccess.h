#pragma once
// Files named by UTF-8 paths. Failures are reported the C way: a null result and errno.

#include <cstdio>
#include <cstdlib>

namespace foundation {

// Converts a NUL-terminated text (UTF-8 to UTF-16, or back) into a new block, its NUL included,
// that the caller frees with std::free. Null when the system refuses the text, or when the block
// cannot be had (errno ENOMEM).
wchar_t* utf8ToWideAlloc(const char* text);
char* wideToUtf8Alloc(const wchar_t* text);

// Owns a converted block and frees it at the end of its scope.
template <class T> class AllocatedText {
public:
    explicit AllocatedText(T* block) : block_(block) {}
    ~AllocatedText() { std::free(block_); }
    AllocatedText(const AllocatedText&) = delete;
    AllocatedText& operator=(const AllocatedText&) = delete;

    T* get() const { return block_; }

private:
    T* block_;
};

// Opens the file for reading as text ("r"), letting others read and write it meanwhile.
std::FILE* fileOpenUtf8(const char* path);

} // namespace foundation
