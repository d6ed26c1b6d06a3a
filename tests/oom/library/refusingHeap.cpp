// The heap of the library's test copy. The copy is linked from the library's own objects with
// malloc, calloc, realloc and free wrapped, and with operator new replaced in terms of malloc, so
// that each allocation of its code, the run-time's included, passes here and can be refused.

#include "refusingHeap.h"
#include "replacedNew.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);
}

namespace {

std::atomic<uint64_t> gAllocations{0};
std::atomic<uint64_t> gRefused{0}; // the number of the allocation to refuse; 0 for none
std::atomic<int64_t> gLiveBlocks{0};

// Counts the allocation; true when it is the one to refuse.
bool refuse()
{
    uint64_t number = ++gAllocations;
    return gRefused.compare_exchange_strong(number, 0);
}

void* counted(void* block)
{
    if (block != nullptr) ++gLiveBlocks;
    return block;
}

} // namespace

extern "C" {

void* __wrap_malloc(size_t size)
{
    return refuse() ? nullptr : counted(__real_malloc(size));
}

void* __wrap_calloc(size_t count, size_t size)
{
    return refuse() ? nullptr : counted(__real_calloc(count, size));
}

// A refused growth leaves the block as it was, as the C library's own refusal does; a size of 0
// frees the block.
void* __wrap_realloc(void* block, size_t size)
{
    if (block == nullptr) return __wrap_malloc(size);
    if (size == 0) {
        --gLiveBlocks;
        return __real_realloc(block, 0);
    }
    return refuse() ? nullptr : __real_realloc(block, size);
}

void __wrap_free(void* block)
{
    if (block != nullptr) --gLiveBlocks;
    __real_free(block);
}

ZT_HEAP_CONTROL void HeapRefuseAllocation(uint32_t nth)
{
    gRefused = nth == 0 ? 0 : gAllocations.load() + nth;
}

ZT_HEAP_CONTROL int32_t HeapRefusalPending(void)
{
    return gRefused.load() != 0 ? 1 : 0;
}

ZT_HEAP_CONTROL int64_t HeapLiveBlocks(void)
{
    return gLiveBlocks.load();
}

} // extern "C"

namespace testsupport {

void* allocateForNew(size_t size) noexcept
{
    return std::malloc(size != 0 ? size : 1);
}

} // namespace testsupport
