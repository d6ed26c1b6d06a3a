#pragma once
// The allocator of the foundation's strings: it never throws, and a refusal becomes -52000 in the
// status of the call.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zuhtl::err {

// -52000 "zuapalerr_memoryFull" into the status (error pattern; nothing when an error stands).
void reportOutOfMemory(zuerr::Status& status);

// A block of `bytes` bytes (1 when 0) from the non-throwing allocator; null without allocating
// while the status holds an error, null and reportOutOfMemory when refused.
void* allocateBlock(size_t bytes, zuerr::Status& status);
void freeBlock(void* block) noexcept;

template <class T> struct Allocator {
    using value_type = T;

    // Room for n elements.
    static T* allocate(size_t n, zuerr::Status& status)
    {
        if (n > std::numeric_limits<size_t>::max() / sizeof(T)) {
            reportOutOfMemory(status);
            return nullptr;
        }
        return static_cast<T*>(allocateBlock(n * sizeof(T), status));
    }
    static void deallocate(T* block) noexcept { freeBlock(block); }
};

} // namespace zuhtl::err
