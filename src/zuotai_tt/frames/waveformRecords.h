#pragma once
// The call log's records of host waveforms: the reads record them among their returns, the writes
// among their inputs. For each waveform, "<name>.DeltaX" (its dt) and "<name>.data" (its first
// samples), read under a read lock that goes back at once. A host call that fails skips what it
// concerns and is reported nowhere; every waveform fetched from an array is given back, also when
// its lock fails.
//
//     call.params([&](calllog::Records& in) {
//         ... timeout, autoStart ...
//         frames::recordWaveforms(in, waves, frames::WaveformSamples::digital);
//     });

#include "foundation/report/callLog.h"
#include "zuferry/interfaces/waveform.h"

#include <cstdint>

namespace frames {

// The samples a call expects. A block of another kind, or a digital block without lines, is
// recorded without samples, so that the log never reads beyond what the host lent.
enum class WaveformSamples : uint8_t {
    analog,  // f64 samples (type 6), recorded as f64
    digital, // a byte a line (type 10), recorded as a byte a sample
};

// "waveformArray[i]" for the first calllog::kRecordedWaveforms waveforms of the array; nothing
// for a null array or one whose count the host refuses.
void recordWaveforms(calllog::Records& records, zuferry::IWaves* waves, WaveformSamples samples);
// "hWaveform" for one waveform; nothing for a null one.
void recordWaveforms(calllog::Records& records, zuferry::IWaveform* waveform, WaveformSamples samples);

} // namespace frames
