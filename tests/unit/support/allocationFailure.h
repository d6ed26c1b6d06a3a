#pragma once
// Makes the test program's own heap refuse allocations, so that a test can see what the code
// under test does when memory runs out. Blocks below the size are served as ever, so that small
// allocations elsewhere in the program do not use up the refusals.

#include <cstddef>
#include <cstdint>

namespace testsupport {

// Refuses the next `count` allocations of at least `bytes` bytes (std::bad_alloc, or null for the
// non-throwing forms).
void failAllocationsOfAtLeast(size_t bytes, int32_t count);
int32_t allocationRefusalsLeft();

} // namespace testsupport
