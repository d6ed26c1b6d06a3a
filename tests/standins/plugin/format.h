#pragma once
// One formatter per kind of argument; the line of a call is the entry's name and its arguments.

#include "buffers.h"
#include "recorder.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace standin_plugin {

inline constexpr const char* kNullText = "null";

void put(std::string& line, const char* text);
void put(std::string& line, uint8_t value);
void put(std::string& line, uint16_t value);
void put(std::string& line, int32_t value);
void put(std::string& line, uint32_t value);
void put(std::string& line, int64_t value);
void put(std::string& line, uint64_t value);
void put(std::string& line, double value);
void put(std::string& line, const StringList* list);
void put(std::string& line, const ViewF64* view);
void put(std::string& line, const ViewI32* view);
void put(std::string& line, const ViewU32* view);
void put(std::string& line, const AbsoluteTime* time);
void put(std::string& line, BufferLayout layout);
void put(std::string& line, PairF64 pair);
void put(std::string& line, PairU32 pair);
void putAddress(std::string& line, const void* pointer);

inline void put(std::string& line, Context* handle)
{
    putHandle(line, handle);
}
inline void put(std::string& line, TaskHandle* handle)
{
    putHandle(line, handle);
}
inline void put(std::string& line, TimingSource* handle)
{
    putHandle(line, handle);
}

// Every other pointer is recorded by its address.
template <class T> void put(std::string& line, T* pointer)
{
    putAddress(line, pointer);
}

// The elements shown of a source: as many as the call log keeps of an array.
inline constexpr uint64_t kShownElements = 8;

template <class Element> void putElements(std::string& line, const Element* data, uint64_t count)
{
    if (data == nullptr && count != 0) {
        line += kNullText;
        return;
    }
    for (uint64_t i = 0; i < count && i < kShownElements; ++i) {
        if (i != 0) line += ',';
        if constexpr (std::is_integral_v<Element>) {
            put(line, static_cast<int64_t>(data[i]));
        } else {
            put(line, data[i]);
        }
    }
    if (count > kShownElements) line += ",...";
}

// A write's source read through its table: `{channels x samples [x lines]:elements}`, samples and
// lines those of channel 0, the elements those that channel 0's pointer reaches (all channels but
// with waveforms); `{!code}` when a request fails.
template <class Source> void describe(std::string& line, const Source* source, uint32_t shape)
{
    // Without a table it is no buffer, only an address passed on.
    if (source == nullptr || source->table == nullptr) {
        putAddress(line, source);
        return;
    }
    constexpr bool kLines = std::is_same_v<Source, LineBuffer>;
    OwnStatus own;
    Status* status = own.get();
    const auto* table = source->table;
    const uint32_t channels = table->getNumChannels(source, status);
    const uint64_t samples = channels == 0 ? 0 : table->getNumSamples(source, 0, status);
    uint64_t lines = 1;
    if constexpr (kLines) lines = channels == 0 ? 0 : table->getNumLines(source, 0, status);
    const uint64_t reached = (shape == kShapeWaveforms ? 1 : uint64_t{channels}) * samples * lines;
    const auto* data = reached == 0 || failed(status) ? nullptr : table->getConstData(source, 0, status);
    if (failed(status)) {
        line += "{!";
        put(line, status->code);
        line += '}';
        return;
    }
    line += '{';
    put(line, channels);
    line += 'x';
    put(line, samples);
    if constexpr (kLines) {
        line += 'x';
        put(line, lines);
    }
    line += ':';
    putElements(line, data, reached);
    line += '}';
}

template <class... Args> std::string callLine(Entry entry, Args... args)
{
    const uint32_t shape = shapeOf(args...);
    std::string line = entryName(entry);
    line += '(';
    bool first = true;
    auto one = [&](auto arg) {
        if (!first) line += ',';
        first = false;
        if constexpr (isWriteSource<decltype(arg)>) {
            describe(line, arg, shape);
        } else {
            put(line, arg);
        }
    };
    (one(args), ...);
    line += ')';
    return line;
}

} // namespace standin_plugin
