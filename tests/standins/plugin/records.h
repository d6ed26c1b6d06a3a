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

// Only recorded by address: adders of numbers, buffers and line buffers.
struct NumberAdder;
struct Buffer;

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

// Pairs of the counter reads and writes, members in the order that the entry name gives.
struct PairF64 {
    double first, second;
};
struct PairU32 {
    uint32_t high, low;
};
static_assert(sizeof(PairF64) == 16 && offsetof(PairF64, second) == 8);
static_assert(sizeof(PairU32) == 8 && offsetof(PairU32, low) == 4);

struct EventObject;
struct EventTable {
    EventObject* (*self)(EventObject* object);
    EventObject* (*asEveryNSamples)(EventObject* object);
    EventObject* (*asDone)(EventObject* object);
    EventObject* (*asSignal)(EventObject* object);
    uint32_t (*addRef)(EventObject* object);  // the new count
    uint32_t (*release)(EventObject* object); // the new count
    void (*fire)();                           // arguments by kind; never called here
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
