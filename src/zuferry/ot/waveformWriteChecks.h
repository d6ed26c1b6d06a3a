#pragma once
// The checks a waveform write runs over the waveforms of its adapter before anything reaches the
// plug-in: every waveform of the expected kind, and as long as the first (and, when asked, with
// its dt). The per-waveform checks belong to the writes, which hand them in.

#include "zuerr/Status.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>

namespace zuferry::ot {

struct WaveformWriteChecks {
    void (*checkKind)(const SampleBlock& block, int32_t expectedKind, zuerr::Status& status);
    void (*checkConsistent)(const SampleBlock& block, uint32_t firstSampleCount, double firstDt, bool checkDt,
                            zuerr::Status& status);
};

// True when the status holds no error afterwards; with no waveforms nothing is checked.
bool checkAnalogWaveformsToWrite(IWfmProvider& waveforms, bool checkDt, const WaveformWriteChecks& checks,
                                 zuerr::Status& status);
bool checkDigitalWaveformsToWrite(IWfmProvider& waveforms, bool checkDt, const WaveformWriteChecks& checks,
                                  zuerr::Status& status);

// A record holding a copy of the source's code and extended information (empty without a
// source), for a side query that must not disturb the caller's status.
zuerr::StatusRecord copyStatusRecord(const zuerr::StatusFields* source);

} // namespace zuferry::ot
