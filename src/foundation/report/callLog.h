#pragma once
// Recording of calls in the optional call logger. With nobody recording, a call costs one read
// of the mode word and a test; records are built only once the logger has given a cookie.
//
//     calllog::CallLog log("KexReadRawI16Array");
//     log.params([&](calllog::Records& in) {
//         in.taskName(nameForLog);
//         in.value("timeout", timeout, calllog::kF64);
//     });
//     ... the work ...
//     log.returns(status.code, [&](calllog::Records& out) {
//         out.array1D<int16_t>("data", data, calllog::kI16Array);
//         out.errorText("extendedErrorInfoForKiv", status, status.isError(), logText);
//     });

#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string_view>
#include <type_traits>

namespace calllog {

// How the logger interprets a recorded value. The element size and byte count go with it.
enum TypeCode : int32_t {
    kU32 = 1, // any unsigned integer: 4 bytes, or 8 for the identifiers that task creation returns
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
    kBool = 21, // 1 or 4 bytes, as the host passes it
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

// Arrays are recorded in part: their first elements, and the first waveforms of an array.
inline constexpr uint64_t kRecordedElements = 8;
inline constexpr uint64_t kRecordedTexts = 5;
inline constexpr uint64_t kRecordedWaveforms = 5;
// The names of elements that the recorder assembles (waveforms of an array, items of a list)
// are cut to this many characters.
inline constexpr size_t kElementNameLength = 31;

// Bytes recorded of an array of that many elements; none for a negative count.
inline uint64_t arrayByteCount(int64_t elements, uint32_t elementSize)
{
    return static_cast<uint64_t>(std::clamp<int64_t>(elements, 0, kRecordedElements)) * elementSize;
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

// One list of a call's records, its inputs or its returns. Each record takes the next index;
// one that is left out takes none. The type code is the caller's, sizes follow from the value.
class Records {
public:
    // A value of its own size: a scalar, a 32-bit boolean, a pointer recorded as a value.
    template <class T> void value(const char* name, const T& value, TypeCode code)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t));
        record(name, &value, sizeof(T), sizeof(T), code);
    }
    // The value behind a pointer (an output as it now stands, a setter's value); none for a null
    // pointer.
    template <class T> void valueAt(const char* name, const T* value, TypeCode code)
    {
        if (value != nullptr) this->value(name, *value, code);
    }
    // {enumeration id, value}, two 32-bit words.
    void enumValue(const char* name, int32_t enumerationId, int32_t value);

    // A text of the library's own; the empty text points at a zero byte.
    void text(const char* name, std::string_view text);
    // The task's name for the log, left out when it is empty.
    void taskName(std::string_view name);
    // A host text's bytes as they stand, counted by its length word; empty for a null handle,
    // block or pointer.
    void hostText(const char* name, OtString handle);
    void hostText(const char* name, const OtString* handlePointer);
    // The extended error text for the log alone: when the status is reported, written into a
    // host text of the caller's variable (null before; the caller disposes it once the host's
    // own text is written), else the empty text.
    void errorText(const char* name, const zuerr::StatusFields& status, bool reported, OtString& temporary);

    // A host numeric array, "name.size" (2-D: "name.size[0]" and "name.size[1]") and then its
    // first elements under its name; nothing for a null handle or block. Element is the type of
    // one recorded value, which places the elements in the block.
    template <class Element, class Block> void array1D(const char* name, Block* const* handle, TypeCode code)
    {
        if (handle != nullptr) hostArray(name, *handle, 1, sizeof(Element), code);
    }
    template <class Element, class Block> void array2D(const char* name, Block* const* handle, TypeCode code)
    {
        if (handle != nullptr) hostArray(name, *handle, 2, sizeof(Element), code);
    }
    // A host array of texts: "name.size", then "name[i]" for the first texts (a null item empty).
    void stringArray(const char* name, OtStringArray handle);

    // A waveform: "name.DeltaX" (81) and "name.data" with its first samples.
    template <class Sample>
    void waveform(const char* name, const double& deltaX, const Sample* samples, uint64_t count, TypeCode code)
    {
        waveformRecords(name, deltaX, samples, sizeof(Sample), count, code);
    }
    // One waveform of an array: "prefix[index].DeltaX" and "prefix[index].data".
    template <class Sample>
    void waveformItem(const char* prefix, int32_t index, const double& deltaX, const Sample* samples, uint64_t count,
                      TypeCode code)
    {
        waveformItemRecords(prefix, index, deltaX, samples, sizeof(Sample), count, code);
    }

    // Any record, sizes given.
    void record(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount, TypeCode code);

    uint32_t count() const { return count_; }

private:
    friend class CallLog;
    enum class List : uint8_t { params, returns };
    Records(uint64_t cookie, List list) : cookie_(cookie), list_(list) {}

    void hostArray(const char* name, const void* block, uint32_t rank, uint32_t elementSize, TypeCode code);
    void waveformRecords(const char* name, const double& deltaX, const void* samples, uint32_t sampleSize,
                         uint64_t count, TypeCode code);
    void waveformItemRecords(const char* prefix, int32_t index, const double& deltaX, const void* samples,
                             uint32_t sampleSize, uint64_t count, TypeCode code);

    uint64_t cookie_;
    List list_;
    uint32_t count_ = 0;
};

// The records of one call. The lists are filled by the caller's function, which runs only when
// the logger gave a cookie; a failure inside it ends the list with the records made so far.
class CallLog {
public:
    explicit CallLog(const char* loggedName) noexcept
    {
        if (mayRecord()) cookie_ = detail::startCall(loggedName);
    }
    // A call that is never recorded: it does not even ask the logger.
    CallLog() noexcept = default;
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    bool recording() const { return cookie_ != 0; }

    // The inputs, then their end.
    template <class Fill> void params(Fill&& fill) noexcept
    {
        if (cookie_ == 0) return;
        Records in(cookie_, Records::List::params);
        fillList(in, fill);
        endParams(in.count());
    }
    // The returns, then the function status (flagged when it is not an error), then their end.
    template <class Fill> void returns(const int32_t& statusCode, Fill&& fill) noexcept
    {
        if (cookie_ == 0) return;
        Records out(cookie_, Records::List::returns);
        fillList(out, fill);
        endReturns(out.count(), statusCode);
    }
    void returns(const int32_t& statusCode) noexcept
    {
        returns(statusCode, [](Records&) {});
    }

private:
    template <class Fill> static void fillList(Records& records, Fill& fill) noexcept
    {
        try {
            fill(records);
        } catch (const std::exception&) {
            // The log reports nothing back; what was recorded stands.
        }
    }
    void endParams(uint32_t count) noexcept;
    void endReturns(uint32_t count, const int32_t& statusCode) noexcept;

    uint64_t cookie_ = 0;
};

} // namespace calllog
