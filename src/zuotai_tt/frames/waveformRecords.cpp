#include "zuotai_tt/frames/waveformRecords.h"

#include "zuferry/ot/waveformOwners.h"

#include <algorithm>

namespace frames {
namespace {

using zuferry::IWaveform;
using zuferry::IWaves;
using zuferry::SampleBlock;

constexpr const char* kArrayPrefix = "waveformArray";
constexpr const char* kWaveformName = "hWaveform";
// The name of a waveform that is not an item of an array.
constexpr int32_t kNoIndex = -1;

// Read access to a waveform's samples for as long as the scope lasts, when the host granted it (a
// warning grants it).
class SampleReadAccess {
public:
    explicit SampleReadAccess(IWaveform* waveform)
        : waveform_(waveform),
          granted_(waveform->table->WDAccessSamples_v2(waveform, zuferry::kAccessRead, &block_) >= 0)
    {}
    SampleReadAccess(const SampleReadAccess&) = delete;
    SampleReadAccess& operator=(const SampleReadAccess&) = delete;
    ~SampleReadAccess()
    {
        if (granted_) waveform_->table->WDUnaccessSamples_v2(waveform_, &block_);
    }

    bool granted() const { return granted_; }
    const SampleBlock& block() const { return block_; }

private:
    IWaveform* waveform_;
    SampleBlock block_{};
    bool granted_;
};

// The samples that the block's memory holds in the form the call expects.
uint64_t readableSamples(const SampleBlock& block, WaveformSamples samples)
{
    const bool analog = samples == WaveformSamples::analog;
    const int32_t expectedKind = analog ? zuferry::kWaveformKindAnalog : zuferry::kWaveformKindDigital;
    if (block.kind != expectedKind || block.data == nullptr) return 0;
    if (!analog && block.lineCount <= 0) return 0;
    return static_cast<uint64_t>(std::max(block.sampleCount, 0));
}

template <class Sample>
void recordBlock(calllog::Records& records, int32_t index, const SampleBlock& block, uint64_t count,
                 calllog::TypeCode code)
{
    const auto* data = static_cast<const Sample*>(block.data);
    if (index == kNoIndex) {
        records.waveform(kWaveformName, block.dt, data, count, code);
    } else {
        records.waveformItem(kArrayPrefix, index, block.dt, data, count, code);
    }
}

void recordWaveform(calllog::Records& records, int32_t index, IWaveform* waveform, WaveformSamples samples)
{
    const SampleReadAccess access(waveform);
    if (!access.granted()) return;
    const SampleBlock& block = access.block();
    const uint64_t count = readableSamples(block, samples);
    if (samples == WaveformSamples::analog) {
        recordBlock<double>(records, index, block, count, calllog::kF64Array);
    } else {
        recordBlock<uint8_t>(records, index, block, count, calllog::kU8Array);
    }
}

} // namespace

void recordWaveforms(calllog::Records& records, IWaves* waves, WaveformSamples samples)
{
    if (waves == nullptr) return;
    int32_t count = 0;
    if (waves->table->WDCCount(waves, &count) < 0) return;
    const int32_t recorded = static_cast<int32_t>(std::clamp<int64_t>(count, 0, calllog::kRecordedWaveforms));
    for (int32_t i = 0; i < recorded; ++i) {
        zuferry::ot::WaveformReference item;
        if (waves->table->WDCItem(waves, i, item.receive()) < 0 || item.get() == nullptr) continue;
        recordWaveform(records, i, item.get(), samples);
    }
}

void recordWaveforms(calllog::Records& records, IWaveform* waveform, WaveformSamples samples)
{
    if (waveform != nullptr) recordWaveform(records, kNoIndex, waveform, samples);
}

} // namespace frames
