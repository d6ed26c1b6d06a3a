#pragma once
// The waveform buffers: {one waveform, an array} × {analog, digital}. The source (SingleWaveform
// or WavesAccessor) owns the host's loans; this template presents it behind the buffer or
// line-buffer table, as the waveform provider, and with the attribute accessor. Each concrete
// adapter adds its own resize, so that its errors are reported from its own file.

#include "zuerr/Status.h"
#include "zuferry/interfaces/bufferDispatch.h"
#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/OTWfmAttributeAccessorAdapter.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace zuferry::ot {

// Line layouts of a waveform line buffer: a read fixes nothing; a write gives each channel the
// line count of its waveform.
inline constexpr uint32_t kWfmNoLineLayout = 0;
inline constexpr uint32_t kWfmLineCountPerChannel = 2;

template <typename Derived, typename Source, typename Interface> class OTWfmAdapter : public IWfmProvider {
    using Element = typename Interface::ElementType;
    using Dispatcher = std::conditional_t<std::is_same_v<Interface, zuferry_ILineBufferU8>,
                                          interfaces::LineBufferDispatcher<Interface, Derived>,
                                          interfaces::BufferDispatcher<Interface, Derived>>;

public:
    // What the plug-in is given.
    Interface* interface() { return &m_interface; }

    IWaveform* getWaveform(uint32_t index, zuerr::Status& status) override
    {
        return status.isError() ? nullptr : m_source.getWaveform(index, status);
    }
    SampleBlock* getChannelBuffer(uint32_t index, zuerr::Status& status) override
    {
        return status.isError() ? nullptr : m_source.getChannelBuffer(index, status);
    }
    uint32_t getWaveformCount(zuerr::Status& status) override
    {
        return status.isError() ? 0 : m_source.getWaveformCount(status);
    }

    // The operations of the table; the dispatcher has checked the status.
    uint32_t getNumChannels(zuerr::Status& status) { return m_source.getWaveformCount(status); }
    uint64_t getNumSamples(uint32_t channel, zuerr::Status& status) { return m_source.numSamples(channel, status); }
    uint64_t getNumLines(uint32_t channel, zuerr::Status& status) { return m_source.numLines(channel, status); }
    const Element* getConstData(uint32_t channel, zuerr::Status& status) { return getData(channel, status); }
    Element* getData(uint32_t channel, zuerr::Status& status)
    {
        return static_cast<Element*>(m_source.data(channel, status));
    }
    zuferry_IWfmAttributeAccessor* getAttributeAccessor() { return m_accessor.interface(); }
    uint64_t getCommonNumLines(zuerr::Status&) { return interfaces::kLineCountNotFixed; }
    uint64_t getChannelNumLines(uint32_t channel, zuerr::Status& status)
    {
        if (m_lineLayout != kWfmLineCountPerChannel) return interfaces::kLineCountNotFixed;
        const SampleBlock* const block = m_source.getChannelBuffer(channel, status);
        return block == nullptr ? 0 : static_cast<uint64_t>(static_cast<int64_t>(block->lineCount));
    }

protected:
    template <typename... SourceArguments>
    OTWfmAdapter(uint32_t lineLayout, zuerr::Status& status, SourceArguments&&... sourceArguments)
        : m_interface(Dispatcher::interfaceFor(static_cast<Derived*>(this))),
          m_source(std::forward<SourceArguments>(sourceArguments)..., status), m_lineLayout(lineLayout)
    {
        if (!status.isError()) m_accessor.setProvider(this);
    }
    // The accessor loses its provider before any loan goes back.
    ~OTWfmAdapter() override { m_accessor.setProvider(nullptr); }

    Source& source() { return m_source; }

private:
    Interface m_interface;
    Source m_source;
    uint32_t m_lineLayout;
    OTWfmAttributeAccessorAdapter m_accessor;
};

} // namespace zuferry::ot
