#include "allocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gAllocations{0};

void* countedAllocation(size_t size)
{
    ++gAllocations;
    return std::malloc(size != 0 ? size : 1);
}

void* countedOrThrow(size_t size)
{
    void* block = countedAllocation(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

} // namespace

namespace zttest {

size_t allocationCount()
{
    return gAllocations.load();
}

} // namespace zttest

void* operator new(size_t size)
{
    return countedOrThrow(size);
}
void* operator new[](size_t size)
{
    return countedOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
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
