#pragma once
// What a plug-in does with the buffer interface it is handed: every call goes through the C table,
// with the plug-in's status last.

#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"

#include <cstddef>
#include <cstdint>

namespace testsupport {

template <typename Interface> struct BufferPlugin {
    Interface* self;
    zuerr::Status* status;

    uint32_t channels() const { return self->table->getNumChannels(self, status); }
    uint64_t samples(uint32_t channel) const { return self->table->getNumSamples(self, channel, status); }
    const void* constData(uint32_t channel) const { return self->table->getConstData(self, channel, status); }
    void* data(uint32_t channel) const { return self->table->getData(self, channel, status); }
    void resize(uint32_t numChannels, uint64_t sizePerChannel) const
    {
        self->table->resize(self, numChannels, sizePerChannel, status);
    }
    // The slots that read nothing but the interface pointer.
    bool reservedAndAccessorSlotsAreNull() const
    {
        return self->table->getConstReserved(self) == nullptr &&
               self->table->getConstAttributeAccessor(self) == nullptr && self->table->getReserved(self) == nullptr &&
               self->table->getAttributeAccessor(self) == nullptr;
    }
};

struct LineBufferPlugin {
    zuferry_ILineBufferU8* self;
    zuerr::Status* status;

    uint32_t channels() const { return self->table->getNumChannels(self, status); }
    uint64_t samples(uint32_t channel) const { return self->table->getNumSamples(self, channel, status); }
    uint64_t lines(uint32_t channel) const { return self->table->getNumLines(self, channel, status); }
    const void* constData(uint32_t channel) const { return self->table->getConstData(self, channel, status); }
    void* data(uint32_t channel) const { return self->table->getData(self, channel, status); }
    void resize(const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel) const
    {
        self->table->resize(self, linesPerChannel, sizePerChannel, status);
    }
    uint64_t commonLines() const { return self->table->getCommonNumLines(self, status); }
    uint64_t channelLines(uint32_t channel) const { return self->table->getChannelNumLines(self, channel, status); }
    bool reservedAndAccessorSlotsAreNull() const
    {
        return self->table->getConstReserved(self) == nullptr &&
               self->table->getConstAttributeAccessor(self) == nullptr && self->table->getReserved(self) == nullptr &&
               self->table->getAttributeAccessor(self) == nullptr;
    }
};

} // namespace testsupport
