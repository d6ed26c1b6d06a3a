#include "foundation/report/callLog.h"

#include "../standins/logger/kivStandin.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Each case runs in a process of its own, so the logger is probed afresh by every one.
class CallLogTest : public testing::Test {
protected:
    // Makes the stand-in logger of `folder` findable by name, with the given version and mode.
    void offerLogger(const char* folder, const char* version, const char* mode = "1")
    {
        SetEnvironmentVariableA("ZT_KIVLOG_VERSION", version);
        SetEnvironmentVariableA("ZT_KIVLOG_MODE", mode);
        char self[MAX_PATH];
        std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        path = path.substr(0, path.find_last_of('\\') + 1) + folder;
        ASSERT_TRUE(SetDllDirectoryA(path.c_str()));
    }

    HMODULE logger() const { return GetModuleHandleA("ZuKivLog.dll"); }

    template <class Fn> Fn entry(const char* name) const
    {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(logger(), name)));
    }

    int cookieRequests() const { return entry<KivStandinCookieRequestsFn>("KivStandinCookieRequests")(); }

    std::vector<KivRecord> records() const
    {
        std::vector<KivRecord> all(entry<KivStandinRecordCountFn>("KivStandinRecordCount")());
        for (size_t i = 0; i < all.size(); ++i) entry<KivStandinRecordFn>("KivStandinRecord")(int32_t(i), &all[i]);
        return all;
    }
};

TEST_F(CallLogTest, WithoutALoggerNothingIsEverAskedAgain)
{
    EXPECT_TRUE(calllog::mayRecord()); // until the first call has probed
    calllog::CallLog first("KexFirst");
    EXPECT_FALSE(first.recording());
    EXPECT_FALSE(calllog::mayRecord());
    EXPECT_EQ(logger(), nullptr);
}

TEST_F(CallLogTest, ALoggerThatLacksAnEntryCountsAsAbsent)
{
    offerLogger("logger-lacking", "2.6");
    calllog::CallLog call("KexCall");
    EXPECT_FALSE(call.recording());
    EXPECT_FALSE(calllog::mayRecord());
}

TEST_F(CallLogTest, AnOlderLoggerIsAskedForACookieOnEveryCall)
{
    offerLogger("logger-full", "2.6", "0");
    for (int i = 0; i < 3; ++i) {
        calllog::CallLog call("KexCall");
        EXPECT_FALSE(call.recording()); // the stand-in gives no cookie while its mode is 0
    }
    ASSERT_NE(logger(), nullptr);
    EXPECT_EQ(cookieRequests(), 3);
}

TEST_F(CallLogTest, ARecentLoggerIsAskedOnlyWhileItsLiveWordIsSet)
{
    offerLogger("logger-full", "2.7", "0");
    {
        calllog::CallLog call("KexCall");
    }
    ASSERT_NE(logger(), nullptr) << "the binding keeps its own load";
    EXPECT_EQ(cookieRequests(), 0);
    entry<KivStandinSetModeFn>("KivStandinSetMode")(1);
    calllog::CallLog call("KexCall");
    EXPECT_TRUE(call.recording());
    EXPECT_EQ(cookieRequests(), 1);
}

TEST_F(CallLogTest, RecordsAreNumberedAndEndedInOrder)
{
    offerLogger("logger-full", "3.0");
    const int32_t timeout = 10;
    const double samples[] = {1.5, 2.5, 3.5};
    int32_t status = -200088;
    {
        calllog::CallLog call("KexRead");
        ASSERT_TRUE(call.recording());
        call.paramText("taskName", "myTask");
        call.param("timeout", &timeout, 4, 4, calllog::kI32);
        call.endParams();
        call.result("readArray", samples, 8, calllog::arrayByteCount(3, 8), calllog::kF64Array);
        call.resultText("extendedErrorInfoForKiv", "");
        call.endReturns(&status);
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 7u);
    struct Expected {
        int32_t kind;
        uint32_t index;
        const char* name;
        uint64_t byteCount;
        int32_t typeCode;
    };
    const Expected expected[] = {
        {kKivParam, 0, "taskName", 6, 79},
        {kKivParam, 1, "timeout", 4, 3},
        {kKivEndParams, 2, "", 0, 0},
        {kKivReturn, 0, "readArray", 24, 20},
        {kKivReturn, 1, "extendedErrorInfoForKiv", 0, 79},
        {kKivFunctionReturn, 2, "", 4, 23},
        {kKivEndReturns, 3, "", 0, 0},
    };
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].kind, expected[i].kind);
        EXPECT_EQ(all[i].index, expected[i].index);
        EXPECT_STREQ(all[i].name, expected[i].name);
        EXPECT_EQ(all[i].byteCount, expected[i].byteCount);
        EXPECT_EQ(all[i].typeCode, expected[i].typeCode);
        EXPECT_EQ(all[i].cookie, all[0].cookie);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[0].data), 6), "myTask");
    EXPECT_FALSE(all[4].dataWasNull) << "an empty text still points at a zero byte";
    EXPECT_EQ(all[5].flag, 0) << "an error is flagged";
    EXPECT_EQ(all[5].elementSize, 4u);
}

TEST_F(CallLogTest, ArraysAreRecordedInPart)
{
    EXPECT_EQ(calllog::arrayByteCount(3, 4), 12u);
    EXPECT_EQ(calllog::arrayByteCount(20, 4), 32u);
    EXPECT_EQ(calllog::arrayByteCount(0, 8), 0u);
}

TEST_F(CallLogTest, ThreadsRacingToTheFirstCallProbeOnce)
{
    offerLogger("logger-full", "2.7");
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { calllog::CallLog call("KexCall"); });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(entry<KivStandinVersionRequestsFn>("KivStandinVersionRequests")(), 1);
    EXPECT_EQ(cookieRequests(), 8);
}

} // namespace
