#pragma once
// What a module built without any run-time library needs of one: the process heap, counted so
// that a test sees a block not given back, and the few text helpers the peers use.

#include <stddef.h>
#include <stdint.h>

namespace msvc_peer {

// Zeroed memory, or null when the heap refuses.
void* allocate(size_t size);
// The block grown or shrunk, its new bytes zeroed; null (and the block kept) when refused.
void* reallocate(void* block, size_t size);
void release(void* block);
int32_t liveBlocks();

size_t length(const char* text);
bool equal(const char* first, const char* second);
// As much of the source as fits, always NUL-terminated; a null source gives the empty text.
void copyText(char* target, size_t size, const char* source);
void copyBytes(void* target, const void* source, size_t size);

} // namespace msvc_peer
