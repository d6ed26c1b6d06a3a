// The paths that end a counter read early, through the DLL: an incoming error, an unknown task, a
// null output or array, a buffer of another shape; and the outputs of a pair read that did not
// succeed.

#include "counterReads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;
using namespace testsupport::counterreads;

TEST_F(CounterReadTest, AnIncomingErrorEmptiesTheArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const char* name :
         {"1ChanNSamp1DF64_130", "1ChanNSamp1DU32_130", "1ChanNSamp1DFreq", "1ChanNSamp1DTime", "1ChanNSamp1DTicks"}) {
        SCOPED_TRACE(name);
        const CounterRead& c = rowNamed(kReads, name);
        Outputs out;
        out.array = array<double>({4}, {1.0, 2.0, 3.0, 4.0});
        const OtArrayBlock* block = *out.array;
        OtString errorInfo = text(kHostText);

        EXPECT_EQ(c.call(task, -1, out, errorInfo), 0);

        expectEmptiedInPlace(out.array, 1, block, errorInfo);
        const auto returns = returnsOf(CallLogView::lastCall());
        CallLogView::expect(returns, expectedReturns({{"data.size", 4, 4, kLoggedI32},
                                                      {"data", c.data[1].elementSize, 0, c.data[1].typeCode}},
                                                     kLogTextRecord, 0));
        ASSERT_EQ(returns.size(), 5u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[0]), 0);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[3]), 0);
    }
}

// The text the host receives is the one the log records, in either form; the host's numbers keep
// what it passed, and the log records those.
TEST_F(CounterReadTest, AnUnknownTaskIsReportedWithoutRegisteringOrWritingTheOutputs)
{
    CallLogView::offer();
    createTask(kTaskName);
    for (const CounterRead& c : kReads) {
        SCOPED_TRACE(c.name);
        Outputs out = outputsFor(c);
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(kUnknownTask, 0, out, errorInfo), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        const auto returns = returnsOf(CallLogView::lastCall());
        ASSERT_EQ(returns.size(), c.data.size() + 3);
        const KivRecord& error = returns[c.data.size()];
        EXPECT_EQ(std::string(error.name), c.errorRecord);
        EXPECT_EQ(CallLogView::text(error), textOf(errorInfo).substr(0, kKivDataLength));
        EXPECT_EQ(error.byteCount, textOf(errorInfo).size());
        EXPECT_EQ(CallLogView::value<int32_t>(returns[c.data.size() + 1]), kInvalidTask);
        if (readsArray(c)) continue;
        const std::vector<double> passed(c.host.size(), c.hostValues(Outputs{})[0]);
        EXPECT_EQ(c.hostValues(out), passed);
        EXPECT_EQ(loggedValues(returns), passed);
    }
}

// A null output is refused before the task is looked up; the other output is not written, and
// the log records neither.
TEST_F(CounterReadTest, ANullOutputIsRefusedBeforeTheLookup)
{
    using NullCall = int32_t (*)(uint64_t task, Outputs & out, OtString errorInfo);
    struct NullCase {
        const char* name;
        NullCall call;
    };
    const NullCase cases[] = {
        {"F64", [](uint64_t t, Outputs&, OtString e) { return KexCtrRead1Chan1SampF64(t, kTimeout, nullptr, e); }},
        {"U32", [](uint64_t t, Outputs&, OtString e) { return KexCtrRead1Chan1SampU32(t, kTimeout, nullptr, e); }},
        {"FreqWithoutFrequency",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampFreq(t, kTimeout, nullptr, &o.f64[1], e);
         }},
        {"FreqWithoutDutyCycle",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampFreq(t, kTimeout, &o.f64[0], nullptr, e);
         }},
        {"TimeWithoutHighTime",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTime(t, kTimeout, nullptr, &o.f64[1], e);
         }},
        {"TimeWithoutLowTime", [](uint64_t t, Outputs& o,
                                  OtString e) { return KexCtrRead1Chan1SampTime(t, kTimeout, &o.f64[0], nullptr, e); }},
        {"TicksWithoutHighTicks",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTicks(t, kTimeout, nullptr, &o.u32[1], e);
         }},
        {"TicksWithoutLowTicks",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTicks(t, kTimeout, &o.u32[0], nullptr, e);
         }},
    };
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().setOutput("readScalarCounterDutyCycleAndFrequencyF64", PairF64{0.25, 1000.0});
    plugin().setOutput("readScalarCounterHighAndLowTimesF64", PairF64{0.002, 0.003});
    plugin().setOutput("readScalarCounterHighAndLowTicksU32", PairU32{3, 5});
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outputs out;
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(task, out, errorInfo), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(out.f64[0], kHostF64);
        EXPECT_EQ(out.f64[1], kHostF64);
        EXPECT_EQ(out.u32[0], kHostU32);
        EXPECT_EQ(out.u32[1], kHostU32);
        const auto returns = returnsOf(CallLogView::lastCall());
        CallLogView::expect(returns, expectedReturns({}, kLogTextRecord, textOf(errorInfo).size()));
        ASSERT_EQ(returns.size(), 3u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }
}

// Once the task is found the pair reaches the host's outputs, whatever happened after: what the
// plug-in did not write is 0.
TEST_F(CounterReadTest, APairReadThatFailsAfterTheLookupGivesTheHostZeros)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const char* name : {"1Chan1SampFreq", "1Chan1SampTime", "1Chan1SampTicks"}) {
        const CounterRead& c = rowNamed(kReads, name);
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(name) + (refused ? ", registration refused" : ", plug-in error"));
            plugin().reset();
            testsupport::setCleanupResult(host_, refused ? 1 : 0);
            if (!refused) plugin().fail(c.entry, kPluginError);
            Outputs out;

            EXPECT_EQ(c.call(task, 0, out, text("")), refused ? kRegistrationRefused : kPluginError);

            EXPECT_EQ(plugin().calls().size(), refused ? 0u : 1u);
            EXPECT_EQ(c.hostValues(out), (std::vector<double>{0, 0}));
            EXPECT_EQ(loggedValues(returnsOf(CallLogView::lastCall())), (std::vector<double>{0, 0}));
        }
    }
    testsupport::setCleanupResult(host_, 0);
}

// The buffer of each array read takes only the shape of its name.
TEST_F(CounterReadTest, EachArrayTakesOnlyItsShape)
{
    struct ShapeCase {
        const char* name;
        uint32_t channels;
        uint64_t samplesPerChannel;
    };
    const ShapeCase cases[] = {
        {"1ChanNSamp1DF64_130", 2, 1}, {"1ChanNSamp1DU32_130", 2, 1}, {"NChan1Samp1DU32", 1, 2},
        {"NChan1Samp1DF64", 1, 2},     {"1ChanNSamp1DFreq", 2, 1},    {"1ChanNSamp1DTime", 2, 1},
        {"1ChanNSamp1DTicks", 2, 1},
    };
    const uint64_t task = createTask(kTaskName);
    for (const ShapeCase& s : cases) {
        SCOPED_TRACE(s.name);
        const CounterRead& c = rowNamed(kReads, s.name);
        plugin().reset();
        plugin().fillOnRead(c.entry, s.channels, s.samplesPerChannel);
        Outputs out = outputsFor(c);
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(task, 0, out, errorInfo), kBadCount);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(c.hostValues(out), std::vector<double>{});
        EXPECT_EQ(plugin().callsTo(c.entry).size(), 1u);
    }
}

// The adapter refuses a null array inside the registration, which is removed before the report.
TEST_F(CounterReadTest, ANullArrayIsRefusedInsideTheRegistrationAndRecordsNoData)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const CounterRead& c : kReads) {
        if (!readsArray(c)) continue;
        SCOPED_TRACE(c.name);
        Outputs out;
        OtString errorInfo = text("");
        const std::string before = cleanupLog();

        EXPECT_EQ(c.call(task, 0, out, errorInfo), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog().substr(before.size()), registration(task) + kRemoval);
        EXPECT_TRUE(plugin().calls().empty());
        const auto returns = returnsOf(CallLogView::lastCall());
        ASSERT_EQ(returns.size(), 3u);
        EXPECT_EQ(std::string(returns[0].name), c.errorRecord);
        EXPECT_EQ(returns[0].byteCount, textOf(errorInfo).size());
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }
}

} // namespace
