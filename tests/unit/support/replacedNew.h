#pragma once
// The global allocation functions of a test program, replaced once (replacedNew.cpp) in terms of
// one function that each program that links them defines for itself.

#include <cstddef>

namespace testsupport {

// A block of at least `size` bytes, or null; freed with std::free.
void* allocateForNew(std::size_t size) noexcept;

} // namespace testsupport
