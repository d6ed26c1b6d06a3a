#pragma once
// Plug-in-facing text and list interfaces. Plug-ins built by another compiler hold the other
// side of these records, so their layout, slot order and argument widths never change.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// A text that the callee reads or fills: {table, self}; the implementation's state follows.
struct zuferry_IString;

struct zuferry_IStringTable {
    uint64_t (*getLength)(zuferry_IString* string, zuerr::Status* status);
    void (*copyText)(zuferry_IString* string, char* buffer, uint64_t bufferSize, zuerr::Status* status);
    void (*clear)(zuferry_IString* string, zuerr::Status* status);
    // Replaces the text by exactly these bytes.
    void (*assign)(zuferry_IString* string, const char* bytes, uint64_t length, zuerr::Status* status);
    const char* (*getText)(zuferry_IString* string, zuerr::Status* status);
    char* (*getBuffer)(zuferry_IString* string, zuerr::Status* status);
    void (*resize)(zuferry_IString* string, uint64_t newLength, zuerr::Status* status);
};

struct zuferry_IString {
    const zuferry_IStringTable* table;
    void* self;
};

namespace zuferry::interfaces {

// The four operations of a list that the callee sizes and appends to.
template <typename Interface, typename Item> struct ItemAdderTable {
    void (*reserveMore)(Interface* adder, uint64_t count, zuerr::Status* status);
    void (*clear)(Interface* adder, zuerr::Status* status);
    void (*addItem)(Interface* adder, Item item, zuerr::Status* status);
    void (*addItems)(Interface* adder, const Item* items, uint64_t count, zuerr::Status* status);
};

template <typename Interface, typename Item> struct ItemAdderInterface {
    using ItemType = Item;
    using Table = ItemAdderTable<Interface, Item>;
    const Table* table;
    void* self;
};

} // namespace zuferry::interfaces

struct zuferry_IItemAdderString : zuferry::interfaces::ItemAdderInterface<zuferry_IItemAdderString, const char*> {};
struct zuferry_IItemAdderF64 : zuferry::interfaces::ItemAdderInterface<zuferry_IItemAdderF64, double> {};
struct zuferry_IItemAdderI32 : zuferry::interfaces::ItemAdderInterface<zuferry_IItemAdderI32, int32_t> {};
struct zuferry_IItemAdderU32 : zuferry::interfaces::ItemAdderInterface<zuferry_IItemAdderU32, uint32_t> {};

// Read-only {pointer, count} views handed to the callee: NUL-terminated UTF-8 texts, or
// numbers in place in the caller's array. Empty views hold null and 0.
struct zuferry_StringList {
    const char* const* items;
    uint64_t count;
};

struct zuferry_ArrayViewI32 {
    const int32_t* data;
    uint64_t size;
};

struct zuferry_ArrayViewF64 {
    const double* data;
    uint64_t size;
};

struct zuferry_ArrayViewU32 {
    const uint32_t* data;
    uint64_t size;
};

namespace zuferry::interfaces {

template <class Record>
constexpr bool isInterfaceRecord = std::is_trivially_copyable_v<Record>&& std::is_standard_layout_v<Record> &&
                                   sizeof(Record) == 16 && offsetof(Record, table) == 0 && offsetof(Record, self) == 8;

template <class Table>
constexpr bool isAdderTable = std::is_trivially_copyable_v<Table> && sizeof(Table) == 32 &&
                              offsetof(Table, reserveMore) == 0 && offsetof(Table, clear) == 8 &&
                              offsetof(Table, addItem) == 16 && offsetof(Table, addItems) == 24;

} // namespace zuferry::interfaces

static_assert(zuferry::interfaces::isInterfaceRecord<zuferry_IString>);
static_assert(zuferry::interfaces::isInterfaceRecord<zuferry_IItemAdderString>);
static_assert(zuferry::interfaces::isInterfaceRecord<zuferry_IItemAdderF64>);
static_assert(zuferry::interfaces::isInterfaceRecord<zuferry_IItemAdderI32>);
static_assert(zuferry::interfaces::isInterfaceRecord<zuferry_IItemAdderU32>);

static_assert(std::is_trivially_copyable_v<zuferry_IStringTable> && sizeof(zuferry_IStringTable) == 56);
static_assert(offsetof(zuferry_IStringTable, getLength) == 0 && offsetof(zuferry_IStringTable, copyText) == 8 &&
              offsetof(zuferry_IStringTable, clear) == 16 && offsetof(zuferry_IStringTable, assign) == 24 &&
              offsetof(zuferry_IStringTable, getText) == 32 && offsetof(zuferry_IStringTable, getBuffer) == 40 &&
              offsetof(zuferry_IStringTable, resize) == 48);

static_assert(zuferry::interfaces::isAdderTable<zuferry_IItemAdderString::Table>);
static_assert(zuferry::interfaces::isAdderTable<zuferry_IItemAdderF64::Table>);
static_assert(zuferry::interfaces::isAdderTable<zuferry_IItemAdderI32::Table>);

static_assert(std::is_trivially_copyable_v<zuferry_StringList> && sizeof(zuferry_StringList) == 16 &&
              offsetof(zuferry_StringList, items) == 0 && offsetof(zuferry_StringList, count) == 8);
static_assert(std::is_trivially_copyable_v<zuferry_ArrayViewI32> && sizeof(zuferry_ArrayViewI32) == 16 &&
              offsetof(zuferry_ArrayViewI32, data) == 0 && offsetof(zuferry_ArrayViewI32, size) == 8);
static_assert(std::is_trivially_copyable_v<zuferry_ArrayViewF64> && sizeof(zuferry_ArrayViewF64) == 16 &&
              offsetof(zuferry_ArrayViewF64, data) == 0 && offsetof(zuferry_ArrayViewF64, size) == 8);
static_assert(std::is_trivially_copyable_v<zuferry_ArrayViewU32> && sizeof(zuferry_ArrayViewU32) == 16 &&
              offsetof(zuferry_ArrayViewU32, data) == 0 && offsetof(zuferry_ArrayViewU32, size) == 8);
