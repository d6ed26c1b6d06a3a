#pragma once
// Recording of calls in the optional call logger. With nobody recording, a call costs one read
// of the mode word and a test; records are built only once the logger has given a cookie.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string_view>

namespace calllog {

// How the logger interprets a recorded value.
enum TypeCode : int32_t {
    kU32 = 1,
    kU32Array = 2,
    kI32 = 3,
    kI32Array = 4,
    kU16 = 5,
    kU16Array = 6,
    kI16Array = 8,
    kU8 = 9,
    kU8Array = 10,
    kI8Array = 12,
    kPointer = 15,
    kF64 = 19,
    kF64Array = 20,
    kBool = 21,
    kFunctionStatus = 23,
    kText = 79,
    kWaveformF64 = 81,
    kU64 = 95,
    kSetAttributeId = 99,
    kGetAttributeId = 100,
    kEnum = 101,
    kEnumArray = 102,
    kNamedEnum = 103,
};

// Arrays are recorded in part.
inline constexpr uint64_t kRecordedElements = 8;

inline uint64_t arrayByteCount(uint64_t elements, uint32_t elementSize)
{
    return std::min(elements, kRecordedElements) * elementSize;
}

namespace detail {
extern std::atomic<const volatile int32_t*> gMode;
extern std::atomic<uint8_t> gProbed;
uint64_t startCall(const char* loggedName) noexcept;
} // namespace detail

// Non-zero when an export should ask the logger for a cookie.
inline bool mayRecord()
{
    return *detail::gMode.load(std::memory_order_acquire) != 0;
}

// Runs the once-per-process probe of the logger (also from the first call that may record).
void probeCallLogLibrary() noexcept;

// The records of one call: inputs and returns are each numbered from 0 as they are made.
class CallLog {
public:
    explicit CallLog(const char* loggedName) noexcept
    {
        if (mayRecord()) cookie_ = detail::startCall(loggedName);
    }
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    bool recording() const { return cookie_ != 0; }

    void param(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount, TypeCode code) noexcept;
    void paramText(const char* name, std::string_view text) noexcept;
    void endParams() noexcept;

    void result(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount, TypeCode code) noexcept;
    void resultText(const char* name, std::string_view text) noexcept;
    // The function status, flagged when it is not an error, then the end of the returns.
    void endReturns(const int32_t* statusCode) noexcept;

private:
    uint64_t cookie_ = 0;
    uint32_t params_ = 0;
    uint32_t results_ = 0;
};

} // namespace calllog
