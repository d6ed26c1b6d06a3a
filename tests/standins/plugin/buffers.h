#pragma once
// What an entry does with the caller's samples, through the buffer tables alone: it fills a
// read's buffer as fillOnRead asks; format.h describes a write's source with the same tables.

#include "recorder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The status of the requests that describe a source: the plug-in's own, so that describing leaves
// the caller's status alone.
class OwnStatus {
public:
    OwnStatus() = default;
    ~OwnStatus() { std::free(status_.info); }
    OwnStatus(const OwnStatus&) = delete;
    OwnStatus& operator=(const OwnStatus&) = delete;

    Status* get() { return &status_; }

private:
    static constexpr char kEmptyText[] = "{}";
    // The status's contract: the buffer's last byte is this mark, and the bytes before it that the
    // text does not use are zero, so that a writer can find its room.
    static constexpr char kEndMark = 'J';

    // Keeps the text, or starts it as the empty object; a capacity of 0 gives the buffer back.
    static uint8_t grow(Status* status, uint32_t capacity)
    {
        if (capacity == 0) {
            std::free(status->info);
            *status = Status{status->code, 0, status->allocator, nullptr};
            return 1;
        }
        if (capacity <= status->capacity) return 1;
        if (capacity <= sizeof kEmptyText) return 0;
        auto* text = static_cast<char*>(std::calloc(capacity, 1));
        if (text == nullptr) return 0;
        const char* old = status->info != nullptr ? status->info : kEmptyText;
        std::memcpy(text, old, std::min<size_t>(std::strlen(old), capacity - 1));
        text[capacity - 1] = kEndMark;
        std::free(status->info);
        status->info = text;
        status->capacity = capacity;
        return 1;
    }

    Status status_{0, 0, &grow, nullptr};
};

} // namespace standin_plugin
