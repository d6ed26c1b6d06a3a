#include "zuferry/ot/waveformOwners.h"

namespace zuferry::ot {

WaveformReference& WaveformReference::operator=(WaveformReference&& other) noexcept
{
    if (this != &other) {
        reset();
        waveform_ = other.waveform_;
        other.waveform_ = nullptr;
    }
    return *this;
}

IWaveform** WaveformReference::receive()
{
    reset();
    return &waveform_;
}

void WaveformReference::reset()
{
    IWaveform* const waveform = waveform_;
    waveform_ = nullptr;
    if (waveform != nullptr) waveform->table->release(waveform);
}

SampleLock::SampleLock(SampleLock&& other) noexcept : waveform_(other.waveform_), block_(other.block_)
{
    other.waveform_ = nullptr;
    other.block_ = nullptr;
}

int32_t SampleLock::take(IWaveform* waveform, SampleBlock& block, HeldWhen heldWhen)
{
    const int32_t result = waveform->table->WDAccessSamples_v2(waveform, kAccessReadWrite, &block);
    if (result >= 0 && (heldWhen == HeldWhen::accepted || block.accessWord != 0)) {
        waveform_ = waveform;
        block_ = &block;
    }
    return result;
}

int32_t SampleLock::giveBack()
{
    if (waveform_ == nullptr) return 0;
    IWaveform* const waveform = waveform_;
    waveform_ = nullptr;
    return waveform->table->WDUnaccessSamples_v2(waveform, block_);
}

int32_t ArraySampleLock::take(IWaves* waves, int32_t count, SampleBlock* blocks)
{
    const int32_t result = waves->table->WDCAccessSamples_v2(waves, kAccessReadWrite, count, blocks);
    if (result >= 0 && count > 0 && blocks[0].accessWord != 0) {
        waves_ = waves;
        count_ = count;
        blocks_ = blocks;
    }
    return result;
}

int32_t ArraySampleLock::giveBack()
{
    if (waves_ == nullptr) return 0;
    IWaves* const waves = waves_;
    waves_ = nullptr;
    return waves->table->WDCUnaccessSamples_v2(waves, count_, blocks_);
}

} // namespace zuferry::ot
