/*
 * Counts each request in one atomic, so threads may allocate at once, and serves it with malloc.
 */
#include "allocationCounter.h"
#include "replacedNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gAllocations{0};

} // namespace

namespace testsupport {

void* allocateForNew(size_t size) noexcept
{
    ++gAllocations;
    // malloc(0) may return null, which would look like exhausted memory.
    return std::malloc(size != 0 ? size : 1);
}

} // namespace testsupport

namespace zttest {

size_t allocationCount()
{
    return gAllocations.load();
}

} // namespace zttest
