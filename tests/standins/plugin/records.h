#pragma once
// The plug-in's own side of every record it receives. Nothing here comes from the library, so a
// layout that the library gets wrong shows up as a wrong record instead of agreeing with itself.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace standin_plugin {

struct Status;
// Gives the text buffer at least newCapacity bytes; non-zero when it did.
using StatusAllocator = uint8_t (*)(Status* status, uint32_t newCapacity);

struct Status {
    int32_t code;
    uint32_t capacity;
    StatusAllocator allocator;
    char* info; // NUL-terminated JSON text of `capacity` bytes, or null
};
static_assert(std::is_trivially_copyable_v<Status> && sizeof(Status) == 24);
static_assert(offsetof(Status, capacity) == 4 && offsetof(Status, allocator) == 8 && offsetof(Status, info) == 16);

struct StringList {
    const char* const* items;
    uint64_t count;
};
static_assert(sizeof(StringList) == 16 && offsetof(StringList, count) == 8);

template <class T> struct View {
    const T* data;
    uint64_t size;
};
using ViewF64 = View<double>;
using ViewI32 = View<int32_t>;
using ViewU32 = View<uint32_t>;
static_assert(std::is_trivially_copyable_v<ViewF64> && sizeof(ViewF64) == 16 && offsetof(ViewF64, size) == 8);
static_assert(sizeof(ViewI32) == 16 && sizeof(ViewU32) == 16 && offsetof(ViewU32, size) == 8);

struct StringAdder;
struct StringAdderTable {
    void (*reserveMore)(StringAdder* adder, uint64_t count, Status* status);
    void (*clear)(StringAdder* adder, Status* status);
    void (*addItem)(StringAdder* adder, const char* item, Status* status);
    void (*addItems)(StringAdder* adder, const char* const* items, uint64_t count, Status* status);
};
struct StringAdder {
    const StringAdderTable* table;
    void* self;
};
static_assert(sizeof(StringAdderTable) == 32 && offsetof(StringAdderTable, addItem) == 16);
static_assert(sizeof(StringAdder) == 16 && offsetof(StringAdder, self) == 8);

// Recorded by address; setNumbers appends through the table of the entry's element type.
struct NumberAdder {
    const void* table;
    void* self;
};
static_assert(sizeof(NumberAdder) == 16 && offsetof(NumberAdder, self) == 8);
template <class T> struct NumberAdderTable {
    void (*reserveMore)(NumberAdder* adder, uint64_t count, Status* status);
    void (*clear)(NumberAdder* adder, Status* status);
    void (*addItem)(NumberAdder* adder, T item, Status* status);
    void (*addItems)(NumberAdder* adder, const T* items, uint64_t count, Status* status);
};
static_assert(sizeof(NumberAdderTable<double>) == 32 && offsetof(NumberAdderTable<double>, addItems) == 24);

// A text of the caller's that an entry reads or fills through the table (see setText).
struct StringInterface;
struct StringInterfaceTable {
    uint64_t (*getLength)(StringInterface* string, Status* status);
    void (*copyText)(StringInterface* string, char* buffer, uint64_t bufferSize, Status* status);
    void (*clear)(StringInterface* string, Status* status);
    void (*assign)(StringInterface* string, const char* bytes, uint64_t length, Status* status);
    const char* (*getText)(StringInterface* string, Status* status);
    char* (*getBuffer)(StringInterface* string, Status* status);
    void (*resize)(StringInterface* string, uint64_t newLength, Status* status);
};
struct StringInterface {
    const StringInterfaceTable* table;
    void* self;
};
static_assert(sizeof(StringInterfaceTable) == 56 && offsetof(StringInterfaceTable, assign) == 24);
static_assert(sizeof(StringInterface) == 16 && offsetof(StringInterface, self) == 8);

struct AbsoluteTime {
    uint32_t t1, t2, t3, t4;
};
static_assert(sizeof(AbsoluteTime) == 16 && offsetof(AbsoluteTime, t4) == 12);

struct BufferLayout {
    uint32_t shape;
    uint32_t padding;
    uint64_t reserved;
};
static_assert(std::is_trivially_copyable_v<BufferLayout> && sizeof(BufferLayout) == 16);
static_assert(offsetof(BufferLayout, reserved) == 8);
// The shape of data with one waveform per channel, each reached through its own channel's
// pointer; every other shape reaches all channels, one after another, through channel 0's.
inline constexpr uint32_t kShapeWaveforms = 2;

// Pairs of the counter reads and writes, members in the order that the entry name gives.
struct PairF64 {
    double first, second;
};
struct PairU32 {
    uint32_t high, low;
};
static_assert(sizeof(PairF64) == 16 && offsetof(PairF64, second) == 8);
static_assert(sizeof(PairU32) == 8 && offsetof(PairU32, low) == 4);

// The caller's samples behind a read's or write's buffer: {table, self}, each operation taking the
// buffer first and the status last. A read's buffer is sized and filled through the table (see
// fillOnRead), a write's source only read.
template <class Element> struct Buffer;
template <class Element> struct BufferTable {
    uint32_t (*getNumChannels)(const Buffer<Element>* buffer, Status* status);
    uint64_t (*getNumSamples)(const Buffer<Element>* buffer, uint32_t channel, Status* status);
    const Element* (*getConstData)(const Buffer<Element>* buffer, uint32_t channel, Status* status);
    const void* (*getConstReserved)(const Buffer<Element>* buffer);
    const void* (*getConstAttributeAccessor)(const Buffer<Element>* buffer);
    void (*resize)(Buffer<Element>* buffer, uint32_t numChannels, uint64_t samplesPerChannel, Status* status);
    Element* (*getData)(Buffer<Element>* buffer, uint32_t channel, Status* status);
    void* (*getReserved)(Buffer<Element>* buffer);
    void* (*getAttributeAccessor)(Buffer<Element>* buffer);
};
template <class Element> struct Buffer {
    const BufferTable<Element>* table;
    void* self;
};
static_assert(sizeof(BufferTable<double>) == 72 && offsetof(BufferTable<double>, getConstData) == 16);
static_assert(offsetof(BufferTable<double>, resize) == 40 && offsetof(BufferTable<double>, getData) == 48);
static_assert(sizeof(Buffer<PairF64>) == 16 && offsetof(Buffer<PairF64>, self) == 8);

// A line buffer holds one byte per line of each sample: the buffer's operations with line counts.
struct LineCounts {
    const uint32_t* data; // one count per channel
    uint64_t size;
};
static_assert(sizeof(LineCounts) == 16 && offsetof(LineCounts, size) == 8);

struct LineBuffer;
struct LineBufferTable {
    uint32_t (*getNumChannels)(const LineBuffer* buffer, Status* status);
    uint64_t (*getNumSamples)(const LineBuffer* buffer, uint32_t channel, Status* status);
    uint64_t (*getNumLines)(const LineBuffer* buffer, uint32_t channel, Status* status);
    const uint8_t* (*getConstData)(const LineBuffer* buffer, uint32_t channel, Status* status);
    const void* (*getConstReserved)(const LineBuffer* buffer);
    const void* (*getConstAttributeAccessor)(const LineBuffer* buffer);
    void (*resize)(LineBuffer* buffer, const LineCounts* linesPerChannel, uint64_t samplesPerChannel, Status* status);
    uint8_t* (*getData)(LineBuffer* buffer, uint32_t channel, Status* status);
    void* (*getReserved)(LineBuffer* buffer);
    void* (*getAttributeAccessor)(LineBuffer* buffer);
    uint64_t (*getCommonNumLines)(const LineBuffer* buffer, Status* status);
    uint64_t (*getChannelNumLines)(const LineBuffer* buffer, uint32_t channel, Status* status);
};
struct LineBuffer {
    const LineBufferTable* table;
    void* self;
};
static_assert(sizeof(LineBufferTable) == 96 && offsetof(LineBufferTable, getConstData) == 24);
static_assert(offsetof(LineBufferTable, resize) == 48 && offsetof(LineBufferTable, getData) == 56);
static_assert(sizeof(LineBuffer) == 16 && offsetof(LineBuffer, self) == 8);

struct EventObject;
struct EventTable {
    EventObject* (*self)(EventObject* object);
    EventObject* (*asEveryNSamples)(EventObject* object);
    EventObject* (*asDone)(EventObject* object);
    EventObject* (*asSignal)(EventObject* object);
    uint32_t (*addRef)(EventObject* object);  // the new count
    uint32_t (*release)(EventObject* object); // the new count
    void (*fire)();                           // arguments by the kind of event (StandinPlugin_fireEvents)
};
struct EventObject {
    const EventTable* table;
};
static_assert(sizeof(EventTable) == 56 && offsetof(EventTable, addRef) == 32 && offsetof(EventTable, release) == 40);

// The handles this plug-in hands out: heap objects that carry their number.
struct Context {
    int32_t serial;
};
struct TaskHandle {
    int32_t serial;
};
struct TimingSource {
    int32_t serial;
};

} // namespace standin_plugin
