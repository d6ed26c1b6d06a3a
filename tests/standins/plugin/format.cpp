#include "format.h"

#include <cinttypes>
#include <cstdio>

namespace standin_plugin {
namespace {

template <class... Values> void putFormatted(std::string& line, const char* format, Values... values)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    if (length > 0) line.append(buffer, static_cast<size_t>(length) < sizeof buffer ? length : sizeof buffer - 1);
}

template <class T> void putView(std::string& line, const View<T>* view)
{
    if (view == nullptr) {
        line += kNullText;
        return;
    }
    if (view->data == nullptr && view->size != 0) {
        line += "[null:";
        put(line, view->size);
        line += ']';
        return;
    }
    line += '[';
    for (uint64_t i = 0; i < view->size; ++i) {
        if (i != 0) line += ',';
        put(line, view->data[i]);
    }
    line += ']';
}

} // namespace

void put(std::string& line, const char* text)
{
    if (text == nullptr) {
        line += kNullText;
        return;
    }
    line += '"';
    line += text;
    line += '"';
}

void put(std::string& line, uint8_t value)
{
    put(line, static_cast<uint32_t>(value));
}

void put(std::string& line, uint16_t value)
{
    put(line, static_cast<uint32_t>(value));
}

void put(std::string& line, int32_t value)
{
    putFormatted(line, "%" PRId32, value);
}

void put(std::string& line, uint32_t value)
{
    putFormatted(line, "%" PRIu32, value);
}

void put(std::string& line, int64_t value)
{
    putFormatted(line, "%" PRId64, value);
}

void put(std::string& line, uint64_t value)
{
    putFormatted(line, "%" PRIu64, value);
}

void put(std::string& line, double value)
{
    putFormatted(line, "%.17g", value);
}

void put(std::string& line, const StringList* list)
{
    if (list == nullptr) {
        line += kNullText;
        return;
    }
    if (list->items == nullptr && list->count != 0) {
        line += "[null:";
        put(line, list->count);
        line += ']';
        return;
    }
    line += '[';
    for (uint64_t i = 0; i < list->count; ++i) {
        if (i != 0) line += ',';
        put(line, list->items[i]);
    }
    line += ']';
}

void put(std::string& line, const ViewF64* view)
{
    putView(line, view);
}

void put(std::string& line, const ViewI32* view)
{
    putView(line, view);
}

void put(std::string& line, const ViewU32* view)
{
    putView(line, view);
}

void put(std::string& line, const AbsoluteTime* time)
{
    if (time == nullptr) {
        line += kNullText;
        return;
    }
    putFormatted(line, "{%" PRIu32 ",%" PRIu32 ",%" PRIu32 ",%" PRIu32 "}", time->t1, time->t2, time->t3, time->t4);
}

void put(std::string& line, BufferLayout layout)
{
    putFormatted(line, "{%" PRIu32 ",%" PRIu64 "}", layout.shape, layout.reserved);
}

void put(std::string& line, PairF64 pair)
{
    putFormatted(line, "{%.17g,%.17g}", pair.first, pair.second);
}

void put(std::string& line, PairU32 pair)
{
    putFormatted(line, "{%" PRIu32 ",%" PRIu32 "}", pair.high, pair.low);
}

void putAddress(std::string& line, const void* pointer)
{
    if (pointer == nullptr) {
        line += kNullText;
        return;
    }
    if (addressesHidden()) {
        line += '@';
        return;
    }
    putFormatted(line, "@%" PRIxPTR, reinterpret_cast<uintptr_t>(pointer));
}

} // namespace standin_plugin
