#pragma once
// The stand-in call logger as an API test offers it to the library and reads what was recorded.
// Each test case runs in a process of its own, so the library probes the logger afresh.

#include "../../standins/logger/kivStandin.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// The type codes under which the call log records what the exports hand it.
enum LoggedType : int32_t {
    kLoggedU32 = 1,
    kLoggedU32Array = 2,
    kLoggedI32 = 3,
    kLoggedI32Array = 4,
    kLoggedU8 = 9,
    kLoggedU8Array = 10,
    kLoggedF64 = 19,
    kLoggedF64Array = 20,
    kLoggedBool = 21,
    kLoggedStatus = 23,
    kLoggedText = 79,
    kLoggedEnumerated = 101,
    kLoggedF64As81 = 81,
    kLoggedEnum = 103,
};

// One record as a test writes it down: kind, index, name, element size, byte count, type code.
struct ExpectedRecord {
    int32_t kind;
    uint32_t index;
    std::string name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
};

class CallLogView {
public:
    // Makes the complete logger findable by name; call before the library's first export.
    static void offer(const char* version = "2.7", const char* mode = "1")
    {
        SetEnvironmentVariableA("ZT_KIVLOG_VERSION", version);
        SetEnvironmentVariableA("ZT_KIVLOG_MODE", mode);
        char self[MAX_PATH];
        std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        path = path.substr(0, path.find_last_of('\\') + 1) + "logger-full";
        SetDllDirectoryA(path.c_str());
    }

    static std::vector<KivRecord> records()
    {
        std::vector<KivRecord> all(static_cast<size_t>(entry<KivStandinRecordCountFn>("KivStandinRecordCount")()));
        for (size_t i = 0; i < all.size(); ++i) entry<KivStandinRecordFn>("KivStandinRecord")(int32_t(i), &all[i]);
        return all;
    }

    // How often the library asked for a cookie: once for every call it meant to record.
    static int32_t cookieRequests() { return entry<KivStandinCookieRequestsFn>("KivStandinCookieRequests")(); }

    // The records from the last cookie request on: the last call's.
    static std::vector<KivRecord> lastCall()
    {
        std::vector<KivRecord> all = records();
        if (all.empty()) return all;
        size_t first = all.size();
        while (first > 0 && (first == all.size() || all[first - 1].cookie == all.back().cookie)) --first;
        return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
    }

    // The API name under which the last call took its cookie.
    static std::string lastApiName()
    {
        char name[kKivNameLength] = {};
        entry<KivStandinLastCookieNameFn>("KivStandinLastCookieName")(name, kKivNameLength);
        return name;
    }

    static void expect(const std::vector<KivRecord>& actual, const std::vector<ExpectedRecord>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(actual[i].kind, expected[i].kind);
            EXPECT_EQ(actual[i].index, expected[i].index);
            EXPECT_EQ(actual[i].name, expected[i].name);
            EXPECT_EQ(actual[i].elementSize, expected[i].elementSize);
            EXPECT_EQ(actual[i].byteCount, expected[i].byteCount);
            EXPECT_EQ(actual[i].typeCode, expected[i].typeCode);
        }
    }

    // A text record's bytes (the stand-in keeps the first kKivDataLength).
    static std::string text(const KivRecord& record)
    {
        const size_t kept = record.byteCount < kKivDataLength ? record.byteCount : kKivDataLength;
        return std::string(reinterpret_cast<const char*>(record.data), kept);
    }
    template <class T> static T value(const KivRecord& record, size_t offset = 0)
    {
        T value{};
        std::memcpy(&value, record.data + offset, sizeof value);
        return value;
    }

private:
    // A missing logger or control fails the test by the exception, not by a call through null.
    template <class Fn> static Fn entry(const char* name)
    {
        HMODULE logger = GetModuleHandleA("ZuKivLog.dll");
        auto* function = logger != nullptr ? GetProcAddress(logger, name) : nullptr;
        if (function == nullptr) throw std::runtime_error(std::string("the logger has no ") + name);
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(function));
    }
};

} // namespace testsupport
