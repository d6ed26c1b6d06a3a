// The allocations of the test program: the system heap, with the refusals that
// support/allocationFailure.h arms.

#include "allocationFailure.h"
#include "replacedNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gSmallestRefused{0};
std::atomic<int32_t> gRefusals{0};

bool refuse(size_t size)
{
    if (size < gSmallestRefused.load()) return false;
    int32_t left = gRefusals.load();
    while (left > 0) {
        if (gRefusals.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

} // namespace

namespace testsupport {

void* allocateForNew(size_t size) noexcept
{
    if (refuse(size)) return nullptr;
    return std::malloc(size != 0 ? size : 1);
}

void failAllocationsOfAtLeast(size_t bytes, int32_t count)
{
    gSmallestRefused = bytes;
    gRefusals = count;
}

int32_t allocationRefusalsLeft()
{
    return gRefusals.load();
}

} // namespace testsupport
