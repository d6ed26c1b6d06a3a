#pragma once
// The buffer interfaces that driver plug-ins size, fill and read host data through. Plug-ins are
// built by another compiler: each interface is {table, self}, each table a fixed row of function
// pointers, so the layouts below are a contract and must not change.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Defined with the waveform attribute accessor; buffers only hand out its address.
struct zuferry_IWfmAttributeAccessor;

// The counter pairs, in the memory order the plug-ins write and read them.
struct zuferry_DutyCycleAndFrequencyF64 {
    double dutyCycle;
    double frequency;
};
struct zuferry_HighAndLowTimesF64 {
    double highTime;
    double lowTime;
};
struct zuferry_HighAndLowTicksU32 {
    uint32_t highTicks;
    uint32_t lowTicks;
};
static_assert(sizeof(zuferry_DutyCycleAndFrequencyF64) == 16 &&
              offsetof(zuferry_DutyCycleAndFrequencyF64, frequency) == 8);
static_assert(sizeof(zuferry_HighAndLowTimesF64) == 16 && offsetof(zuferry_HighAndLowTimesF64, lowTime) == 8);
static_assert(sizeof(zuferry_HighAndLowTicksU32) == 8 && offsetof(zuferry_HighAndLowTicksU32, lowTicks) == 4);

namespace zuferry::interfaces {

// The nine operations of a typed buffer. The reserved and accessor slots take the interface
// pointer only: whatever else a plug-in passes there is never read.
template <typename Interface, typename Element> struct BufferTable {
    uint32_t (*getNumChannels)(const Interface* self, zuerr::Status* status);
    uint64_t (*getNumSamples)(const Interface* self, uint32_t channel, zuerr::Status* status);
    const Element* (*getConstData)(const Interface* self, uint32_t channel, zuerr::Status* status);
    const void* (*getConstReserved)(const Interface* self);
    const zuferry_IWfmAttributeAccessor* (*getConstAttributeAccessor)(const Interface* self);
    void (*resize)(Interface* self, uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status* status);
    Element* (*getData)(Interface* self, uint32_t channel, zuerr::Status* status);
    void* (*getReserved)(Interface* self);
    zuferry_IWfmAttributeAccessor* (*getAttributeAccessor)(Interface* self);
};

template <typename Interface, typename Element> struct BufferInterface {
    using ElementType = Element;
    using Table = BufferTable<Interface, Element>;
    const Table* table;
    void* self;
};

} // namespace zuferry::interfaces

#define ZUFERRY_BUFFER_INTERFACE(Name, Element)                                                                        \
    struct Name : zuferry::interfaces::BufferInterface<Name, Element> {};                                              \
    static_assert(std::is_trivially_copyable_v<Name> && std::is_standard_layout_v<Name> && sizeof(Name) == 16 &&       \
                  offsetof(Name, self) == 8);                                                                          \
    static_assert(sizeof(Name::Table) == 9 * sizeof(void*))

ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferI8, int8_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferI16, int16_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferI32, int32_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferU8, uint8_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferU16, uint16_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferU32, uint32_t);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferF64, double);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferDutyCycleAndFrequencyF64, zuferry_DutyCycleAndFrequencyF64);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferHighAndLowTimesF64, zuferry_HighAndLowTimesF64);
ZUFERRY_BUFFER_INTERFACE(zuferry_IBufferHighAndLowTicksU32, zuferry_HighAndLowTicksU32);

#undef ZUFERRY_BUFFER_INTERFACE

// The line counts a plug-in asks a line buffer to size for: one per channel.
struct zuferry_LineCounts {
    const uint32_t* data;
    uint64_t size;
};
static_assert(std::is_trivially_copyable_v<zuferry_LineCounts> && sizeof(zuferry_LineCounts) == 16 &&
              offsetof(zuferry_LineCounts, size) == 8);

struct zuferry_ILineBufferU8;

// The twelve operations of the line buffer: the buffer's, with line counts added. Slots 10 and 11
// answer kLineCountNotFixed when the line layout does not fix the value.
struct zuferry_ILineBufferU8Table {
    uint32_t (*getNumChannels)(const zuferry_ILineBufferU8* self, zuerr::Status* status);
    uint64_t (*getNumSamples)(const zuferry_ILineBufferU8* self, uint32_t channel, zuerr::Status* status);
    uint64_t (*getNumLines)(const zuferry_ILineBufferU8* self, uint32_t channel, zuerr::Status* status);
    const uint8_t* (*getConstData)(const zuferry_ILineBufferU8* self, uint32_t channel, zuerr::Status* status);
    const void* (*getConstReserved)(const zuferry_ILineBufferU8* self);
    const zuferry_IWfmAttributeAccessor* (*getConstAttributeAccessor)(const zuferry_ILineBufferU8* self);
    void (*resize)(zuferry_ILineBufferU8* self, const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                   zuerr::Status* status);
    uint8_t* (*getData)(zuferry_ILineBufferU8* self, uint32_t channel, zuerr::Status* status);
    void* (*getReserved)(zuferry_ILineBufferU8* self);
    zuferry_IWfmAttributeAccessor* (*getAttributeAccessor)(zuferry_ILineBufferU8* self);
    uint64_t (*getCommonNumLines)(const zuferry_ILineBufferU8* self, zuerr::Status* status);
    uint64_t (*getChannelNumLines)(const zuferry_ILineBufferU8* self, uint32_t channel, zuerr::Status* status);
};
static_assert(sizeof(zuferry_ILineBufferU8Table) == 12 * sizeof(void*));

struct zuferry_ILineBufferU8 {
    using ElementType = uint8_t;
    using Table = zuferry_ILineBufferU8Table;
    const Table* table;
    void* self;
};
static_assert(std::is_trivially_copyable_v<zuferry_ILineBufferU8> && sizeof(zuferry_ILineBufferU8) == 16 &&
              offsetof(zuferry_ILineBufferU8, self) == 8);

// The shape of the caller's data, handed by value to the vector reads and writes.
struct zuferry_BufferLayout {
    uint32_t shape;
    uint32_t padding; // always zero, so that the copy a plug-in receives is fully defined
    uint64_t reserved;
};
static_assert(std::is_trivially_copyable_v<zuferry_BufferLayout> && sizeof(zuferry_BufferLayout) == 16 &&
              offsetof(zuferry_BufferLayout, reserved) == 8);

namespace zuferry::interfaces {
inline constexpr uint32_t kShapeOneDimension = 0;
inline constexpr uint32_t kShapeTwoDimensions = 1;
inline constexpr uint32_t kShapeWaveforms = 2;

inline zuferry_BufferLayout bufferLayout(uint32_t shape)
{
    return {shape, 0, 0};
}

inline constexpr uint64_t kLineCountNotFixed = 0xFFFFFFFFu;
} // namespace zuferry::interfaces
