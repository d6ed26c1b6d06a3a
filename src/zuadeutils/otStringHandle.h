#pragma once
// Host texts and text arrays at the level of the host's memory manager. Results are the host's
// codes: 0 success, 2 when a new handle cannot be had, otherwise what the host returned.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstddef>
#include <cstdint>

namespace zuadeutils {

inline constexpr size_t kOtStringTextOffset = sizeof(int32_t);
inline constexpr size_t kOtStringArrayItemsOffset = 2 * sizeof(int32_t);
static_assert(sizeof(OtStringBlock) == kOtStringTextOffset && sizeof(OtStringArrayBlock) == kOtStringArrayItemsOffset);

inline constexpr int32_t kHostNoError = 0;
inline constexpr int32_t kHostMemoryFull = 2;

// Anything that refers to the caller's array handle variable through its first field, as the
// host-array adapters do.
struct OtStringArrayHolder {
    OtStringArray* handlePointer;
};

// The first byte of the text, or null when the handle or its block is null.
inline char* otStringText(OtString handle)
{
    if (handle == nullptr || *handle == nullptr) return nullptr;
    return reinterpret_cast<char*>(*handle) + kOtStringTextOffset;
}
// The bytes of a host text as the library reads them: none for a null handle or block or a
// length of 0 or less, and a last NUL byte left out. Inline: the accessors ask it on every call.
inline size_t otStringReadLength(OtString handle)
{
    const char* text = otStringText(handle);
    if (text == nullptr || (*handle)->length <= 0) return 0;
    const auto length = static_cast<size_t>((*handle)->length);
    return text[length - 1] == '\0' ? length - 1 : length;
}

// Makes the block hold n bytes and sets its length to n; a null handle variable gets a new handle.
int32_t resizeOtString(OtString* handlePointer, size_t n);
// resizeOtString, then the n bytes copied in.
int32_t setOtString(OtString* handlePointer, const char* bytes, size_t n);

// The empty text, its length as the host's StrLen measures it.
int32_t clearOtString(OtString* handlePointer);

// Just past the last element; null when the holder, its handle or its block is null.
OtString* otStringArrayEnd(const OtStringArrayHolder& holder);
// Disposes every element and the array, and leaves a new empty array in the variable.
int32_t clearOtStringArray(const OtStringArrayHolder& holder);

} // namespace zuadeutils
