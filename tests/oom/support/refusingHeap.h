#pragma once
// The controls of the library's test copy (oom/zuotai_tt_mbcs.dll), whose heap can refuse an
// allocation: the shipped library has none of them. Every allocation of the copy's code (operator
// new, malloc, calloc, realloc) passes one counter; the test binds these by name.

#include <cstdint>

#ifdef ZT_REFUSING_HEAP
#define ZT_HEAP_CONTROL extern "C" __declspec(dllexport)
#else
#define ZT_HEAP_CONTROL extern "C" __declspec(dllimport)
#endif

// Refuses the n-th allocation from now, once (0: none).
ZT_HEAP_CONTROL void HeapRefuseAllocation(uint32_t nth);
// 1 while the armed refusal has not happened yet.
ZT_HEAP_CONTROL int32_t HeapRefusalPending(void);
// Blocks handed out and not yet freed.
ZT_HEAP_CONTROL int64_t HeapLiveBlocks(void);
