#pragma once
// The plug-in's side of the records and tables the library hands its entries, declared from the
// interface's description alone, as a plug-in built with the Microsoft compiler declares them.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <stddef.h>
#include <stdint.h>

namespace msvc_peer {

struct Status;
// Gives the text buffer at least newCapacity bytes (0 frees it); non-zero when it did.
using StatusAllocator = uint8_t (*)(Status* status, uint32_t newCapacity);

struct Status {
    int32_t code;
    uint32_t capacity;
    StatusAllocator allocator;
    char* info;
};
static_assert(sizeof(Status) == 24 && offsetof(Status, allocator) == 8 && offsetof(Status, info) == 16);

struct BufferLayout {
    uint32_t shape;
    uint32_t padding;
    uint64_t reserved;
};
static_assert(sizeof(BufferLayout) == 16);

struct PairF64 {
    double first;
    double second;
};
struct PairU32 {
    uint32_t first;
    uint32_t second;
};
static_assert(sizeof(PairF64) == 16 && sizeof(PairU32) == 8);

struct String;
struct StringTable {
    uint64_t (*getLength)(String* string, Status* status);
    void (*copyText)(String* string, char* buffer, uint64_t bufferSize, Status* status);
    void (*clear)(String* string, Status* status);
    void (*assign)(String* string, const char* bytes, uint64_t length, Status* status);
    const char* (*getText)(String* string, Status* status);
    char* (*getBuffer)(String* string, Status* status);
    void (*resize)(String* string, uint64_t newLength, Status* status);
};
struct String {
    const StringTable* table;
    void* self;
};

struct AttributeAccessor;
struct AttributeAccessorTable {
    OtAbsoluteTime (*getT0)(const AttributeAccessor* self, uint32_t index, Status* status);
    OtAbsoluteTime (*getDt)(const AttributeAccessor* self, uint32_t index, Status* status);
    uint8_t (*getAttributeBool)(const AttributeAccessor* self, uint32_t index, const char* name, Status* status);
    double (*getAttributeF64)(const AttributeAccessor* self, uint32_t index, const char* name, Status* status);
    int32_t (*getAttributeI32)(const AttributeAccessor* self, uint32_t index, const char* name, Status* status);
    void (*getAttributeString)(const AttributeAccessor* self, uint32_t index, const char* name, String* target,
                               Status* status);
    void (*setT0)(AttributeAccessor* self, uint32_t index, OtAbsoluteTime value, Status* status);
    void (*setDt)(AttributeAccessor* self, uint32_t index, OtAbsoluteTime value, Status* status);
    void (*setAttributeBool)(AttributeAccessor* self, uint32_t index, const char* name, uint8_t value, Status* status);
    void (*setAttributeF64)(AttributeAccessor* self, uint32_t index, const char* name, double value, Status* status);
    void (*setAttributeI32)(AttributeAccessor* self, uint32_t index, const char* name, int32_t value, Status* status);
    void (*setAttributeString)(AttributeAccessor* self, uint32_t index, const char* name, const char* value,
                               Status* status);
};
struct AttributeAccessor {
    const AttributeAccessorTable* table;
    void* self;
};

struct BufferF64;
struct BufferF64Table {
    uint32_t (*getNumChannels)(const BufferF64* self, Status* status);
    uint64_t (*getNumSamples)(const BufferF64* self, uint32_t channel, Status* status);
    const double* (*getConstData)(const BufferF64* self, uint32_t channel, Status* status);
    const void* (*getConstReserved)(const BufferF64* self);
    const AttributeAccessor* (*getConstAttributeAccessor)(const BufferF64* self);
    void (*resize)(BufferF64* self, uint32_t numChannels, uint64_t sizePerChannel, Status* status);
    double* (*getData)(BufferF64* self, uint32_t channel, Status* status);
    void* (*getReserved)(BufferF64* self);
    AttributeAccessor* (*getAttributeAccessor)(BufferF64* self);
};
struct BufferF64 {
    const BufferF64Table* table;
    void* self;
};
static_assert(sizeof(BufferF64Table) == 9 * sizeof(void*) && sizeof(AttributeAccessorTable) == 12 * sizeof(void*));

// The handles the peer hands out.
struct Context {
    int32_t unused;
};
struct Task {
    int32_t unused;
};

} // namespace msvc_peer
