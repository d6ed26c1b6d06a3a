#include "foundation/report/callLog.h"

#include "../standins/logger/kivStandin.h"
#include "hostRuntime.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a test expects of one record; the data and cookie are looked at apart.
struct Expected {
    int32_t kind;
    uint32_t index;
    const char* name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
};

template <size_t N>
void expectRecords(const std::vector<KivRecord>& all, const Expected (&expected)[N], bool names = true)
{
    ASSERT_EQ(all.size(), N);
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].kind, expected[i].kind);
        EXPECT_EQ(all[i].index, expected[i].index);
        if (names) {
            EXPECT_STREQ(all[i].name, expected[i].name);
        }
        EXPECT_EQ(all[i].elementSize, expected[i].elementSize);
        EXPECT_EQ(all[i].byteCount, expected[i].byteCount);
        EXPECT_EQ(all[i].typeCode, expected[i].typeCode);
    }
}

int32_t int32At(const KivRecord& record, size_t offset = 0)
{
    int32_t value = 0;
    std::memcpy(&value, record.data + offset, sizeof value);
    return value;
}

// A host text laid out as the host lays it out: a handle to a block of a length word and bytes.
class HostText {
public:
    HostText(const char* bytes, size_t length) : block_(sizeof(int32_t) + length)
    {
        const auto count = static_cast<int32_t>(length);
        std::memcpy(block_.data(), &count, sizeof count);
        if (length != 0) std::memcpy(block_.data() + sizeof count, bytes, length);
    }
    HostText(HostText&& other) noexcept : block_(std::move(other.block_)) {}
    OtString handle()
    {
        master_ = reinterpret_cast<OtStringBlock*>(block_.data());
        return &master_;
    }

private:
    std::vector<uint8_t> block_;
    OtStringBlock* master_ = nullptr;
};

// A host numeric array: its dimension sizes, then the elements from the offset.
template <class Element> class HostArray {
public:
    using Block = uint8_t;
    HostArray(std::vector<int32_t> sizes, size_t offset, const std::vector<Element>& elements)
        : block_(offset + elements.size() * sizeof(Element) + sizeof(Element))
    {
        std::memcpy(block_.data(), sizes.data(), sizes.size() * sizeof(int32_t));
        if (!elements.empty()) std::memcpy(block_.data() + offset, elements.data(), elements.size() * sizeof(Element));
        master_ = block_.data();
    }
    Block** handle() { return &master_; }

private:
    std::vector<uint8_t> block_;
    Block* master_;
};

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

// The probe gives its own load back; the binding of the entries keeps exactly one.
TEST_F(CallLogTest, OnlyTheBindingHoldsTheLogger)
{
    offerLogger("logger-full", "2.7");
    {
        calllog::CallLog call("KexCall");
        EXPECT_TRUE(call.recording());
    }
    HMODULE held = logger();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(FreeLibrary(held));
    EXPECT_EQ(logger(), nullptr);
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

TEST_F(CallLogTest, RecordsAreNumberedAndEndedInOrder)
{
    offerLogger("logger-full", "3.0");
    const int32_t timeout = 10;
    const double samples[] = {1.5, 2.5, 3.5};
    int32_t status = -200088;
    {
        calllog::CallLog call("KexRead");
        ASSERT_TRUE(call.recording());
        call.params([&](calllog::Records& in) {
            in.text("taskName", "myTask");
            in.value("timeout", timeout, calllog::kI32);
        });
        call.returns(status, [&](calllog::Records& out) {
            out.record("readArray", samples, 8, calllog::arrayByteCount(3, 8), calllog::kF64Array);
            out.text("extendedErrorInfoForKiv", "");
        });
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 7u);
    const Expected expected[] = {
        {kKivParam, 0, "taskName", 1, 6, 79},
        {kKivParam, 1, "timeout", 4, 4, 3},
        {kKivEndParams, 2, "", 0, 0, 0},
        {kKivReturn, 0, "readArray", 8, 24, 20},
        {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
        {kKivFunctionReturn, 2, "", 4, 4, 23},
        {kKivEndReturns, 3, "", 0, 0, 0},
    };
    expectRecords(all, expected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[0].data), 6), "myTask");
    EXPECT_FALSE(all[4].dataWasNull) << "an empty text still points at a zero byte";
    EXPECT_EQ(all[5].flag, 0) << "an error is flagged";
    EXPECT_EQ(int32At(all[5]), -200088);
    for (const KivRecord& record : all) EXPECT_EQ(record.cookie, all[0].cookie);
}

TEST_F(CallLogTest, AWarningOrSuccessIsFlaggedAsNoError)
{
    offerLogger("logger-full", "2.7");
    for (const int32_t status : {0, 200010}) {
        calllog::CallLog call("KexCall");
        call.params([](calllog::Records&) {});
        call.returns(status);
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 6u);
    for (const size_t i : {1u, 4u}) {
        EXPECT_EQ(all[i].kind, kKivFunctionReturn);
        EXPECT_EQ(all[i].index, 0u) << "the status follows the returns, here none";
        EXPECT_EQ(all[i].flag, 1);
        EXPECT_EQ(all[i + 1].index, 1u);
    }
}

TEST_F(CallLogTest, NothingIsAskedOrBuiltWithoutACookie)
{
    offerLogger("logger-full", "2.7", "0");
    calllog::CallLog call("KexCall");
    bool built = false;
    call.params([&](calllog::Records&) { built = true; });
    call.returns(0, [&](calllog::Records&) { built = true; });
    EXPECT_FALSE(built);
    EXPECT_EQ(records().size(), 0u);
}

TEST_F(CallLogTest, AFailureWhileRecordingEndsTheListWithWhatWasMade)
{
    offerLogger("logger-full", "2.7");
    calllog::CallLog call("KexCall");
    const int32_t value = 1;
    call.params([&](calllog::Records& in) {
        in.value("first", value, calllog::kI32);
        throw std::bad_alloc();
    });
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].kind, kKivEndParams);
    EXPECT_EQ(all[1].index, 1u);
}

TEST_F(CallLogTest, ValuesTakeTheirOwnSizeAndTheCallersCode)
{
    offerLogger("logger-full", "2.7");
    const int32_t autoStart32 = 2;
    const uint8_t autoStart8 = 3;
    const uint32_t ticks = 70000;
    const uint64_t taskId = 0x1122334455667788;
    const double minVal = -10.5;
    const void* pointer = &minVal;
    const int32_t* noOutput = nullptr;
    {
        calllog::CallLog call("KexCall");
        call.params([&](calllog::Records& in) {
            in.value("autoStart", autoStart32, calllog::kBool);
            in.value("autoStart", autoStart8, calllog::kBool);
            in.value("highTicks", ticks, calllog::kF64);
            in.value("minVal", minVal, calllog::kWaveformF64);
            in.value("reference", pointer, calllog::kPointer);
            in.enumValue("terminalConfig", 4247, -1);
        });
        call.returns(0, [&](calllog::Records& out) {
            out.valueAt("*isDoneValue", noOutput, calllog::kU32);
            out.valueAt("*taskID", &taskId, calllog::kU32);
        });
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 10u);
    const Expected expected[] = {
        {kKivParam, 0, "autoStart", 4, 4, 21}, {kKivParam, 1, "autoStart", 1, 1, 21},
        {kKivParam, 2, "highTicks", 4, 4, 19}, {kKivParam, 3, "minVal", 8, 8, 81},
        {kKivParam, 4, "reference", 8, 8, 15}, {kKivParam, 5, "terminalConfig", 4, 8, 103},
        {kKivEndParams, 6, "", 0, 0, 0},       {kKivReturn, 0, "*taskID", 8, 8, 1},
        {kKivFunctionReturn, 1, "", 4, 4, 23}, {kKivEndReturns, 2, "", 0, 0, 0},
    };
    expectRecords(all, expected);
    EXPECT_EQ(int32At(all[0]), 2);
    EXPECT_EQ(all[1].data[0], 3);
    EXPECT_EQ(int32At(all[5]), 4247) << "the enumeration first";
    EXPECT_EQ(int32At(all[5], 4), -1);
    uint64_t recordedId = 0;
    std::memcpy(&recordedId, all[7].data, sizeof recordedId);
    EXPECT_EQ(recordedId, taskId);
}

TEST_F(CallLogTest, TextsAreTheHostsBytesAsTheyStand)
{
    offerLogger("logger-full", "2.7");
    HostText withNul("ab\0", 3);
    HostText emptyText("", 0);
    OtStringBlock* noBlock = nullptr;
    const OtString blockless = &noBlock;
    const OtString withNulHandle = withNul.handle();
    {
        calllog::CallLog call("KexCall");
        call.params([&](calllog::Records& in) {
            in.taskName("");
            in.hostText("physicalChannelName", withNulHandle);
            in.hostText("activeProperty", &withNulHandle);
            in.hostText("nullHandle", OtString{nullptr});
            in.hostText("noBlock", blockless);
            in.hostText("nullPointer", static_cast<const OtString*>(nullptr));
            in.hostText("empty", emptyText.handle());
            in.taskName("_invalidTask");
        });
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 8u);
    const Expected expected[] = {
        {kKivParam, 0, "physicalChannelName", 1, 3, 79}, {kKivParam, 1, "activeProperty", 1, 3, 79},
        {kKivParam, 2, "nullHandle", 1, 0, 79},          {kKivParam, 3, "noBlock", 1, 0, 79},
        {kKivParam, 4, "nullPointer", 1, 0, 79},         {kKivParam, 5, "empty", 1, 0, 79},
        {kKivParam, 6, "taskName", 1, 12, 79},           {kKivEndParams, 7, "", 0, 0, 0},
    };
    expectRecords(all, expected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[0].data), 3), std::string("ab\0", 3));
    for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(all[i].dataWasNull) << i;
}

TEST_F(CallLogTest, ArraysAreRecordedInPart)
{
    EXPECT_EQ(calllog::arrayByteCount(3, 4), 12u);
    EXPECT_EQ(calllog::arrayByteCount(20, 4), 32u);
    EXPECT_EQ(calllog::arrayByteCount(0, 8), 0u);
    EXPECT_EQ(calllog::arrayByteCount(-5, 8), 0u);
}

TEST_F(CallLogTest, HostArraysRecordTheirSizesAndTheirFirstElements)
{
    offerLogger("logger-full", "2.7");
    HostArray<int32_t> three({3}, 4, {1, 2, 3});
    HostArray<int32_t> twenty({20}, 4, std::vector<int32_t>(20, 7));
    HostArray<double> doubles({2}, 8, {1.25, 2.5});
    HostArray<double> rows({2, 3}, 8, {1, 2, 3, 4, 5, 6});
    HostArray<uint8_t> wide({4, 1000}, 8, std::vector<uint8_t>(4000, 9));
    HostArray<int16_t> negative({-1}, 4, {});
    HostArray<int16_t>::Block* noBlock = nullptr;
    {
        calllog::CallLog call("KexCall");
        call.params([&](calllog::Records& in) {
            in.array1D<int32_t>("three", three.handle(), calllog::kI32Array);
            in.array1D<int32_t>("twenty", twenty.handle(), calllog::kI32Array);
            in.array1D<double>("doubles", doubles.handle(), calllog::kF64Array);
            in.array2D<double>("data", rows.handle(), calllog::kF64Array);
            in.array1D<int16_t>("none", static_cast<HostArray<int16_t>::Block**>(nullptr), calllog::kI16Array);
            in.array1D<int16_t>("noBlock", &noBlock, calllog::kI16Array);
            in.array2D<uint8_t>("wide", wide.handle(), calllog::kU8Array);
            in.array1D<int16_t>("negative", negative.handle(), calllog::kI16Array);
        });
    }
    const std::vector<KivRecord> all = records();
    const Expected expected[] = {
        {kKivParam, 0, "three.size", 4, 4, 3},     {kKivParam, 1, "three", 4, 12, 4},
        {kKivParam, 2, "twenty.size", 4, 4, 3},    {kKivParam, 3, "twenty", 4, 32, 4},
        {kKivParam, 4, "doubles.size", 4, 4, 3},   {kKivParam, 5, "doubles", 8, 16, 20},
        {kKivParam, 6, "data.size[0]", 4, 4, 3},   {kKivParam, 7, "data.size[1]", 4, 4, 3},
        {kKivParam, 8, "data", 8, 48, 20},         {kKivParam, 9, "wide.size[0]", 4, 4, 3},
        {kKivParam, 10, "wide.size[1]", 4, 4, 3},  {kKivParam, 11, "wide", 1, 8, 10},
        {kKivParam, 12, "negative.size", 4, 4, 3}, {kKivParam, 13, "negative", 2, 0, 8},
        {kKivEndParams, 14, "", 0, 0, 0},
    };
    ASSERT_EQ(all.size(), std::size(expected)) << "a null handle or block records nothing";
    expectRecords(all, expected);
    EXPECT_EQ(int32At(all[0]), 3);
    EXPECT_EQ(int32At(all[1], 8), 3);
    double first = 0;
    std::memcpy(&first, all[5].data, sizeof first);
    EXPECT_EQ(first, 1.25) << "doubles start 8 bytes into the block";
    EXPECT_EQ(int32At(all[6]), 2);
    EXPECT_EQ(int32At(all[7]), 3);
    std::memcpy(&first, all[8].data + 40, sizeof first);
    EXPECT_EQ(first, 6.0);
    EXPECT_EQ(all[11].data[0], 9) << "a 2-D array's elements start 8 bytes in";
}

TEST_F(CallLogTest, TextArraysRecordTheirCountAndTheirFirstFiveTexts)
{
    offerLogger("logger-full", "2.7");
    std::vector<HostText> texts;
    for (const char* text : {"Dev1", "Dev2", "", "Dev4", "Dev5", "Dev6"}) texts.emplace_back(text, strlen(text));
    std::vector<OtString> items;
    for (HostText& text : texts) items.push_back(text.handle());
    items[3] = nullptr;
    HostArray<OtString> names({static_cast<int32_t>(items.size())}, 8, items);
    {
        calllog::CallLog call("KexCall");
        call.returns(0, [&](calllog::Records& out) {
            out.stringArray("*paramValue", reinterpret_cast<OtStringArray>(names.handle()));
            out.stringArray("none", OtStringArray{nullptr});
        });
    }
    const std::vector<KivRecord> all = records();
    const Expected expected[] = {
        {kKivReturn, 0, "*paramValue.size", 4, 4, 3}, {kKivReturn, 1, "*paramValue[0]", 1, 4, 79},
        {kKivReturn, 2, "*paramValue[1]", 1, 4, 79},  {kKivReturn, 3, "*paramValue[2]", 1, 0, 79},
        {kKivReturn, 4, "*paramValue[3]", 1, 0, 79},  {kKivReturn, 5, "*paramValue[4]", 1, 4, 79},
        {kKivFunctionReturn, 6, "", 4, 4, 23},        {kKivEndReturns, 7, "", 0, 0, 0},
    };
    ASSERT_EQ(all.size(), std::size(expected));
    expectRecords(all, expected);
    EXPECT_EQ(int32At(all[0]), 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[5].data), 4), "Dev5");
}

TEST_F(CallLogTest, WaveformsRecordTheirDeltaXAndFirstSamplesUnderNamesOfAtMost31Characters)
{
    offerLogger("logger-full", "2.7");
    const std::vector<double> analog(20, 0.5);
    const uint8_t digital[] = {1, 0, 1};
    const double deltaX[] = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007};
    {
        calllog::CallLog call("KexCall");
        call.returns(0, [&](calllog::Records& out) {
            // Seven waveforms in the host's array: the first five are recorded.
            for (int32_t i = 0; i < 7 && uint64_t(i) < calllog::kRecordedWaveforms; ++i) {
                out.waveformItem("waveformArray", i, deltaX[i], analog.data(), analog.size() - i, calllog::kF64Array);
            }
            out.waveform("hWaveform", deltaX[0], digital, std::size(digital), calllog::kU8Array);
            out.waveformItem("aVeryLongWaveformArrayName", 12, deltaX[0], analog.data(), 2, calllog::kF64Array);
        });
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 16u);
    for (uint32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Expected pair[] = {
            {kKivReturn, 2 * i, "", 8, 8, 81},
            {kKivReturn, 2 * i + 1, "", 8, 64, 20},
        };
        expectRecords({all[2 * i], all[2 * i + 1]}, pair, false);
        EXPECT_EQ(std::string(all[2 * i].name), "waveformArray[" + std::to_string(i) + "].DeltaX");
        EXPECT_EQ(std::string(all[2 * i + 1].name), "waveformArray[" + std::to_string(i) + "].data");
        double recorded = 0;
        std::memcpy(&recorded, all[2 * i].data, sizeof recorded);
        EXPECT_EQ(recorded, deltaX[i]);
    }
    const Expected rest[] = {
        {kKivReturn, 10, "hWaveform.DeltaX", 8, 8, 81},
        {kKivReturn, 11, "hWaveform.data", 1, 3, 10},
        {kKivReturn, 12, "aVeryLongWaveformArrayName[12].", 8, 8, 81},
        {kKivReturn, 13, "aVeryLongWaveformArrayName[12].", 8, 16, 20},
    };
    expectRecords({all.begin() + 10, all.begin() + 14}, rest);
}

// The extended error text for the log alone, over the stand-in host.
class CallLogErrorText : public CallLogTest {
protected:
    testsupport::HostRuntime host_{"otrt.dll"};
};

TEST_F(CallLogErrorText, IsFormattedIntoAHandleOfItsOwnOnlyWhenReported)
{
    ASSERT_NE(host_.module(), nullptr);
    offerLogger("logger-full", "2.7");
    zuerr::Status failed;
    failed.fail({-200088, "nZUMSTS::kErrorInvalidTask"});
    OtString reported = nullptr;
    OtString quiet = nullptr;
    const int64_t handlesBefore = host_.liveHandles();
    {
        calllog::CallLog call("KexCall");
        call.returns(failed.code, [&](calllog::Records& out) {
            out.errorText("extendedErrorInfoForKiv", failed, true, reported);
            out.errorText("extendedErrorInfoForKiv", failed, false, quiet);
        });
    }
    const std::vector<KivRecord> all = records();
    ASSERT_EQ(all.size(), 4u);
    const Expected expected[] = {
        {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 8, 79},
        {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
        {kKivFunctionReturn, 2, "", 4, 4, 23},
        {kKivEndReturns, 3, "", 0, 0, 0},
    };
    expectRecords(all, expected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[0].data), 8), "<append>");
    EXPECT_EQ(quiet, nullptr);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(host_.liveHandles(), handlesBefore + 1) << "the caller's to dispose";
    host_.entry<int32_t(OtString)>("DSDisposeHandle")(reported);
}

} // namespace
