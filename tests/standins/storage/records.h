#pragma once
// The caller's records as the storage library sees them. Declared here on their own, so that a
// layout the caller gets wrong cannot agree with itself.

#include <cstdint>

// Every entry is a plain C export.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)

namespace standin {

struct StatusView;
using StatusAllocator = uint8_t (*)(StatusView* status, uint32_t newCapacity);

struct StatusView {
    int32_t code;
    uint32_t capacity;
    StatusAllocator allocator;
    char* info;
};
static_assert(sizeof(StatusView) == 24);

struct Id {
    uint8_t bytes[16];
};
static_assert(sizeof(Id) == 16);

// A text the storage fills: {table, self}.
struct StringSink;
struct StringSinkTable {
    uint64_t (*getLength)(StringSink* sink, StatusView* status);
    void (*copyText)(StringSink* sink, char* buffer, uint64_t bufferSize, StatusView* status);
    void (*clear)(StringSink* sink, StatusView* status);
    void (*assign)(StringSink* sink, const char* bytes, uint64_t length, StatusView* status);
    const char* (*getText)(StringSink* sink, StatusView* status);
    char* (*getBuffer)(StringSink* sink, StatusView* status);
    void (*resize)(StringSink* sink, uint64_t newLength, StatusView* status);
};
struct StringSink {
    const StringSinkTable* table;
    void* self;
};
static_assert(sizeof(StringSinkTable) == 56 && sizeof(StringSink) == 16);

// A list the storage appends to: {table, self}, four operations.
template <class Item> struct Adder;
template <class Item> struct AdderTable {
    void (*reserveMore)(Adder<Item>* adder, uint64_t count, StatusView* status);
    void (*clear)(Adder<Item>* adder, StatusView* status);
    void (*addItem)(Adder<Item>* adder, Item item, StatusView* status);
    void (*addItems)(Adder<Item>* adder, const Item* items, uint64_t count, StatusView* status);
};
template <class Item> struct Adder {
    const AdderTable<Item>* table;
    void* self;
};

using TextAdder = Adder<const char*>;
using IdAdder = Adder<const Id*>;
// Its item width is the caller's affair: the stand-in hands it no item, only (at fault) a null
// array, whose address does not depend on the width.
struct OpaqueAdder;
struct OpaqueAdderTable {
    void* reserveMore;
    void* clear;
    void* addItem;
    void (*addItems)(OpaqueAdder* adder, const void* items, uint64_t count, StatusView* status);
};
struct OpaqueAdder {
    const OpaqueAdderTable* table;
    void* self;
};
static_assert(sizeof(OpaqueAdderTable) == 32 && sizeof(OpaqueAdder) == 16);

static_assert(sizeof(AdderTable<const char*>) == 32 && sizeof(TextAdder) == 16);

} // namespace standin
