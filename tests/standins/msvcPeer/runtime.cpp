#include "runtime.h"

// The few kernel functions used, declared here: no header of that system's compiler is at hand.
extern "C" {
__declspec(dllimport) void* GetProcessHeap();
__declspec(dllimport) void* HeapAlloc(void* heap, uint32_t flags, size_t size);
__declspec(dllimport) void* HeapReAlloc(void* heap, uint32_t flags, void* block, size_t size);
__declspec(dllimport) int32_t HeapFree(void* heap, uint32_t flags, void* block);
}

namespace {

constexpr uint32_t kHeapZeroMemory = 0x8;
int32_t g_liveBlocks = 0;

} // namespace

// The compiler refers to this symbol in every module that uses floating point.
extern "C" int32_t _fltused = 0;

// The compiler turns copies and clears of records into calls of these.
extern "C" void* memcpy(void* target, const void* source, size_t size)
{
    auto* to = static_cast<unsigned char*>(target);
    const auto* from = static_cast<const unsigned char*>(source);
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
    return target;
}

extern "C" void* memset(void* target, int value, size_t size)
{
    auto* to = static_cast<unsigned char*>(target);
    for (size_t i = 0; i < size; ++i) to[i] = static_cast<unsigned char>(value);
    return target;
}

// No run-time library runs before or after the module: the entry only accepts every notice.
extern "C" int32_t _DllMainCRTStartup(void*, uint32_t, void*)
{
    return 1;
}

namespace msvc_peer {

void* allocate(size_t size)
{
    void* block = HeapAlloc(GetProcessHeap(), kHeapZeroMemory, size);
    if (block != nullptr) ++g_liveBlocks;
    return block;
}

void* reallocate(void* block, size_t size)
{
    if (block == nullptr) return allocate(size);
    return HeapReAlloc(GetProcessHeap(), kHeapZeroMemory, block, size);
}

void release(void* block)
{
    if (block == nullptr) return;
    HeapFree(GetProcessHeap(), 0, block);
    --g_liveBlocks;
}

int32_t liveBlocks()
{
    return g_liveBlocks;
}

size_t length(const char* text)
{
    size_t count = 0;
    while (text != nullptr && text[count] != '\0') ++count;
    return count;
}

bool equal(const char* first, const char* second)
{
    if (first == nullptr || second == nullptr) return first == second;
    size_t i = 0;
    for (; first[i] != '\0' && first[i] == second[i]; ++i) {}
    return first[i] == second[i];
}

void copyText(char* target, size_t size, const char* source)
{
    if (size == 0) return;
    size_t i = 0;
    for (; source != nullptr && source[i] != '\0' && i + 1 < size; ++i) target[i] = source[i];
    target[i] = '\0';
}

void copyBytes(void* target, const void* source, size_t size)
{
    memcpy(target, source, size);
}

} // namespace msvc_peer
