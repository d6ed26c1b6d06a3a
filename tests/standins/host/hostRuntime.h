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
// The path named by a text, into the caller's path (a new one when it holds null); the text of a
// path as the file system spells it, in a new handle (the not-a-path value has none).
OTRT_EXPORT MgErr FStringToPath(UHandle text, Path* path);
OTRT_EXPORT MgErr FPathToFileSystemDSString(Path path, UHandle* text);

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
// Let `allowed` new handles through first, then refuse `count`.
OTRT_EXPORT void StandinFailAllocationsAfter(int32_t allowed, int32_t count);
OTRT_EXPORT void StandinFailResizes(int32_t count);
// The same for resizes.
OTRT_EXPORT void StandinFailResizesAfter(int32_t allowed, int32_t count);
// The refusals still to come.
OTRT_EXPORT int32_t StandinAllocationRefusalsLeft(void);
OTRT_EXPORT int32_t StandinResizeRefusalsLeft(void);

// Paths as handles are counted: alive now, disposed twice, and used while unknown or dead.
OTRT_EXPORT int64_t StandinLivePaths(void);
OTRT_EXPORT int64_t StandinDoublePathDisposals(void);
OTRT_EXPORT int64_t StandinBadPathUses(void);
// The application's path as FAppPath gives it, or the result with which it fails.
OTRT_EXPORT void StandinSetAppPath(const char* path, MgErr result);
// The results with which FStringToPath and FPathToFileSystemDSString fail from now on, changing
// nothing (0: they work).
OTRT_EXPORT void StandinSetPathConversionResults(MgErr toPath, MgErr toText);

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

// Refnum sessions. Three generations of the registration: the oldest always, the one with the
// session's kind and the newest (with the exports for an application context and for events)
// each a part that a host may lack. A refnum without a session gives its session value as 0 and
// a negative result.
OTRT_EXPORT MgErr UDRegisterSesn(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                 uintptr_t refnum, int32_t kind, UHandle namePattern, int32_t flags,
                                 UHandle createProcedure, UHandle destroyProcedure);
OTRT_EXPORT int32_t UDRegisterSesnKind4(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                        int32_t classKind, uintptr_t refnum, int32_t kind, UHandle namePattern,
                                        int32_t flags, UHandle createProcedure, UHandle createWithContextProcedure,
                                        UHandle destroyProcedure, UHandle registerEventProcedure,
                                        UHandle unregisterEventProcedure, int32_t reserved);
OTRT_EXPORT MgErr UDUnregisterSesn(uintptr_t refnum);
OTRT_EXPORT MgErr UDCookieToSesn(uintptr_t refnum, uint64_t* session);

// Cleanup procedures, one per calling thread; a null procedure removes the thread's one.
using CleanupProcedure = MgErr (*)(uint64_t cookie);
OTRT_EXPORT MgErr RTSetCleanupProc(CleanupProcedure procedure, uint64_t cookie, int32_t mode);

// The answers the session functions give from now on, in place of their own: every registration
// (a negative one keeps no session), UDUnregisterSesn (a negative one ends no session) and
// RTSetCleanupProc (a non-zero one changes nothing).
OTRT_EXPORT void StandinSetRegistrationResult(MgErr result);
OTRT_EXPORT void StandinSetUnregistrationResult(MgErr result);
OTRT_EXPORT void StandinSetCleanupResult(MgErr result);
// Called from UDUnregisterSesn, after the session ended and with no lock held, as a host that
// calls back into the library while it cleans up; null turns it off.
OTRT_EXPORT void StandinOnUnregister(void (*hook)(void* context, uintptr_t refnum), void* context);
// The session calls in order, a line each: "function(argument|...)" with handles as their text
// ("null" for none, "bad" for one the run-time did not make or has disposed) and procedures as
// "0x" and their address in lower-case hexadecimal. Cut to the capacity, terminated; gives the
// whole length.
OTRT_EXPORT int32_t StandinSessionLog(char* out, int32_t capacity);
OTRT_EXPORT void StandinClearSessionLog(void);
// Sessions held now, and ends of sessions the host did not hold.
OTRT_EXPORT int64_t StandinLiveSessions(void);
OTRT_EXPORT int64_t StandinUnknownSessionUses(void);
// Cleanup procedures registered now; running them, as the host's abort button does, from the
// calling thread, gives how many ran.
OTRT_EXPORT int64_t StandinLiveCleanupProcedures(void);
OTRT_EXPORT int32_t StandinRunCleanupProcedures(void);
// The sample locks of waveforms (StandinSampleLocks) held when RTSetCleanupProc was last called.
OTRT_EXPORT int64_t StandinSampleLocksAtLastCleanupCall(void);

// User events: the events posted to sessions, and whether a session class is a UDR class.
OTRT_EXPORT MgErr OMEventFired(uint64_t session, UHandle typeName, UHandle className, int32_t eventId, void** data);
OTRT_EXPORT int32_t OMIsUdrClassRegistered(UHandle typeName, UHandle className, int32_t classKind);
// One posted event: the data pointer handed over and the record it points to, as read for its
// identifier (the done event's error record, or the every-N-samples count).
struct StandinPostedEvent {
    uint64_t session;
    int32_t eventId;
    uint8_t dataPointerPresent;
    uint8_t dataPresent;
    uint8_t doneFlag;
    uint8_t doneSourcePresent;
    int32_t doneCode;
    uint32_t sampleCount;
};
OTRT_EXPORT int32_t StandinPostedEvents(void);
// 0 when there is no such event; texts cut to the capacity, terminated.
OTRT_EXPORT int32_t StandinPostedEventAt(int32_t index, StandinPostedEvent* fields, char* typeName, char* className,
                                         int32_t capacity);
// After `posts` more accepted posts, every post is answered with the result (a negative count: never).
OTRT_EXPORT void StandinFailPostsAfter(int32_t posts, MgErr result);
// Accepted done events get a new handle with this text as their source (null: none).
OTRT_EXPORT void StandinLeaveDoneSource(const char* text);
// The answer of OMIsUdrClassRegistered (0 until set); the questions asked, and the last.
OTRT_EXPORT void StandinSetUdrClassRegistered(int32_t answer);
OTRT_EXPORT int64_t StandinUdrQueries(void);
OTRT_EXPORT void StandinLastUdrQuery(char* typeName, char* className, int32_t* classKind, int32_t capacity);
OTRT_EXPORT void StandinResetUserEvents(void);

// The host's language: its name as a length-prefixed text, and the comparison of two such texts.
OTRT_EXPORT MgErr GetLangStr(uint8_t* languageName);
OTRT_EXPORT int32_t PStrCmp(const uint8_t* first, const uint8_t* second);
// The language name GetLangStr gives (at most 255 characters; "English" until set).
OTRT_EXPORT void StandinSetLanguage(const char* name);
