#include "zuferry/ot/waveformWriteChecks.h"

namespace zuferry::ot {
namespace {

bool checkWaveformsToWrite(IWfmProvider& waveforms, int32_t expectedKind, bool checkDt,
                           const WaveformWriteChecks& checks, zuerr::Status& status)
{
    if (status.isError()) return false;
    const uint32_t count = waveforms.getWaveformCount(status);
    if (count == 0) return !status.isError();
    const SampleBlock* const first = waveforms.getChannelBuffer(0, status);
    if (first == nullptr || status.isError()) return false;
    const uint32_t firstSampleCount = static_cast<uint32_t>(first->sampleCount);
    const double firstDt = first->dt;
    checks.checkKind(*first, expectedKind, status);
    for (uint32_t i = 1; i < count; ++i) {
        if (status.isError()) return false;
        const SampleBlock* const block = waveforms.getChannelBuffer(i, status);
        if (block == nullptr) return false;
        checks.checkKind(*block, expectedKind, status);
        checks.checkConsistent(*block, firstSampleCount, firstDt, checkDt, status);
    }
    return !status.isError();
}

} // namespace

bool checkAnalogWaveformsToWrite(IWfmProvider& waveforms, bool checkDt, const WaveformWriteChecks& checks,
                                 zuerr::Status& status)
{
    return checkWaveformsToWrite(waveforms, kWaveformKindAnalog, checkDt, checks, status);
}

bool checkDigitalWaveformsToWrite(IWfmProvider& waveforms, bool checkDt, const WaveformWriteChecks& checks,
                                  zuerr::Status& status)
{
    return checkWaveformsToWrite(waveforms, kWaveformKindDigital, checkDt, checks, status);
}

zuerr::StatusRecord copyStatusRecord(const zuerr::StatusFields* source)
{
    zuerr::StatusRecord record;
    if (source != nullptr) record.status.mergeFrom(*source);
    return record;
}

} // namespace zuferry::ot
