// Stand-in for the call logger: records every value it is handed and hands out cookies.
#include "kivStandin.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

// Records the values a client logs and lets a test read them back. The ZuKiv entries turn their
// arguments into fixed-size records, which go under a mutex into one list in arrival order, and
// the KivStandin entries read that list, the request counters and the last cookie name. A client
// asks for a cookie first and passes it with the values that follow; no entry checks that the
// cookie was handed out or that the ends come after their values.
#define KIV_EXPORT extern "C" __declspec(dllexport)

namespace {

struct Logger {
    int32_t major = 2;
    int32_t minor = 7;
    volatile int32_t mode = 1;
    // Starts at 1 because 0 is the answer to a refused cookie request.
    std::atomic<uint64_t> nextCookie{1};
    std::atomic<int32_t> cookieRequests{0};
    std::atomic<int32_t> versionRequests{0};
    std::mutex lock;
    std::vector<KivRecord> records;
    // The API name of the last cookie handed out.
    char lastCookieName[kKivNameLength] = {};

    Logger()
    {
        char text[32];
        // The call gives 0 for an unset variable, so the defaults stay. A text of "3" sets major
        // to 3 and leaves minor at 7, as sscanf stops after the first number.
        if (GetEnvironmentVariableA("ZT_KIVLOG_VERSION", text, sizeof text) != 0)
            std::sscanf(text, "%d.%d", &major, &minor);
        // Text that is no number becomes mode 0, which refuses cookies.
        if (GetEnvironmentVariableA("ZT_KIVLOG_MODE", text, sizeof text) != 0) mode = std::atoi(text);
    }

    void add(KivRecord record)
    {
        std::lock_guard<std::mutex> hold(lock);
        records.push_back(record);
    }
};

Logger& logger()
{
    // Built on the first call of an entry that needs it, so both variables must be set before
    // then; later changes to them have no effect.
    static Logger instance;
    return instance;
}

KivRecord valueRecord(int32_t kind, uint64_t cookie, uint32_t index, const void* data, uint32_t elementSize,
                      uint64_t byteCount, const char* name, int32_t typeCode)
{
    KivRecord record{};
    record.kind = kind;
    record.cookie = cookie;
    record.index = index;
    record.elementSize = elementSize;
    record.byteCount = byteCount;
    record.typeCode = typeCode;
    record.dataWasNull = data == nullptr;
    if (name != nullptr) std::snprintf(record.name, sizeof record.name, "%s", name);
    // The record keeps at most 64 bytes, while byteCount keeps the full size: 100 bytes handed
    // over leave 64 in data and 100 in byteCount. Unused bytes stay 0.
    if (data != nullptr) std::memcpy(record.data, data, byteCount < kKivDataLength ? byteCount : kKivDataLength);
    return record;
}

} // namespace

KIV_EXPORT void ZuKivGetVersion(int32_t* major, int32_t* minor)
{
    ++logger().versionRequests;
    *major = logger().major;
    *minor = logger().minor;
}

KIV_EXPORT const volatile int32_t* ZuKivModeLocation()
{
    // The client gets the address of the live word, so a later KivStandinSetMode reaches it
    // without another call.
    return &logger().mode;
}

KIV_EXPORT uint64_t ZuKivGetCookie(int32_t kind, int32_t flags, int32_t level, const char* name)
{
    ++logger().cookieRequests;
    // The request is counted before this test, so refused ones show in the count too.
    if (kind != 5 || flags != 1 || level != 1 || name == nullptr || logger().mode == 0) return 0;
    {
        std::lock_guard<std::mutex> hold(logger().lock);
        std::snprintf(logger().lastCookieName, sizeof logger().lastCookieName, "%s", name);
    }
    return logger().nextCookie++;
}

KIV_EXPORT void ZuKivSetParamElementSize_generic(uint64_t cookie, uint32_t index, const void* data,
                                                 uint32_t elementSize, uint64_t byteCount, const char* name,
                                                 int32_t typeCode)
{
    logger().add(valueRecord(kKivParam, cookie, index, data, elementSize, byteCount, name, typeCode));
}

KIV_EXPORT void ZuKivEndParams(uint64_t cookie, uint32_t count)
{
    logger().add(valueRecord(kKivEndParams, cookie, count, nullptr, 0, 0, nullptr, 0));
}

KIV_EXPORT void ZuKivSetReturnElementSize_generic(uint64_t cookie, uint32_t index, const void* data,
                                                  uint32_t elementSize, uint64_t byteCount, const char* name,
                                                  int32_t typeCode)
{
    logger().add(valueRecord(kKivReturn, cookie, index, data, elementSize, byteCount, name, typeCode));
}

KIV_EXPORT void ZuKivSetFuncReturnElementSize_generic(uint64_t cookie, uint32_t index, const int32_t* status,
                                                      uint32_t elementSize, uint64_t byteCount, const char* name,
                                                      int32_t typeCode, int32_t flag)
{
    KivRecord record = valueRecord(kKivFunctionReturn, cookie, index, status, elementSize, byteCount, name, typeCode);
    record.flag = flag;
    logger().add(record);
}

#ifndef KIV_STANDIN_LACKS_END_RETURNS
// Unlike the other entries, this one takes the cookie by address, which must not be null; the
// cookie itself is left unchanged.
KIV_EXPORT void ZuKivEndReturns(uint64_t* cookie, uint32_t count)
{
    logger().add(valueRecord(kKivEndReturns, *cookie, count, nullptr, 0, 0, nullptr, 0));
}
#endif

KIV_EXPORT int32_t KivStandinRecordCount()
{
    std::lock_guard<std::mutex> hold(logger().lock);
    return static_cast<int32_t>(logger().records.size());
}

KIV_EXPORT int32_t KivStandinRecord(int32_t index, KivRecord* out)
{
    // Held through the copy, since an add on another thread may move the vector's storage.
    std::lock_guard<std::mutex> hold(logger().lock);
    if (index < 0 || static_cast<size_t>(index) >= logger().records.size()) return 0;
    *out = logger().records[index];
    return 1;
}

// Copies the API name of the last cookie handed out (empty before any), cut to fit.
KIV_EXPORT void KivStandinLastCookieName(char* out, int32_t capacity)
{
    if (out == nullptr || capacity <= 0) return;
    std::lock_guard<std::mutex> hold(logger().lock);
    std::snprintf(out, static_cast<size_t>(capacity), "%s", logger().lastCookieName);
}

KIV_EXPORT int32_t KivStandinCookieRequests()
{
    return logger().cookieRequests;
}
KIV_EXPORT int32_t KivStandinVersionRequests()
{
    return logger().versionRequests;
}
KIV_EXPORT void KivStandinSetMode(int32_t mode)
{
    logger().mode = mode;
}
