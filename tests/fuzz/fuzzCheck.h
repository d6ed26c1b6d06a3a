#pragma once
// The fuzzers' assertion, and their input as text. A property that fails ends the run as a
// crash, so that the fuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <source_location>
#include <string_view>

namespace fuzzing {

inline void check(bool holds, const char* property, std::source_location where = std::source_location::current())
{
    if (holds) return;
    std::fprintf(stderr, "%s:%u: property failed: %s\n", where.file_name(), where.line(), property);
    std::abort();
}

// The fuzzer's bytes, NUL-terminated, in a block of exactly that size, so that the address
// sanitizer sees any read past the NUL.
class Text {
public:
    Text(const uint8_t* data, std::size_t size) : bytes_(new char[size + 1]), size_(size)
    {
        if (size != 0) std::memcpy(bytes_.get(), data, size);
        bytes_[size] = '\0';
    }

    const char* data() const { return bytes_.get(); }
    const char* end() const { return bytes_.get() + size_; }
    std::size_t size() const { return size_; }
    // All of the bytes, NULs included.
    std::string_view bytes() const { return {bytes_.get(), size_}; }
    // Up to the first NUL, as readers of NUL-terminated text see it.
    std::string_view untilNul() const { return bytes_.get(); }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

} // namespace fuzzing
