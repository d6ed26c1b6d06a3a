#pragma once
// What the stand-in call logger lets a test see and steer. Environment, read when it loads:
// ZT_KIVLOG_VERSION "major.minor" (default 2.7), ZT_KIVLOG_MODE the live mode word (default 1).

#include <cstdint>

enum KivRecordKind : int32_t {
    kKivParam = 1,
    kKivReturn = 2,
    kKivFunctionReturn = 3,
    kKivEndParams = 4,
    kKivEndReturns = 5
};

inline constexpr int kKivNameLength = 64;
inline constexpr int kKivDataLength = 64;

struct KivRecord {
    int32_t kind;
    uint64_t cookie;
    uint32_t index; // the count for the two ends
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
    int32_t flag;
    uint8_t dataWasNull;
    char name[kKivNameLength]; // empty for a null name
    uint8_t data[kKivDataLength];
};

extern "C" {
using KivStandinRecordCountFn = int32_t (*)();
using KivStandinRecordFn = int32_t (*)(int32_t index, KivRecord* out);
using KivStandinCookieRequestsFn = int32_t (*)();
using KivStandinVersionRequestsFn = int32_t (*)();
using KivStandinSetModeFn = void (*)(int32_t mode);
using KivStandinLastCookieNameFn = void (*)(char* out, int32_t capacity);
}
