// The counter writes through the exports: one pair reaches its entry in the entry's order (the
// duty cycle before the frequency), the pairs of a host array as one sample each, of every channel
// or of the one channel; the log counts the values of the pairs.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

// Checks the writes of counter pairs through the exports, mostly from a table. Each entry joins an
// export and its arguments with the text of the plug-in call it should lead to and the values it
// should log. The table leaves this file as rows that carry their own check and run it on whatever
// export table they are given, while null arrays are tested here on the fixture.
class WriteCounterTest : public SampleWriteTest {};

// A write of one pair, its members as the export takes them.
template <class Export, class Value> MakeWrite one(Export write, Value first, Value second)
{
    // Works in two steps because the task is known only once a test runs: the table keeps the
    // outer closure, and calling that with a fixture and a task gives the write. The arguments are
    // copied but the fixture is held by reference, so the write must not outlive it. Both members
    // share one deduced type, hence 3u beside 4000000000u in the ticks row.
    return [=](SampleWriteTest& fixture, uint64_t task) -> Write {
        return [=, &fixture](int32_t* written) {
            return write(task, kTimeout, kAutoStart, first, second, written, fixture.text(""));
        };
    };
}
// Must stay above kWrites, since objects of one file are initialised in the order of their
// definition. Two rows use it: as 2x1 for two channels, and as 1x2 for two samples of one channel.
const auto twoFrequencies = hostArray<PairF64>({2}, {{0.5, 100}, {0.25, 200}});
const auto threeTicks = hostArray<PairU32>({3}, {{1, 2}, {3, 4}, {5, 6}});

// The logged array values are single numbers, as many as the array has pairs but at most eight:
// three tick pairs give 1, 2, 3 and ten give 1 to 8. The call text counts whole pairs, so ten show
// eight, up to {15,16}, then dots. An empty array is expected as 0x0, not 1x0.
const WriteCase kWrites[] = {
    {"KexWrite1Chan1SampCtrFreq",
     one(KexWrite1Chan1SampCtrFreq, 1000.0, 0.25),
     "writeScalarCounterDutyCycleAndFrequencyF64(task1,10132,1,2.5,{0.25,1000})",
     {logged<double>("frequency", kLoggedF64, {1000}), logged<double>("dutyCycle", kLoggedF64, {0.25})}},
    {"KexWrite1Chan1SampCtrTime",
     one(KexWrite1Chan1SampCtrTime, 0.125, 0.375),
     "writeScalarCounterHighAndLowTimesF64(task1,10132,1,2.5,{0.125,0.375})",
     {logged<double>("highTime", kLoggedF64, {0.125}), logged<double>("lowTime", kLoggedF64, {0.375})}},
    {"KexWrite1Chan1SampCtrTicks",
     one(KexWrite1Chan1SampCtrTicks, 3u, 4000000000u),
     "writeScalarCounterHighAndLowTicksU32(task1,10132,1,2.5,{3,4000000000})",
     {logged<uint32_t>("highTicks", kLoggedU32, {3}), logged<uint32_t>("lowTicks", kLoggedU32, {4000000000u})}},
    {"KexWriteNChan1SampCtrFreq",
     over(KexWriteNChan1SampCtrFreq, twoFrequencies),
     "writeVectorCounterDutyCycleAndFrequencyF64(task1,10132,{2x1:{0.5,100},{0.25,200}},{0,0},1,2.5)",
     {sizeLogged("data.size", 2), logged<double>("data", kLoggedF64Array, {0.5, 100})}},
    {"KexWriteNChan1SampCtrTime",
     over(KexWriteNChan1SampCtrTime, hostArray<PairF64>({1}, {{0.125, 0.5}})),
     "writeVectorCounterHighAndLowTimesF64(task1,10132,{1x1:{0.125,0.5}},{0,0},1,2.5)",
     {sizeLogged("data.size", 1), logged<double>("data", kLoggedF64Array, {0.125})}},
    {"KexWriteNChan1SampCtrTicks",
     over(KexWriteNChan1SampCtrTicks, threeTicks),
     "writeVectorCounterHighAndLowTicksU32(task1,10132,{3x1:{1,2},{3,4},{5,6}},{0,0},1,2.5)",
     {sizeLogged("data.size", 3), logged<uint32_t>("data", kLoggedU32Array, {1, 2, 3})}},
    {"KexWrite1ChanNSampCtrFreq",
     over(KexWrite1ChanNSampCtrFreq, hostArray<PairF64>({3}, {{0.5, 10}, {0.75, 20}, {0.25, 30}})),
     "writeVectorCounterDutyCycleAndFrequencyF64(task1,10132,{1x3:{0.5,10},{0.75,20},{0.25,30}},{0,0},1,2.5)",
     {sizeLogged("data.size", 3), logged<double>("data", kLoggedF64Array, {0.5, 10, 0.75})}},
    {"KexWrite1ChanNSampCtrFreq",
     over(KexWrite1ChanNSampCtrFreq, hostArray<PairF64>({0}, {})),
     "writeVectorCounterDutyCycleAndFrequencyF64(task1,10132,{0x0:},{0,0},1,2.5)",
     {sizeLogged("data.size", 0), logged<double>("data", kLoggedF64Array, {})},
     kLoggedBool,
     "empty"},
    {"KexWrite1ChanNSampCtrTime",
     over(KexWrite1ChanNSampCtrTime, twoFrequencies),
     "writeVectorCounterHighAndLowTimesF64(task1,10132,{1x2:{0.5,100},{0.25,200}},{0,0},1,2.5)",
     {sizeLogged("data.size", 2), logged<double>("data", kLoggedF64Array, {0.5, 100})}},
    {"KexWrite1ChanNSampCtrTicks",
     over(KexWrite1ChanNSampCtrTicks,
          hostArray<PairU32>(
              {10}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}})),
     "writeVectorCounterHighAndLowTicksU32(task1,10132,{1x10:{1,2},{3,4},{5,6},{7,8},{9,10},{11,12},{13,14},"
     "{15,16},...},{0,0},1,2.5)",
     {sizeLogged("data.size", 10), logged<uint32_t>("data", kLoggedU32Array, {1, 2, 3, 4, 5, 6, 7, 8})}},
};

// The three single-pair exports are left out because they take their members by value, so no data
// pointer can be null.
TEST_F(WriteCounterTest, ANullArrayFailsInItsBufferWithTheAbortButtonRegistered)
{
    const uint64_t task = createTask();
    expectNullArraysFailInTheirBuffers(task, {KexWriteNChan1SampCtrFreq, KexWriteNChan1SampCtrTime,
                                              KexWriteNChan1SampCtrTicks, KexWrite1ChanNSampCtrFreq,
                                              KexWrite1ChanNSampCtrTime, KexWrite1ChanNSampCtrTicks});
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::counterWriteRows()
{
    std::vector<SampleRow> rows;
    for (const WriteCase& c : kWrites) {
        // The closure refers to the table's own element, which lives as long as the program.
        // Looping over copies, or making the table local, would leave the returned rows with
        // dangling references.
        rows.push_back({c.name, c.form, [&c](SampleExportTable& t) { t.expectWriteRow(c, "counterWriter"); }});
    }
    return rows;
}
