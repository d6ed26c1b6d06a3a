// The refusals that the writes raise themselves, with the report each carries: the caller's null
// locations, and the checks of the waveforms a write is given. Through the DLL their extended error
// text names no translator, so only here can the constant and the place of each be seen.

#include "reportText.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/waveform.h"
#include "zuotai_tt/otwrite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kAnalog = 6;
constexpr int32_t kDigital = 10;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The whole report of an error that a write raises.
std::string reportOf(const char* constant)
{
    return std::string(R"({"error_constant":")") + constant +
           R"(","file":"zuotai_tt/otwrite","line":0,"component":"zuotai_tt_mbcs"})";
}

zuferry::SampleBlock block(int32_t kind, int32_t samples, double dt)
{
    zuferry::SampleBlock made{};
    made.kind = kind;
    made.sampleCount = samples;
    made.dt = dt;
    return made;
}

struct Refusal {
    const char* name;
    std::function<void(zuerr::Status&)> check;
    int32_t code; // 0: nothing raised
    const char* constant;
};

void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

const int32_t kValue = 0;

const Refusal kRefusals[] = {
    {"NullCount", [](zuerr::Status& s) { otwrite::refuseNullOutputs(nullptr, &kValue, s); }, -52005,
     "zuapalerr_invalidParameter"},
    {"NullValue",
     [](zuerr::Status& s) {
         int32_t written = 0;
         otwrite::refuseNullOutputs(&written, nullptr, s);
     },
     -52005, "zuapalerr_invalidParameter"},
    {"BothGiven",
     [](zuerr::Status& s) {
         int32_t written = 0;
         EXPECT_FALSE(otwrite::refuseNullOutputs(&written, &kValue, s));
     },
     0, ""},
    {"DigitalWhereAnalogExpected",
     [](zuerr::Status& s) { otwrite::checkWaveformKind(block(kDigital, 3, 1), kAnalog, s); }, -200095,
     "nZUMSTS::kErrorAnalogWaveformExpected"},
    {"AnalogWhereDigitalExpected",
     [](zuerr::Status& s) { otwrite::checkWaveformKind(block(kAnalog, 3, 1), kDigital, s); }, -200094,
     "nZUMSTS::kErrorDigitalWaveformExpected"},
    {"AnyAnalogTypeExpected", [](zuerr::Status& s) { otwrite::checkWaveformKind(block(kAnalog, 3, 1), 9, s); }, -200095,
     "nZUMSTS::kErrorAnalogWaveformExpected"},
    {"NoKnownTypeExpected", [](zuerr::Status& s) { otwrite::checkWaveformKind(block(kAnalog, 3, 1), 4, s); }, -50003,
     "zupalerr_badSelector"},
    {"KindAsExpected", [](zuerr::Status& s) { otwrite::checkWaveformKind(block(kDigital, 3, 1), kDigital, s); }, 0, ""},
    {"CountsDiffer", [](zuerr::Status& s) { otwrite::checkWaveformsConsistent(block(kAnalog, 4, 1), 3, 1, false, s); },
     -200103, "nZUMSTS::kErrorInconsistentNumSamplesToWrite"},
    {"DtsDiffer", [](zuerr::Status& s) { otwrite::checkWaveformsConsistent(block(kAnalog, 3, 2), 3, 1, true, s); },
     -209824, "nZUMSTS::kErrorInconsistentDTToWrite"},
    {"NaNDtWhereADtIsExpected",
     [](zuerr::Status& s) { otwrite::checkWaveformsConsistent(block(kAnalog, 3, kNaN), 3, 1, true, s); }, -209824,
     "nZUMSTS::kErrorInconsistentDTToWrite"},
    {"CountsAndDtsDiffer",
     [](zuerr::Status& s) { otwrite::checkWaveformsConsistent(block(kAnalog, 4, 2), 3, 1, true, s); }, -200103,
     "nZUMSTS::kErrorInconsistentNumSamplesToWrite"},
    {"DtsDifferUnasked",
     [](zuerr::Status& s) { otwrite::checkWaveformsConsistent(block(kAnalog, 3, 2), 3, 1, false, s); }, 0, ""},
    {"SeveralSamples", [](zuerr::Status& s) { otwrite::refuseSeveralSamples(2, s); }, -200673,
     "nZUMSTS::kErrorWroteMultiSampsUsingSingleSampWrite"},
    {"OneSample", [](zuerr::Status& s) { otwrite::refuseSeveralSamples(1, s); }, 0, ""},
};

class WriteRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(WriteRefusal, RaisesItsErrorFromTheWritesSource)
{
    const Refusal& c = GetParam();
    zuerr::Status status;
    c.check(status);
    EXPECT_EQ(status.code, c.code);
    if (c.code == 0) {
        EXPECT_EQ(status.text(), nullptr);
        return;
    }
    EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)), reportOf(c.constant));
}

// An error already in the status stays, whatever the check finds.
TEST_P(WriteRefusal, LeavesAnEarlierErrorAlone)
{
    zuerr::Status status;
    status.setCode(kEarlierError);
    GetParam().check(status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(status.text(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Checks, WriteRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace
