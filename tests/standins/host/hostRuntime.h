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

// Paths: a handle of their own, made by FNotAPath and disposed by FDestroyPath.
struct StandinPath;
using Path = StandinPath*;
OTRT_EXPORT Path FNotAPath(Path path);
OTRT_EXPORT MgErr FAppPath(Path path);
OTRT_EXPORT MgErr FPathToDSString(Path path, UHandle* text);
OTRT_EXPORT MgErr FDestroyPath(Path path);

// Configuration settings of an application instance: texts, asked for with this type code and a
// length-prefixed name. A setting that was never set gives kSettingMissing.
inline constexpr uint32_t kTextSettingType = 0x7274534C;
inline constexpr MgErr kSettingMissing = 20;
OTRT_EXPORT MgErr TargetAppGetConfigSettings(uint32_t instance, uint32_t typeCode, const uint8_t* name, UHandle* value);

// The parts below are a source file each, so that a variant of the run-time can lack one.
// The version text of the run-time.
OTRT_EXPORT const char* gOTRTVersion;
// Events: the flush of a session's pending events and the registration of session kinds.
OTRT_EXPORT MgErr OMFlushPendingEvents(uint64_t session, int32_t classKind, UHandle typeName, UHandle className);
OTRT_EXPORT int32_t UDRegisterSesnKind(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                       int32_t classKind, uintptr_t refnum, int32_t kind, UHandle namePattern,
                                       int32_t flags, UHandle createProcedure, UHandle destroyProcedure);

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

// Paths as handles are counted: alive now, disposed twice, and used while unknown or dead.
OTRT_EXPORT int64_t StandinLivePaths(void);
OTRT_EXPORT int64_t StandinDoublePathDisposals(void);
OTRT_EXPORT int64_t StandinBadPathUses(void);
// The application's path as FAppPath gives it, or the result with which it fails.
OTRT_EXPORT void StandinSetAppPath(const char* path, MgErr result);

// A setting's value (length bytes) and the result with which it is answered; how often it has
// been asked for, and the application instance of the last request.
OTRT_EXPORT void StandinSetConfigSetting(const char* name, const char* value, int32_t length, MgErr result);
OTRT_EXPORT int64_t StandinConfigRequests(const char* name);
OTRT_EXPORT uint32_t StandinLastConfigInstance(void);

// The flushes seen, and the arguments of the last one (texts cut to the capacity, terminated).
OTRT_EXPORT int64_t StandinFlushes(void);
OTRT_EXPORT void StandinLastFlush(uint64_t* session, int32_t* classKind, char* typeName, char* className,
                                  int32_t capacity);
// The session kinds registered, and the session value of the last.
OTRT_EXPORT int64_t StandinSessionKindRegistrations(void);
OTRT_EXPORT uint64_t StandinLastSessionKindSession(void);

// The host's language: its name as a length-prefixed text, and the comparison of two such texts.
OTRT_EXPORT MgErr GetLangStr(uint8_t* languageName);
OTRT_EXPORT int32_t PStrCmp(const uint8_t* first, const uint8_t* second);
// The language name GetLangStr gives (at most 255 characters; "English" until set).
OTRT_EXPORT void StandinSetLanguage(const char* name);
