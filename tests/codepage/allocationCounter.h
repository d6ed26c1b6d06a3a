#pragma once
// Counts the allocations of the whole test program, so that a test can see whether a call
// took memory from the heap.

#include <cstddef>

namespace zttest {

size_t allocationCount();

} // namespace zttest
