#pragma once
// The translator as the translator library and this library share it: a table of four words.
// Text only: no Windows header.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

extern "C" {

// Allocates (null block), grows or, with size 0, frees a text that a translator hands back.
using zuxlator_AllocFn = void* (*)(void* block, uint64_t size, void* allocContext, zuerr::StatusFields* status);

struct zuxlator_Xlator;
using zuxlator_DestroyFn = void (*)(zuxlator_Xlator* xlator);
// The description of an error code: UTF-8, allocated through alloc; null when there is none.
using zuxlator_GetStaticDescFn = char* (*)(zuxlator_Xlator* xlator, int32_t code, uint32_t langFlags,
                                           zuxlator_AllocFn alloc, void* allocContext, zuerr::StatusFields* status);
// The report items of a status's JSON text, as a JSON text in the named layout.
using zuxlator_GetDynamicDescFn = char* (*)(zuxlator_Xlator* xlator, const char* statusJson, uint32_t langFlags,
                                            const char* format, zuxlator_AllocFn alloc, void* allocContext,
                                            zuerr::StatusFields* status);

// A null description slot: the translator does not give that kind of description.
struct zuxlator_Xlator {
    uint64_t size; // of the table, in bytes
    zuxlator_DestroyFn destroy;
    zuxlator_GetStaticDescFn getStaticDesc;
    zuxlator_GetDynamicDescFn getDynamicDesc;
};

// The translator library's entries.
using zuxlatormgr_CreateSessionFn = void* (*)(zuerr::StatusFields* status);
using zuxlatormgr_DestroySessionFn = void (*)(void* session);
using zuxlatormgr_CreateXlatorFn = zuxlator_Xlator* (*)(void* session, const char* name, zuerr::StatusFields* status,
                                                        void* reserved);
using zuxlatormgr_DestroyXlatorFn = void (*)(void* session, zuxlator_Xlator* xlator);

} // extern "C"

static_assert(std::is_trivially_copyable_v<zuxlator_Xlator> && sizeof(zuxlator_Xlator) == 32);
static_assert(offsetof(zuxlator_Xlator, destroy) == 8 && offsetof(zuxlator_Xlator, getStaticDesc) == 16 &&
              offsetof(zuxlator_Xlator, getDynamicDesc) == 24);

namespace zuxlator {

inline constexpr uint64_t kXlatorTableSize = sizeof(zuxlator_Xlator);
// The layout of dynamic descriptions that this library reads.
inline constexpr const char* kDynamicFormat = "json1";
// The built-in translator, which reads the explanation files.
inline constexpr const char* kDefaultXlatorName = "zuxlator_default";

// Language flags: the language in the low byte, a number for the explanation-file translator's
// reports above it.
inline constexpr uint32_t kLanguageMask = 0xFF;
inline constexpr uint32_t kAdeShift = 8;
inline constexpr uint32_t kAdeMask = 0xF;
inline constexpr uint32_t kEnglish = 0;

// Every report of this subsystem names its step in this object, after the error's own members.
inline constexpr const char* kDebugObject = "zuxlator_debug";

// Writes "key": {} at the cursor and gives the cursor inside it; closeObject steps back out.
// Kept here, apart from the foundation's Windows-bound report extras, so that the text-only
// readers can use them.
inline zuerr::JsonCursor openObject(zuerr::JsonCursor at, const char* key)
{
    at = zuerr::jsonAddObjectGrowable(at, key);
    if (at) --at.position;
    return at;
}
inline zuerr::JsonCursor closeObject(zuerr::JsonCursor inside)
{
    if (inside) ++inside.position;
    return inside;
}
inline zuerr::JsonCursor openDebugObject(zuerr::JsonCursor at)
{
    return openObject(at, kDebugObject);
}

} // namespace zuxlator
