#pragma once
// One formatter per kind of argument; the line of a call is the entry's name and its arguments.

#include "recorder.h"

#include <cstdint>
#include <string>

namespace standin_plugin {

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

template <class... Args> std::string callLine(Entry entry, Args... args)
{
    std::string line = entryName(entry);
    line += '(';
    bool first = true;
    auto one = [&](auto arg) {
        if (!first) line += ',';
        first = false;
        put(line, arg);
    };
    (one(args), ...);
    line += ')';
    return line;
}

} // namespace standin_plugin
