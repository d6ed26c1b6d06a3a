#pragma once
// What an entry does with the caller's samples, through the buffer tables alone: it fills a
// read's buffer as fillOnRead asks; format.h describes a write's source with the same tables.

#include "ownStatus.h"
#include "recorder.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace standin_plugin {

// A read's buffer is writable, a write's source const.
struct NoBuffer {
    static constexpr bool read = false;
    static constexpr bool source = false;
};
struct ReadBuffer : NoBuffer {
    static constexpr bool read = true;
};
struct WriteSource : NoBuffer {
    static constexpr bool source = true;
};
template <class T> struct BufferKind : NoBuffer {};
template <class Element> struct BufferKind<Buffer<Element>*> : ReadBuffer {};
template <> struct BufferKind<LineBuffer*> : ReadBuffer {};
template <class Element> struct BufferKind<const Buffer<Element>*> : WriteSource {};
template <> struct BufferKind<const LineBuffer*> : WriteSource {};
template <class T> constexpr bool isReadBuffer = BufferKind<T>::read;
template <class T> constexpr bool isWriteSource = BufferKind<T>::source;

// The layout's shape among a call's arguments; 0 for a call without one.
template <class... Args> uint32_t shapeOf(const Args&... args)
{
    uint32_t shape = 0;
    auto look = [&](const auto& arg) {
        if constexpr (std::is_same_v<std::decay_t<decltype(arg)>, BufferLayout>) shape = arg.shape;
    };
    (look(args), ...);
    return shape;
}

inline bool failed(const Status* status)
{
    return status->code < 0;
}

// --- Filling a read's buffer ----------------------------------------------------------------------

// The fill's value of element `index` of channel `channel`; an integer element keeps its low bytes.
constexpr int64_t patternValue(uint32_t channel, uint64_t index)
{
    return int64_t{channel} * 100 + static_cast<int64_t>(index) + 1;
}
// A pair holds the value and the value plus this.
inline constexpr int64_t kPairSecondOffset = 1000;

template <class Element> Element patternElement(int64_t value)
{
    if constexpr (std::is_same_v<Element, PairF64>) {
        return {static_cast<double>(value), static_cast<double>(value + kPairSecondOffset)};
    } else if constexpr (std::is_same_v<Element, PairU32>) {
        return {static_cast<uint32_t>(value), static_cast<uint32_t>(value + kPairSecondOffset)};
    } else {
        return static_cast<Element>(value);
    }
}

// Writes `perChannel` elements of each channel, after a resize that the status accepted.
template <class AnyBuffer>
void writePattern(AnyBuffer* buffer, uint32_t channels, uint64_t perChannel, uint32_t shape, Status* status)
{
    const bool ownPointers = shape == kShapeWaveforms;
    decltype(buffer->table->getData(buffer, 0, status)) data = nullptr;
    for (uint32_t channel = 0; channel < channels && !failed(status); ++channel) {
        if (channel == 0 || ownPointers) data = buffer->table->getData(buffer, ownPointers ? channel : 0, status);
        if (failed(status) || data == nullptr) return;
        using Element = std::remove_pointer_t<decltype(data)>;
        Element* first = ownPointers ? data : data + channel * perChannel;
        for (uint64_t index = 0; index < perChannel; ++index) {
            first[index] = patternElement<Element>(patternValue(channel, index));
        }
    }
}

template <class Element> void fillBuffer(Buffer<Element>* buffer, const Fill& fill, uint32_t shape, Status* status)
{
    if (buffer == nullptr || buffer->table == nullptr || status == nullptr || failed(status)) return;
    buffer->table->resize(buffer, fill.channels, fill.samplesPerChannel, status);
    if (!failed(status)) writePattern(buffer, fill.channels, fill.samplesPerChannel, shape, status);
}

// Every channel with the fill's line count; a channel holds its samples' lines, one byte each.
inline void fillBuffer(LineBuffer* buffer, const Fill& fill, uint32_t shape, Status* status)
{
    if (buffer == nullptr || buffer->table == nullptr || status == nullptr || failed(status)) return;
    const std::vector<uint32_t> lines(fill.channels, fill.linesPerChannel);
    const LineCounts counts{lines.data(), lines.size()};
    buffer->table->resize(buffer, &counts, fill.samplesPerChannel, status);
    if (!failed(status)) {
        writePattern(buffer, fill.channels, fill.samplesPerChannel * fill.linesPerChannel, shape, status);
    }
}

} // namespace standin_plugin
