// The test program's replacement of the global allocation functions: the system heap, with the
// refusals that support/allocationFailure.h arms.

#include "allocationFailure.h"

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

void* allocate(size_t size) noexcept
{
    if (refuse(size)) return nullptr;
    return std::malloc(size != 0 ? size : 1);
}

void* allocateOrThrow(size_t size)
{
    void* block = allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

} // namespace

namespace testsupport {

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

void* operator new(size_t size)
{
    return allocateOrThrow(size);
}
void* operator new[](size_t size)
{
    return allocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
