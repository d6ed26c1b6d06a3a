#pragma once
// The host run-time as this stand-in serves it: its own declarations of the functions the library
// binds by name, and of the entries through which tests inspect and steer it.

#include <cstddef>
#include <cstdint>

#define OTRT_EXPORT extern "C" __declspec(dllexport)

// A handle: a pointer to the master pointer of a block.
using UHandle = uint8_t**;
using MgErr = int32_t;

inline constexpr MgErr kNoError = 0;
inline constexpr MgErr kArgumentError = 1;
inline constexpr MgErr kMemoryFull = 2;

// Memory manager.
OTRT_EXPORT UHandle DSNewHandle(size_t size);
OTRT_EXPORT MgErr DSSetHandleSize(UHandle handle, size_t size);
OTRT_EXPORT size_t DSGetHandleSize(UHandle handle);
OTRT_EXPORT MgErr DSDisposeHandle(UHandle handle);
OTRT_EXPORT MgErr NumericArrayResize(int32_t typeCode, int32_t dimensions, UHandle* handle, int64_t count);
OTRT_EXPORT void MoveBlock(const void* source, void* destination, size_t count);

// Strings.
OTRT_EXPORT int32_t StrLen(const char* text);

// The version text of the run-time.
OTRT_EXPORT const char* gOTRTVersion;

// Inspection: handles alive now, disposals of a handle already disposed, calls with a handle
// this run-time never made (or one already disposed), and every host function call served.
OTRT_EXPORT int64_t StandinLiveHandles(void);
OTRT_EXPORT int64_t StandinDoubleDisposals(void);
OTRT_EXPORT int64_t StandinBadHandleUses(void);
OTRT_EXPORT int64_t StandinCalls(void);

// Refuse the next `count` new handles (DSNewHandle, NumericArrayResize of a null handle) or
// resizes of existing ones (DSSetHandleSize, NumericArrayResize).
OTRT_EXPORT void StandinFailAllocations(int32_t count);
OTRT_EXPORT void StandinFailResizes(int32_t count);
