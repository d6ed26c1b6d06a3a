#include "foundation/report/callLog.h"

#include "foundation/report/extendedErrorInfo.h"
#include "zuapal/quarks/synchronization.h"
#include "zudynlib/facade.h"
#include "zuerr/PlatformStatus.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace calllog {
namespace {

// The logger's entries, bound by name from its DLL.
#define CALL_LOGGER_ENTRIES(X)                                                                                         \
    X(ZuKivGetVersion, ZuKivGetVersion, void, (int32_t*, int32_t*))                                                    \
    X(ZuKivModeLocation, ZuKivModeLocation, const volatile int32_t*, ())                                               \
    X(ZuKivGetCookie, ZuKivGetCookie, uint64_t, (int32_t, int32_t, int32_t, const char*))                              \
    X(ZuKivSetParamElementSize_generic, ZuKivSetParamElementSize_generic, void,                                        \
      (uint64_t, uint32_t, const void*, uint32_t, uint64_t, const char*, int32_t))                                     \
    X(ZuKivEndParams, ZuKivEndParams, void, (uint64_t, uint32_t))                                                      \
    X(ZuKivSetReturnElementSize_generic, ZuKivSetReturnElementSize_generic, void,                                      \
      (uint64_t, uint32_t, const void*, uint32_t, uint64_t, const char*, int32_t))                                     \
    X(ZuKivSetFuncReturnElementSize_generic, ZuKivSetFuncReturnElementSize_generic, void,                              \
      (uint64_t, uint32_t, const int32_t*, uint32_t, uint64_t, const char*, int32_t, int32_t))                         \
    X(ZuKivEndReturns, ZuKivEndReturns, void, (uint64_t*, uint32_t))

class ICallLogger {
public:
    virtual ~ICallLogger() = default;
    CALL_LOGGER_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};
ZUDYNLIB_FACADE(CallLoggerFacade, ICallLogger, CALL_LOGGER_ENTRIES);
using CallLogger = CallLoggerFacade<zudynlib::EagerBinding>;

constexpr const char* kLoggerLibrary = "ZuKivLog";
// Versions from 2.7 on publish a live mode word of their own.
constexpr int32_t kLiveModeMajor = 2;
constexpr int32_t kLiveModeMinor = 7;
// The logger's fixed leading arguments of a cookie request.
constexpr int32_t kCookieKind = 5;
constexpr int32_t kCookieFlags = 1;
constexpr int32_t kCookieLevel = 1;
constexpr uint32_t kStatusSize = 4;

constexpr int32_t kAskEveryCall = 1;
constexpr int32_t kNeverRecord = 0;

// Built once by the probe; it holds a load of the logger for the rest of the process.
alignas(CallLogger) unsigned char gLoggerStorage[sizeof(CallLogger)];
const CallLogger* gLogger = nullptr;

struct LogSwitch {
    zuerr::PlatformStatusRecord status;
    zuapal::tCriticalSection lock{status.status};

    LogSwitch()
    {
        if (lock.isCreated()) detail::gMode.store(&kAskEveryCall, std::memory_order_release);
    }
};
LogSwitch gSwitch;

bool versionPublishesMode(int32_t major, int32_t minor)
{
    return major > kLiveModeMajor || (major == kLiveModeMajor && minor >= kLiveModeMinor);
}

// Binds every entry over a load that is never given back; a logger that lacks one counts as absent.
const CallLogger* bindLogger()
{
    HMODULE kept = LoadLibraryExA(kLoggerLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (kept == nullptr) return nullptr;
    zuerr::Status status;
    auto* logger = new (gLoggerStorage) CallLogger(kept, {}, status);
    if (status.code != 0) {
        logger->~CallLogger();
        FreeLibrary(kept);
        return nullptr;
    }
    return logger;
}

void probeUnderLock()
{
    HMODULE probe = LoadLibraryExA(kLoggerLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const CallLogger* logger = probe != nullptr ? bindLogger() : nullptr;
    if (logger == nullptr) {
        if (probe != nullptr) FreeLibrary(probe);
        detail::gMode.store(&kNeverRecord, std::memory_order_release);
        return;
    }
    int32_t major = 0;
    int32_t minor = 0;
    logger->ZuKivGetVersion(&major, &minor);
    FreeLibrary(probe);
    gLogger = logger;
    if (versionPublishesMode(major, minor)) detail::gMode.store(logger->ZuKivModeLocation(), std::memory_order_release);
}

// An empty text still points at a byte.
constexpr char kNoText = '\0';

const char* textData(std::string_view text)
{
    return text.empty() ? &kNoText : text.data();
}

constexpr size_t kSizeWordBytes = sizeof(int32_t);
// Names that the recorder assembles from a caller's name and a suffix.
constexpr size_t kAssembledNameSize = 64;
constexpr size_t kElementNameSize = kElementNameLength + 1;

// Elements follow the dimension sizes at 4, or at 8 for 8-byte values and for every 2-D array.
size_t elementOffset(uint32_t rank, uint32_t elementSize)
{
    const size_t sizes = rank * kSizeWordBytes;
    return (sizes + elementSize - 1) / elementSize * elementSize;
}

int32_t sizeWord(const void* block, uint32_t index)
{
    int32_t size;
    std::memcpy(&size, static_cast<const uint8_t*>(block) + index * kSizeWordBytes, sizeof size);
    return size;
}

} // namespace

namespace detail {

std::atomic<const volatile int32_t*> gMode{&kNeverRecord};
std::atomic<uint8_t> gProbed{0};

uint64_t startCall(const char* loggedName) noexcept
{
    if (gProbed.load(std::memory_order_acquire) == 0) probeCallLogLibrary();
    if (!mayRecord() || gLogger == nullptr) return 0;
    return gLogger->ZuKivGetCookie(kCookieKind, kCookieFlags, kCookieLevel, loggedName);
}

} // namespace detail

void probeCallLogLibrary() noexcept
{
    if (!gSwitch.lock.isCreated()) return;
    zuapal::tCriticalSectionLock hold(gSwitch.lock);
    if (detail::gProbed.load(std::memory_order_relaxed) != 0) return;
    probeUnderLock();
    detail::gProbed.store(1, std::memory_order_release);
}

void Records::record(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount, TypeCode code)
{
    const uint32_t index = count_++;
    if (list_ == List::params) {
        gLogger->ZuKivSetParamElementSize_generic(cookie_, index, data, elementSize, byteCount, name, code);
    } else {
        gLogger->ZuKivSetReturnElementSize_generic(cookie_, index, data, elementSize, byteCount, name, code);
    }
}

void Records::enumValue(const char* name, int32_t enumerationId, int32_t value)
{
    const int32_t pair[] = {enumerationId, value};
    record(name, pair, sizeof(int32_t), sizeof pair, kNamedEnum);
}

void Records::text(const char* name, std::string_view text)
{
    record(name, textData(text), 1, text.size(), kText);
}

void Records::taskName(std::string_view name)
{
    if (!name.empty()) text("taskName", name);
}

void Records::hostText(const char* name, OtString handle)
{
    if (handle == nullptr || *handle == nullptr) return text(name, {});
    const int32_t length = (*handle)->length;
    const char* bytes = reinterpret_cast<const char*>(*handle) + sizeof(OtStringBlock);
    record(name, bytes, 1, length > 0 ? static_cast<uint64_t>(length) : 0, kText);
}

void Records::hostText(const char* name, const OtString* handlePointer)
{
    hostText(name, handlePointer != nullptr ? *handlePointer : nullptr);
}

void Records::errorText(const char* name, const zuerr::StatusFields& status, bool reported, OtString& temporary)
{
    if (reported) report::formatExtendedErrorInfo(status, &temporary);
    hostText(name, temporary);
}

void Records::hostArray(const char* name, const void* block, uint32_t rank, uint32_t elementSize, TypeCode code)
{
    if (block == nullptr) return;
    char sizeName[kAssembledNameSize];
    int64_t elements = 1;
    for (uint32_t i = 0; i < rank; ++i) {
        if (rank == 1) {
            std::snprintf(sizeName, sizeof sizeName, "%s.size", name);
        } else {
            std::snprintf(sizeName, sizeof sizeName, "%s.size[%u]", name, i);
        }
        record(sizeName, static_cast<const uint8_t*>(block) + i * kSizeWordBytes, kSizeWordBytes, kSizeWordBytes, kI32);
        // A negative size leaves nothing to record, whatever the other one holds.
        elements *= std::max(sizeWord(block, i), 0);
    }
    record(name, static_cast<const uint8_t*>(block) + elementOffset(rank, elementSize), elementSize,
           arrayByteCount(elements, elementSize), code);
}

void Records::stringArray(const char* name, OtStringArray handle)
{
    if (handle == nullptr || *handle == nullptr) return;
    const OtStringArrayBlock* block = *handle;
    char sizeName[kAssembledNameSize];
    std::snprintf(sizeName, sizeof sizeName, "%s.size", name);
    record(sizeName, &block->count, kSizeWordBytes, kSizeWordBytes, kI32);
    const auto* items = reinterpret_cast<const OtString*>(block + 1);
    const int64_t recorded = std::clamp<int64_t>(block->count, 0, kRecordedTexts);
    char itemName[kElementNameSize];
    for (int64_t i = 0; i < recorded; ++i) {
        std::snprintf(itemName, sizeof itemName, "%s[%d]", name, static_cast<int32_t>(i));
        hostText(itemName, items[i]);
    }
}

void Records::waveformRecords(const char* name, const double& deltaX, const void* samples, uint32_t sampleSize,
                              uint64_t count, TypeCode code)
{
    char recordName[kElementNameSize];
    std::snprintf(recordName, sizeof recordName, "%s.DeltaX", name);
    record(recordName, &deltaX, sizeof deltaX, sizeof deltaX, kWaveformF64);
    std::snprintf(recordName, sizeof recordName, "%s.data", name);
    record(recordName, samples, sampleSize, std::min(count, kRecordedElements) * sampleSize, code);
}

void Records::waveformItemRecords(const char* prefix, int32_t index, const double& deltaX, const void* samples,
                                  uint32_t sampleSize, uint64_t count, TypeCode code)
{
    char itemName[kElementNameSize];
    std::snprintf(itemName, sizeof itemName, "%s[%d]", prefix, index);
    waveformRecords(itemName, deltaX, samples, sampleSize, count, code);
}

void CallLog::endParams(uint32_t count) noexcept
{
    gLogger->ZuKivEndParams(cookie_, count);
}

void CallLog::endReturns(uint32_t count, const int32_t& statusCode) noexcept
{
    const int32_t succeeded = statusCode >= 0 ? 1 : 0;
    gLogger->ZuKivSetFuncReturnElementSize_generic(cookie_, count, &statusCode, kStatusSize, kStatusSize, nullptr,
                                                   kFunctionStatus, succeeded);
    gLogger->ZuKivEndReturns(&cookie_, count + 1);
}

} // namespace calllog
