#pragma once
// The host run-time functions the library calls, each declared once here with its exact
// signature. Calling host::Name(args...) finds the address in the calling thread's host module
// and calls it with the arguments unchanged; nothing is linked against the host.

#include <cstddef>
#include <cstdint>

namespace host {

// A handle of the host's memory manager: a pointer to the master pointer of a block.
using UHandle = uint8_t**;
// The host's result code: 0 success, otherwise its own error number.
using MgErr = int32_t;
// A path value of the host, made and destroyed by the host alone.
struct HostPathRecord;
using Path = HostPathRecord*;
// A procedure the host runs with its cookie when it cleans up (such as on its abort button).
using CleanupProcedure = MgErr (*)(uint64_t cookie);

// X(name, signature). Sizes and counts handed to the host are 64 bits wide.
#define ZT_HOST_FUNCTIONS(X)                                                                                           \
    X(DSNewHandle, UHandle(size_t size))                                                                               \
    X(DSSetHandleSize, MgErr(UHandle handle, size_t size))                                                             \
    X(DSGetHandleSize, size_t(UHandle handle))                                                                         \
    X(DSDisposeHandle, MgErr(UHandle handle))                                                                          \
    X(NumericArrayResize, MgErr(int32_t typeCode, int32_t dimensions, UHandle* handle, int64_t count))                 \
    X(MoveBlock, void(const void* source, void* destination, size_t count))                                            \
    X(StrLen, int32_t(const char* text))                                                                               \
    X(FNotAPath, Path(Path path))                                                                                      \
    X(FAppPath, MgErr(Path path))                                                                                      \
    X(FPathToDSString, MgErr(Path path, UHandle* text))                                                                \
    X(FDestroyPath, MgErr(Path path))                                                                                  \
    X(FStringToPath, MgErr(UHandle text, Path* path))                                                                  \
    X(FPathToFileSystemDSString, MgErr(Path path, UHandle* text))                                                      \
    X(TargetAppGetConfigSettings, MgErr(uint32_t instance, uint32_t typeCode, const uint8_t* name, UHandle* value))    \
    X(PStrCmp, int32_t(const uint8_t* first, const uint8_t* second))                                                   \
    X(RTSetCleanupProc, MgErr(CleanupProcedure procedure, uint64_t cookie, int32_t mode))                              \
    X(UDCookieToSesn, MgErr(uintptr_t refnum, uint64_t* session))                                                      \
    X(UDCookieToName, MgErr(UHandle* name, uintptr_t refnum))                                                          \
    X(UDRegisterSesn,                                                                                                  \
      MgErr(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className, uintptr_t refnum,              \
            int32_t kind, UHandle libraryPattern, int32_t flags, UHandle createProcedure, UHandle destroyProcedure))   \
    X(UDUnregisterSesn, MgErr(uintptr_t refnum))                                                                       \
    X(GetLangStr, MgErr(uint8_t* languageName))

enum class HostFunction : uint32_t {
#define ZT_HOST_FUNCTION_ID(name, signature) name,
    ZT_HOST_FUNCTIONS(ZT_HOST_FUNCTION_ID)
#undef ZT_HOST_FUNCTION_ID
};

// Any function address, as the cache keeps it; cast back to the real signature at the call.
using HostAddress = void (*)();

// The address of a host function for the calling thread's host module; ends the process when
// there is none.
HostAddress resolve(HostFunction function);

template <HostFunction function, class Signature> struct HostCall;

template <HostFunction function, class Result, class... Args> struct HostCall<function, Result(Args...)> {
    using Pointer = Result (*)(Args...);
    // The address alone, for a scope that makes several calls on one thread.
    Pointer address() const { return reinterpret_cast<Pointer>(resolve(function)); }
    Result operator()(Args... args) const { return address()(args...); }
};

#define ZT_HOST_FUNCTION_CALL(name, signature) inline constexpr HostCall<HostFunction::name, signature> name{};
ZT_HOST_FUNCTIONS(ZT_HOST_FUNCTION_CALL)
#undef ZT_HOST_FUNCTION_CALL

// Handles of typed host blocks (strings, arrays) as the memory manager takes them.
template <class Block> UHandle asHandle(Block** handle)
{
    return reinterpret_cast<UHandle>(handle);
}

// A host handle of the library's own, disposed when its owner goes, whatever the host has put
// in its variable meanwhile.
template <class Block> class OwnedHandle {
public:
    explicit OwnedHandle(Block** handle = nullptr) noexcept : handle_(handle) {}
    ~OwnedHandle()
    {
        if (handle_ != nullptr) DSDisposeHandle(asHandle(handle_));
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    Block** get() const { return handle_; }
    // The variable, for a host call that may replace the handle.
    Block*** variable() { return &handle_; }

private:
    Block** handle_;
};

} // namespace host
