// The waveform reads: scaled analog samples, or digital samples of a byte a line, into the host's
// waveforms: an array with a waveform per channel, or the one waveform of a one-channel read;
// each for a number of samples or for a duration, which the plug-in turns into samples. The
// plug-in sizes the waveforms and writes their samples, t0 and dt through the adapter.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/OT1DWfmBufferAdapter.h"
#include "zuferry/ot/OT1DWfmLineBufferAdapter.h"
#include "zuferry/ot/OTWfmBufferAdapter.h"
#include "zuferry/ot/OTWfmLineBufferAdapter.h"
#include "zuotai_tt/frames/readCall.h"
#include "zuotai_tt/frames/waveformRecords.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using frames::ErrorRecord;
using frames::WaveformSamples;
using zuferry::IWaveform;
using zuferry::IWaves;
using zumivraRedir::ITask;
using namespace zuferry::ot;

// The last argument of WDCAllocate when an array is emptied rather than sized.
constexpr int32_t kEmptyWavesReserved = 0;

// The count reads report as the runners do, the duration and digital reads with the log's own text.
constexpr ErrorRecord kRunnerForm = ErrorRecord::hostTextWritten;
constexpr ErrorRecord kLogTextForm = ErrorRecord::logText;

IWaves* hostData(OtWaves* waves)
{
    return reinterpret_cast<IWaves*>(waves);
}
IWaveform* hostData(OtWaveform* waveform)
{
    return reinterpret_cast<IWaveform*>(waveform);
}

constexpr uint32_t shapeOf(IWaves*)
{
    return zuferry::interfaces::kShapeWaveforms;
}
constexpr uint32_t shapeOf(IWaveform*)
{
    return zuferry::interfaces::kShapeOneDimension;
}

// What an analog or a digital read hands the task, how it presents and empties the host's data,
// and how the log records it. The host's answer to emptying is not looked at.
struct Analog {
    static constexpr uint32_t kChannelKind = frames::kAnalogInput;
    static constexpr WaveformSamples kRecorded = WaveformSamples::analog;

    static OT1DWfmBufferAdapter buffer(IWaves* waves, zuerr::Status& status) { return {waves, status}; }
    static OTWfmBufferAdapter buffer(IWaveform* waveform, zuerr::Status& status) { return {waveform, status}; }
    static void empty(IWaves* waves)
    {
        waves->table->WDCAllocate(waves, zuferry::kWaveformKindAnalog, 0, kEmptyWavesReserved);
    }
    static void empty(IWaveform* waveform) { waveform->table->WDAllocateSamples(waveform, 0); }
};

struct Digital {
    static constexpr uint32_t kChannelKind = frames::kDigitalInput;
    static constexpr WaveformSamples kRecorded = WaveformSamples::digital;

    static OT1DWfmLineBufferAdapter buffer(IWaves* waves, zuerr::Status& status)
    {
        return {waves, kWfmNoLineLayout, status};
    }
    static OTWfmLineBufferAdapter buffer(IWaveform* waveform, zuerr::Status& status) { return {waveform, status}; }
    static void empty(IWaves* waves)
    {
        waves->table->WDCAllocate(waves, zuferry::kWaveformKindDigital, 0, kEmptyWavesReserved);
    }
    static void empty(IWaveform* waveform)
    {
        waveform->table->WDAllocateDigitalSamples(waveform, 0, 0, zuferry::kDigitalSamplesReserved);
    }
};

frames::ReadInputs inputsOf(const int32_t& numSamples, double timeout)
{
    return {&numSamples, timeout};
}
frames::ReadInputs inputsOf(const double& duration, double timeout)
{
    return {nullptr, timeout, nullptr, &duration};
}

// One waveform read: the count or duration (Count) handed on unchanged, the host's waveforms
// emptied when there is no task, and recorded as they stand afterwards. The adapter, and with it
// every lock it took, is gone before the abort registration ends.
template <class Kind, class Count, class Operation, class HostData>
int32_t readWaveforms(const char* loggedName, ErrorRecord form, Operation operation, uint64_t task, Count count,
                      double timeout, HostData* hostWaveforms, OtString errorInfo)
{
    auto* const data = hostData(hostWaveforms);
    frames::ReadCall call(loggedName, task, form, inputsOf(count, timeout));
    frames::runVectorRead(
        call, Kind::kChannelKind, [data](zuerr::Status& status) { return Kind::buffer(data, status); }, operation,
        shapeOf(data), count, timeout,
        [data] {
            if (data != nullptr) Kind::empty(data);
        });
    return call.finish(errorInfo,
                       [data](calllog::Records& out) { frames::recordWaveforms(out, data, Kind::kRecorded); });
}

} // namespace

KEX_EXPORT int32_t KexReadNChanNSamp1DWfm(uint64_t task, int32_t numSamples, double timeout, OtWaves* data,
                                          OtString errorInfo)
{
    return readWaveforms<Analog>("KexReadNChanNSamp1DWfm", kRunnerForm, &ITask::readScaledVectorF64, task, numSamples,
                                 timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSampWfm(uint64_t task, int32_t numSamples, double timeout, OtWaveform* data,
                                        OtString errorInfo)
{
    return readWaveforms<Analog>("KexRead1ChanNSampWfm", kRunnerForm, &ITask::readScaledVectorF64, task, numSamples,
                                 timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp1DWfmDuration(uint64_t task, double duration, double timeout, OtWaves* data,
                                                  OtString errorInfo)
{
    return readWaveforms<Analog>("KexReadNChanNSamp1DWfmDuration", kLogTextForm, &ITask::readScaledVectorDurationF64,
                                 task, duration, timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSampWfmDuration(uint64_t task, double duration, double timeout, OtWaveform* data,
                                                OtString errorInfo)
{
    return readWaveforms<Analog>("KexRead1ChanNSampWfmDuration", kLogTextForm, &ITask::readScaledVectorDurationF64,
                                 task, duration, timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp1DDigWfm(uint64_t task, int32_t numSamples, double timeout, OtWaves* data,
                                             OtString errorInfo)
{
    return readWaveforms<Digital>("KexReadNChanNSamp1DDigWfm", kLogTextForm, &ITask::readDigitalWaveformVectorU8, task,
                                  numSamples, timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSampDigWfm(uint64_t task, int32_t numSamples, double timeout, OtWaveform* data,
                                           OtString errorInfo)
{
    return readWaveforms<Digital>("KexRead1ChanNSampDigWfm", kLogTextForm, &ITask::readDigitalWaveformVectorU8, task,
                                  numSamples, timeout, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp1DDigWfmDuration(uint64_t task, double duration, double timeout, OtWaves* data,
                                                     OtString errorInfo)
{
    return readWaveforms<Digital>("KexReadNChanNSamp1DDigWfmDuration", kLogTextForm,
                                  &ITask::readDigitalWaveformVectorDurationU8, task, duration, timeout, data,
                                  errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSampDigWfmDuration(uint64_t task, double duration, double timeout, OtWaveform* data,
                                                   OtString errorInfo)
{
    return readWaveforms<Digital>("KexRead1ChanNSampDigWfmDuration", kLogTextForm,
                                  &ITask::readDigitalWaveformVectorDurationU8, task, duration, timeout, data,
                                  errorInfo);
}
