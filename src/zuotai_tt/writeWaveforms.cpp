// The waveform writes: the samples of a host array of waveforms, a waveform per channel, analog
// or digital, of any number of samples or of exactly one. Nothing reaches the plug-in until every
// waveform is of the write's kind and as long as the first, and, when the task asks for it, has
// the first one's dt. The waveforms are locked for those checks before the host's abort button is
// registered, and given back only after it is removed.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/OT1DWfmBufferAdapter.h"
#include "zuferry/ot/OT1DWfmLineBufferAdapter.h"
#include "zuferry/ot/waveformWriteChecks.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/waveformRecords.h"
#include "zuotai_tt/frames/writeCall.h"
#include "zuotai_tt/otwrite.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using frames::WaveformSamples;
using zuferry::IWaves;
using zuferry::interfaces::kShapeWaveforms;
using zumivraRedir::ITask;
using namespace zuferry::ot;

// The task's timing attribute that asks every waveform to have the first one's dt.
constexpr uint32_t kAttributeCheckDt = 0x30FC;

constexpr WaveformWriteChecks kChecks{&otwrite::checkWaveformKind, &otwrite::checkWaveformsConsistent};

// What an analog or a digital write records of the waveforms, presents of them to the plug-in,
// checks of them and calls on the task.
struct Analog {
    static constexpr uint32_t kChannelKind = frames::kAnalogOutput;
    static constexpr WaveformSamples kRecorded = WaveformSamples::analog;
    static constexpr auto kOperation = &ITask::writeScaledVectorF64;

    static OT1DWfmBufferAdapter buffer(IWaves* waves, zuerr::Status& status) { return {waves, status}; }
    static bool check(OT1DWfmBufferAdapter& buffer, bool checkDt, zuerr::Status& status)
    {
        return checkAnalogWaveformsToWrite(buffer, checkDt, kChecks, status);
    }
};

// The plug-in can ask each channel for the lines of its own waveform.
struct Digital {
    static constexpr uint32_t kChannelKind = frames::kDigitalOutput;
    static constexpr WaveformSamples kRecorded = WaveformSamples::digital;
    static constexpr auto kOperation = &ITask::writeDigitalWaveformVectorU8;

    static OT1DWfmLineBufferAdapter buffer(IWaves* waves, zuerr::Status& status)
    {
        return {waves, kWfmLineCountPerChannel, status};
    }
    static bool check(OT1DWfmLineBufferAdapter& buffer, bool checkDt, zuerr::Status& status)
    {
        return checkDigitalWaveformsToWrite(buffer, checkDt, kChecks, status);
    }
};

enum class Samples : uint8_t { any, one };

// Whether the task asks for the dt check. The query reports into a copy of the status, which is
// dropped: a query that fails says no and leaves the write's status as it was.
bool asksForDtCheck(ITask& task, const zuerr::Status& status)
{
    zuerr::StatusRecord query = copyStatusRecord(&status);
    const uint8_t asked = task.getTimingAttributeBool(&frames::kEmptyChannelList, kAttributeCheckDt, &query.status);
    return asked != 0 && !query.status.isError();
}

// One waveform write: the waveforms recorded among the inputs as they come, checked, then handed
// to the task's operation under the abort button. The host gets the low half of the count.
template <class Kind> int32_t writeWaveforms(const frames::WriteInputs& write, Samples samples, OtWaves* data)
{
    auto* const waves = reinterpret_cast<IWaves*>(data);
    frames::WriteCall call(write.loggedName, write.task, write.numSamplesWritten);
    call.params([&](calllog::Records& in) {
        write.record(in);
        frames::recordWaveforms(in, waves, Kind::kRecorded);
    });
    call.writeRegisteringInside([&](ITask& found, zuerr::Status& status) {
        const bool checkDt = asksForDtCheck(found, status);
        auto buffer = Kind::buffer(waves, status);
        if (!Kind::check(buffer, checkDt, status)) return int64_t{0};
        if (samples == Samples::one) {
            zuerr::StatusRecord own;
            otwrite::refuseSeveralSamples(buffer.getNumSamples(0, own.status), status);
        }
        const frames::AbortRegistration abort(write.task, status);
        return (found.*Kind::kOperation)(Kind::kChannelKind, buffer.interface(),
                                         zuferry::interfaces::bufferLayout(kShapeWaveforms), write.flag(),
                                         write.timeout, &status);
    });
    return call.finish(write.errorInfo);
}

} // namespace

KEX_EXPORT int32_t KexWriteNChanNSamp1DWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                           int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeWaveforms<Analog>({"KexWriteNChanNSamp1DWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                                  Samples::any, data);
}

KEX_EXPORT int32_t KexWriteNChanNSamp1DDigWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeWaveforms<Digital>(
        {"KexWriteNChanNSamp1DDigWfm", task, timeout, autoStart, numSamplesWritten, errorInfo}, Samples::any, data);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1DDigWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeWaveforms<Digital>(
        {"KexWriteNChan1Samp1DDigWfm", task, timeout, autoStart, numSamplesWritten, errorInfo}, Samples::one, data);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1DWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                           int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeWaveforms<Analog>({"KexWriteNChan1Samp1DWfm", task, timeout, autoStart, numSamplesWritten, errorInfo},
                                  Samples::one, data);
}
