// The library against peers built with the Microsoft C++ ABI, as the real host, plug-ins and
// alarms library are: what differs from MinGW's ABI. The host's waveforms are objects of that
// compiler whose virtual tables the library calls; a plug-in of that compiler sizes, fills and
// reads them through the buffer and the attribute accessor (times returned by value), takes the
// layout and the counter pairs by value, and grows statuses through the other side's allocator;
// the host's alarms library drives a timing source through its virtual table.

#include "../../standins/msvcPeer/msvcPeer.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using Words = std::array<uint32_t, 4>;

// The fixture registers its device class under this same name, so the controls called here and the
// library work on one module.
constexpr const char* kPeerPlugin = "zumivraMsvc";
constexpr int32_t kAnalogWaveform = 6;
// The peer sees the one channel mc1 under all three kinds. The kind follows from the export
// called: reading gives 10100, an analog write 10102, a counter write 10132.
constexpr uint32_t kAnalogInput = 10100;
constexpr uint32_t kAnalogOutput = 10102;
constexpr uint32_t kCounterOutput = 10132;
constexpr uint32_t kShapeWaveforms = 2;
constexpr int32_t kBadSelector = -50003;

Words words(const OtAbsoluteTime& time)
{
    // Four unsigned words can be compared with one ==. The cast matters for a negative t4: -1
    // becomes 0xFFFFFFFF, which is what the write test expects for its second channel.
    return {time.t1, time.t2, time.t3, static_cast<uint32_t>(time.t4)};
}

// A control of a peer's module, by its prototype in msvcPeer.h.
template <class Function> Function* control(HMODULE module, const char* name)
{
    // A module that is not loaded and a name it does not export end in the same exception, so no
    // caller ever gets a null function pointer.
    auto* function = module != nullptr ? GetProcAddress(module, name) : nullptr;
    if (function == nullptr) throw std::runtime_error(std::string("the peer has no control ") + name);
    // The detour through void (*)() is deliberate: GCC warns about a direct cast between unrelated
    // function types but accepts this one as an intermediate step.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(function));
}

// The plug-in peer, loaded from the rawn folder as the library loads it, and its host waveforms.
class MsvcPlugin {
public:
    MsvcPlugin() : loaded_(kPeerPlugin) {}

    // The type is taken from the declaration in msvcPeer.h, so a changed prototype there reaches
    // the caller at compile time. The same pattern serves the other controls.
    void reset() const { control<decltype(MsvcPeer_reset)>(module(), "MsvcPeer_reset")(); }
    // Returns a reference to a record the peer holds, not a copy, so it must not be used after the
    // peer is unloaded.
    const MsvcPeerCall& call(MsvcPeerEntry entry) const
    {
        return *control<decltype(MsvcPeer_call)>(module(), "MsvcPeer_call")(entry);
    }
    const MsvcPeerChannel& channel(int32_t index) const
    {
        return *control<decltype(MsvcPeer_channel)>(module(), "MsvcPeer_channel")(index);
    }
    const MsvcPeerOwnStatus& ownStatus() const
    {
        return *control<decltype(MsvcPeer_ownStatus)>(module(), "MsvcPeer_ownStatus")();
    }
    void failNextWrite(int32_t code, uint32_t textBytes) const
    {
        control<decltype(MsvcPeer_failNextWrite)>(module(), "MsvcPeer_failNextWrite")(code, textBytes);
    }
    OtWaves* waves() const { return control<decltype(MsvcPeer_waves)>(module(), "MsvcPeer_waves")(); }
    void setWaveform(int32_t index, int32_t samples, OtAbsoluteTime t0, double dt) const
    {
        control<decltype(MsvcPeer_setWaveform)>(module(), "MsvcPeer_setWaveform")(index, samples, t0, dt);
    }
    int32_t waveformCount() const
    {
        return control<decltype(MsvcPeer_waveformCount)>(module(), "MsvcPeer_waveformCount")();
    }
    const MsvcPeerWaveform& waveform(int32_t index) const
    {
        const MsvcPeerWaveform* held = control<decltype(MsvcPeer_waveform)>(module(), "MsvcPeer_waveform")(index);
        // The peer answers an index it does not hold with null. Throwing makes the test fail with
        // the index in its message, where dereferencing would crash the whole run.
        if (held == nullptr) throw std::runtime_error("the host's array has no waveform " + std::to_string(index));
        return *held;
    }
    int32_t hostMisuses() const { return control<decltype(MsvcPeer_hostMisuses)>(module(), "MsvcPeer_hostMisuses")(); }

private:
    HMODULE module() const { return loaded_.module(); }

    testsupport::PluginStandin loaded_;
};

// A task whose channel's device the peer serves; every waveform the test ends with given back.
class MsvcPeerTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        // The entries form a chain by name: channel mc1 is on device MsvcDev1, which is of class
        // MsvcClass, which names the peer as its plug-in. All three must be stored before
        // createTask asks for mc1.
        storage_.addClass("", "MsvcClass", kPeerPlugin, 0);
        storage_.addDevice("", "MsvcDev1", "MsvcClass", 0);
        storage_.addChannel("", "", "mc1", "MsvcDev1");
        // The tests expect exactly one call per entry, so counts from an earlier test have to go
        // first.
        peer_.reset();
        task_ = createTask("PeerTask", "mc1");
    }
    void TearDown() override
    {
        // These checks run for every test of the fixture and the ones derived from it, whether or
        // not the test touched a waveform, and before the base class takes its part down.
        EXPECT_EQ(peer_.hostMisuses(), 0) << "the host was called outside its slots or its loans";
        for (int32_t i = 0; i < peer_.waveformCount(); ++i) {
            // Zero means that each reference taken on the waveform was released again. A lock left
            // behind is checked separately below.
            EXPECT_EQ(peer_.waveform(i).references, 0) << "waveform " << i << " still lent";
            EXPECT_EQ(peer_.waveform(i).locked, 0) << "waveform " << i << " still locked";
        }
        TaskExportTest::TearDown();
    }

    static void expectWaveformLayout(const MsvcPeerCall& call)
    {
        // The layout arrives by value, so the two zero fields are checked too: other values there
        // would show that the two sides disagree on how it is laid out or passed.
        EXPECT_EQ(call.layout.shape, kShapeWaveforms);
        EXPECT_EQ(call.layout.padding, 0u);
        EXPECT_EQ(call.layout.reserved, 0u);
    }

    MsvcPlugin peer_;
    uint64_t task_ = 0;
};

// What the peer's read writes into each channel, and so reads back through the host.
struct ReadChannel {
    std::vector<double> samples;
    Words t0;
    // The same interval as dtSeconds, in time words: the second word counts 1/2^32 of a second, so
    // 0x20000000 is 0.125 and 0x40000000 is 0.25.
    Words dt;
    double dtSeconds;
    uint8_t flag;
    int32_t i32;
    double f64;
    const char* text;
};
// One row per channel, with every sample, start time and attribute different between the two, so
// that values stored under the wrong channel are noticed.
const ReadChannel kReadChannels[] = {
    {{1, 2, 3}, {0x1000, 0x80000000, 0x5000, 7}, {0, 0x20000000, 0, 0}, 0.125, 0, -7, 2.5, "ch0"},
    {{101, 102, 103}, {0x1001, 0x80000000, 0x5001, 7}, {0, 0x40000000, 0, 0}, 0.25, 1, -8, 3.5, "ch1"},
};

TEST_F(MsvcPeerTest, AWaveformReadSizesFillsTimesAndLabelsTheHostsWaveformsThroughTheirVirtualTables)
{
    OtString errorInfo = text("");
    // The read as a whole must succeed with 0, even though the peer also provokes a refusal during
    // it, which is checked at the end through its own status.
    ASSERT_EQ(KexReadNChanNSamp1DWfm(task_, 3, 1.5, peer_.waves(), errorInfo), 0) << textOf(errorInfo);

    const MsvcPeerCall& call = peer_.call(kMsvcPeerReadWaveforms);
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(call.ownTask, 1);
    EXPECT_EQ(call.channelKind, kAnalogInput);
    expectWaveformLayout(call);
    EXPECT_EQ(call.samples, 3);
    EXPECT_EQ(call.timeout, 1.5);

    ASSERT_EQ(peer_.waveformCount(), 2);
    for (int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        const ReadChannel& expected = kReadChannels[c];
        // The waveform as the host's side holds it after the read. The channel record further down
        // is the other view: what the peer got when it read the same values back.
        const MsvcPeerWaveform& held = peer_.waveform(c);
        EXPECT_EQ(held.kind, kAnalogWaveform);
        EXPECT_EQ(std::vector<double>(held.data, held.data + held.samples), expected.samples);
        EXPECT_EQ(words(held.t0), expected.t0);
        // The host's waveform holds the interval as a double in seconds, while the peer deals in
        // time words. Both intervals are powers of two, so the exact comparison is sound.
        EXPECT_EQ(held.dt, expected.dtSeconds);
        EXPECT_STREQ(held.attributes[kMsvcPeerBool].name, "peerBool");
        EXPECT_EQ(held.attributes[kMsvcPeerBool].boolean, expected.flag);
        EXPECT_STREQ(held.attributes[kMsvcPeerI32].name, "peerI32");
        EXPECT_EQ(held.attributes[kMsvcPeerI32].i32, expected.i32);
        EXPECT_STREQ(held.attributes[kMsvcPeerF64].name, "peerF64");
        EXPECT_EQ(held.attributes[kMsvcPeerF64].f64, expected.f64);
        EXPECT_STREQ(held.attributes[kMsvcPeerText].name, "peerText");
        EXPECT_STREQ(held.attributes[kMsvcPeerText].text, expected.text);

        const MsvcPeerChannel& seen = peer_.channel(c);
        EXPECT_EQ(words(seen.t0), expected.t0);
        // This interval has gone from words to the host's double and back, and must come out as
        // the same words.
        EXPECT_EQ(words(seen.dt), expected.dt);
        EXPECT_EQ(seen.boolValue, expected.flag);
        EXPECT_EQ(seen.i32Value, expected.i32);
        EXPECT_EQ(seen.f64Value, expected.f64);
        EXPECT_STREQ(seen.text, expected.text);
    }

    // The library wrote its refusal into the peer's own status through the peer's allocator,
    // and the peer gave the buffer back.
    const MsvcPeerOwnStatus& own = peer_.ownStatus();
    EXPECT_EQ(own.code, kBadSelector);
    // Only this one field of the JSON text is matched, so the rest of the error text may change
    // without breaking the test.
    EXPECT_THAT(own.text, HasSubstr(R"("error_constant":"zupalerr_badSelector")"));
    EXPECT_EQ(own.liveBlocks, 0);
}

TEST_F(MsvcPeerTest, AWaveformWriteHandsThePeerTheHostsSamplesAndTimes)
{
    peer_.setWaveform(0, 4, {5, 0x40000000, 0x7000, 0}, 0.25);
    // The second start time differs in its last word, -1, to show that a negative value survives
    // the trip.
    peer_.setWaveform(1, 4, {6, 0x40000000, 0x7001, -1}, 0.25);
    // Starts at -1 so that the count has to come from the call. The same is done in the tests
    // below.
    int32_t written = -1;
    OtString errorInfo = text("");
    ASSERT_EQ(KexWriteNChanNSamp1DWfm(task_, 2.5, 1, peer_.waves(), &written, errorInfo), 0) << textOf(errorInfo);
    // The count is per channel: two waveforms of 4 samples give 4, not 8.
    EXPECT_EQ(written, 4);

    const MsvcPeerCall& call = peer_.call(kMsvcPeerWriteWaveforms);
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(call.ownTask, 1);
    EXPECT_EQ(call.channelKind, kAnalogOutput);
    expectWaveformLayout(call);
    EXPECT_EQ(call.autoStart, 1);
    EXPECT_EQ(call.timeout, 2.5);

    struct Seen {
        double first;
        double last;
        Words t0;
    };
    // Only the ends of each waveform are compared: 1 to 4 in the first, 101 to 104 in the second.
    // The offset of 100 tells the channels apart.
    const Seen expected[] = {{1, 4, {5, 0x40000000, 0x7000, 0}}, {101, 104, {6, 0x40000000, 0x7001, 0xFFFFFFFF}}};
    // A quarter of 2^32 is 0x40000000, the word form of the 0.25 given to setWaveform.
    const Words quarterSecond{0, 0x40000000, 0, 0};
    for (int32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        const MsvcPeerChannel& seen = peer_.channel(c);
        EXPECT_EQ(seen.samples, 4u);
        EXPECT_EQ(seen.first, expected[c].first);
        EXPECT_EQ(seen.last, expected[c].last);
        EXPECT_EQ(words(seen.t0), expected[c].t0);
        EXPECT_EQ(words(seen.dt), quarterSecond);
    }
}

// One write of a counter pair and what the peer must see of it. An entry takes either two doubles
// or two 32-bit counts, and the row expects zeros for the pair it does not use.
struct PairCase {
    const char* name;
    std::function<int32_t(uint64_t task, int32_t* written, OtString errorInfo)> write;
    MsvcPeerEntry entry;
    uint8_t autoStart;
    double timeout;
    std::array<double, 2> f64; // in the entry's memory order
    std::array<uint32_t, 2> u32;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PairCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PairCase& row, std::ostream* out)
{
    *out << row.name;
}

class MsvcPairTable : public MsvcPeerTest, public testing::WithParamInterface<PairCase> {};

TEST_P(MsvcPairTable, ACounterPairByValueReachesThePeerIntact)
{
    const PairCase& row = GetParam();
    int32_t written = -1;
    OtString errorInfo = text("");
    ASSERT_EQ(row.write(task_, &written, errorInfo), 0) << textOf(errorInfo);
    EXPECT_EQ(written, 1);
    const MsvcPeerCall& call = peer_.call(row.entry);
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(call.ownTask, 1);
    EXPECT_EQ(call.channelKind, kCounterOutput);
    EXPECT_EQ(call.autoStart, row.autoStart);
    EXPECT_EQ(call.timeout, row.timeout);
    // The peer's plain array is copied into a std::array to be compared by value. The extra
    // parentheses keep the comma of the template arguments from splitting the macro's arguments.
    EXPECT_EQ((std::array<double, 2>{call.pairF64[0], call.pairF64[1]}), row.f64);
    EXPECT_EQ((std::array<uint32_t, 2>{call.pairU32[0], call.pairU32[1]}), row.u32);
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Writes, MsvcPairTable,
                         testing::Values(PairCase{"DutyCycleAndFrequency",
                                                  [](uint64_t task, int32_t* written, OtString errorInfo) {
                                                      // The export takes the frequency first and the duty
                                                      // cycle second, but the pair holds them the other
                                                      // way round: 1000.0 and 0.25 go in, {0.25, 1000.0}
                                                      // is expected.
                                                      return KexWrite1Chan1SampCtrFreq(task, 0.5, 1, 1000.0, 0.25,
                                                                                       written, errorInfo);
                                                  },
                                                  kMsvcPeerWriteFrequency,
                                                  1,
                                                  0.5,
                                                  {0.25, 1000.0},
                                                  {0, 0}},
                                         PairCase{"HighAndLowTimes",
                                                  [](uint64_t task, int32_t* written, OtString errorInfo) {
                                                      // Unlike the frequency pair, the times keep the
                                                      // order of the arguments.
                                                      return KexWrite1Chan1SampCtrTime(task, 0.75, 0, 0.002, 0.003,
                                                                                       written, errorInfo);
                                                  },
                                                  kMsvcPeerWriteTimes,
                                                  0,
                                                  0.75,
                                                  {0.002, 0.003},
                                                  {0, 0}},
                                         PairCase{"HighAndLowTicks",
                                                  [](uint64_t task, int32_t* written, OtString errorInfo) {
                                                      // 4000000000 is above 2147483647, the largest signed
                                                      // 32-bit value, so the row also shows that the ticks
                                                      // stay unsigned.
                                                      return KexWrite1Chan1SampCtrTicks(
                                                          task, 1.25, 1, 70000, 4000000000u, written, errorInfo);
                                                  },
                                                  kMsvcPeerWriteTicks,
                                                  1,
                                                  1.25,
                                                  {0, 0},
                                                  {70000, 4000000000u}}),
                         [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// The peer's text is longer than any buffer the status starts with, so the peer grows it through
// the library's allocator; the library hands the text on to the error text.
TEST_F(MsvcPeerTest, APeersFailureTextGrowsTheLibrarysStatusThroughItsAllocator)
{
    constexpr int32_t kPeerError = -201234;
    constexpr uint32_t kTextBytes = 300;
    // Must come after the fixture's reset and directly before the write it is meant for, since it
    // arms the next write only.
    peer_.failNextWrite(kPeerError, kTextBytes);
    int32_t written = -1;
    OtString errorInfo = text("");
    // The peer's code comes back from the export unchanged.
    EXPECT_EQ(KexWrite1Chan1SampCtrTicks(task_, 1.0, 0, 1, 2, &written, errorInfo), kPeerError);
    // The quotes on both sides are part of the match, so all 300 letters must be there, with none
    // cut off and none added.
    EXPECT_THAT(textOf(errorInfo), HasSubstr(R"("msvc_peer":")" + std::string(kTextBytes, 'p') + "\""));
}

// The recording plug-in serves a device that can drive a timed loop; the host's alarms library is
// the peer, loaded by path before the library asks for it by name and so the one it binds.
class MsvcAlarmsTest : public testsupport::TaskExportTest {
protected:
    // Given as the last argument of addClass, where the fixture above passes 0 for a class that
    // serves no timed loop.
    static constexpr int32_t kServingKind = 1;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. That
        // is why TearDown tests the handle again.
        ASSERT_NE(alarms_, nullptr) << "the alarms peer did not load";
        storage_.addClass("", "LoopClass", kPlugin, kServingKind);
        storage_.addDevice("", "Loop1", "LoopClass", 0);
        storage_.addChannel("", "", "lc", "Loop1");
    }
    void TearDown() override
    {
        if (alarms_ != nullptr) FreeLibrary(alarms_);
        TaskExportTest::TearDown();
    }

    // Counts the timing sources the alarms peer holds: 1 after the export has created one, 0 once
    // it is released.
    int32_t sources() const { return control<decltype(MsvcAlarms_sources)>(alarms_, "MsvcAlarms_sources")(); }
    void drive(MsvcAlarmsOperation operation, void* schedulerAction = nullptr) const
    {
        control<decltype(MsvcAlarms_drive)>(alarms_, "MsvcAlarms_drive")(operation, schedulerAction);
    }

private:
    static std::string besideTheTests(const char* relative)
    {
        char path[MAX_PATH] = {};
        // A null module means the running program, so the peer is found next to the test
        // executable whatever the current directory is.
        GetModuleFileNameA(nullptr, path, sizeof path);
        std::string folder(path);
        // Keeps everything up to and including the last backslash: "C:\t\api.exe" gives "C:\t\".
        // With no backslash, npos + 1 wraps to 0 and the relative path is used alone.
        return folder.substr(0, folder.rfind('\\') + 1) + relative;
    }

    // This initializer runs while the fixture is constructed, so the peer is already in the
    // process before SetUp and before any export is called.
    HMODULE alarms_ = LoadLibraryA(besideTheTests("msvcPeer\\otalarms.dll").c_str());
};

// The plug-in's lines, each control call's flush pointer cut, since its address varies.
std::vector<std::string> withoutFlushPointers(std::vector<std::string> lines)
{
    for (std::string& line : lines) {
        const size_t pointer = line.rfind(",@");
        // rfind with position 0 tests for a prefix. "controlTask(task1,3,@1f0)" becomes
        // "controlTask(task1,3", losing its closing parenthesis too, which is why the expected
        // lines have none. Other lines keep their addresses, so the scheduler action is still
        // compared exactly.
        if (line.rfind("controlTask(", 0) == 0 && pointer != std::string::npos) line.erase(pointer);
    }
    return lines;
}

TEST_F(MsvcAlarmsTest, TheHostsLoopDrivesTheTimingSourceThroughItsVirtualTable)
{
    const uint64_t task = createTask("LoopTask", "lc");
    plugin().setDevices("Loop1");
    OtString errorInfo = text("");
    ASSERT_EQ(KexCreateTimingSourceSignalFromTask(nullptr, kFirstRefnum, 12494, text("Loop"), text(""), errorInfo), 0)
        << textOf(errorInfo);
    ASSERT_EQ(sources(), 1);
    // Drops the calls made while the source was created, so the list below holds only what the
    // loop's operations cause.
    plugin().reset();
    constexpr int32_t kObserver = 5;
    // Set after the reset. The plug-in returns 5 as the observer's number, and the library must
    // write it to attribute 8784 on attaching and name it again when removing the observer.
    plugin().setResult("addSignalEventObserver", kObserver);
    // The loop's scheduler action, handed on unchanged; the plug-in records its address.
    int schedulerAction = 0;
    std::ostringstream actionLine;
    // Builds the address in the form the plug-in records: lower-case hex digits after the "@",
    // without a 0x prefix.
    actionLine << "setSchedulerAction(ts1,@" << std::hex << reinterpret_cast<uintptr_t>(&schedulerAction) << ")";

    drive(kMsvcAlarmsAttach, &schedulerAction);
    drive(kMsvcAlarmsCommit);
    drive(kMsvcAlarmsStart);
    drive(kMsvcAlarmsStop);
    drive(kMsvcAlarmsSendAction7);
    // The order of the lines is checked too. The last four answer commit, start, stop and action 7
    // with the control codes 3, 0, 1 and 7.
    EXPECT_EQ(withoutFlushPointers(plugin().calls()),
              (std::vector<std::string>{"getTimingAttributeU32(task1,[],12399)", actionLine.str(),
                                        "addSignalEventObserver(ts1,0)", "setTimingAttributeU32(task1,[],8784,5)",
                                        "controlTask(task1,3", "controlTask(task1,0", "controlTask(task1,1",
                                        "controlTask(task1,7"}));

    plugin().reset();
    drive(kMsvcAlarmsRelease);
    // Release undoes the attachment in order: the task is stopped, although it was stopped before,
    // attribute 8784 is set to 4294967295 (-1 as unsigned), observer 5 is removed, and the source
    // is destroyed last.
    EXPECT_EQ(withoutFlushPointers(plugin().calls()),
              (std::vector<std::string>{"controlTask(task1,1", "setTimingAttributeU32(task1,[],8784,4294967295)",
                                        "removeSignalEventObserver(ts1,5)", "destroyTimingSource(ts1)"}));
    EXPECT_EQ(sources(), 0);
    // Releasing the source does not end the task: its refnum still leads to the same session.
    EXPECT_EQ(sessionOf(kFirstRefnum), task);
}

} // namespace
