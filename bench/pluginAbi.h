#pragma once
// The bench plug-in's side of the records that the library hands a driver plug-in's entries, and
// the entries that the floor and the direct fill call themselves. The library declares its own
// side; these layouts must match it field for field.

#include <cstddef>
#include <cstdint>

namespace bench {

// Every entry reports into this: a code (negative error, positive warning) and an extended
// information buffer that the bench never touches.
struct Status {
    int32_t code;
    uint32_t capacity;
    void* allocator;
    char* info;
};
static_assert(sizeof(Status) == 24 && offsetof(Status, info) == 16);

// The host's F64 data as a read sizes and fills it: {table, self}, the table nine slots.
struct BufferF64;
struct BufferF64Table {
    uint32_t (*getNumChannels)(const BufferF64* buffer, Status* status);
    uint64_t (*getNumSamples)(const BufferF64* buffer, uint32_t channel, Status* status);
    const double* (*getConstData)(const BufferF64* buffer, uint32_t channel, Status* status);
    const void* (*getConstReserved)(const BufferF64* buffer);
    const void* (*getConstAttributeAccessor)(const BufferF64* buffer);
    void (*resize)(BufferF64* buffer, uint32_t numChannels, uint64_t samplesPerChannel, Status* status);
    double* (*getData)(BufferF64* buffer, uint32_t channel, Status* status);
    void* (*getReserved)(BufferF64* buffer);
    void* (*getAttributeAccessor)(BufferF64* buffer);
};
static_assert(sizeof(BufferF64Table) == 9 * sizeof(void*));
struct BufferF64 {
    const BufferF64Table* table;
    void* self;
};

// The shape of the host's data, passed by value.
struct BufferLayout {
    uint32_t shape;
    uint32_t padding;
    uint64_t reserved;
};
static_assert(sizeof(BufferLayout) == 16);

struct PluginTask;

// A list of names as an attribute entry takes it: the texts and their count.
struct NameList {
    const char* const* items;
    uint64_t count;
};
static_assert(sizeof(NameList) == 16 && offsetof(NameList, count) == 8);

// The entries the floor reaches directly, as the library reaches them.
using ReadScalarF64Entry = void (*)(PluginTask* task, uint32_t channelKind, double timeout, double* value,
                                    Status* status);
using WriteScalarF64Entry = int64_t (*)(PluginTask* task, uint32_t channelKind, uint8_t autoStart, double timeout,
                                        double value, Status* status);
using GetAttributeF64Entry = double (*)(PluginTask* task, const NameList* names, uint32_t attribute, Status* status);
using CreateTaskEntry = PluginTask* (*)(void* context, const char* name, const char* taskToCopy,
                                        const char* channelList, uint32_t taskKind, Status* status);
using DestroyTaskEntry = void (*)(PluginTask* task, Status* status);
// Not an entry of the library's: the plug-in's fill of a read, straight into memory.
using FillEntry = void (*)(double* samples, uint32_t channels, uint64_t samplesPerChannel);

inline constexpr const char* kPluginName = "zumivraBench";
inline constexpr const char* kReadScalarF64 = "zumivraBench_readScaledScalarF64";
inline constexpr const char* kWriteScalarF64 = "zumivraBench_writeScaledScalarF64";
inline constexpr const char* kGetAttributeF64 = "zumivraBench_getChannelAttributeF64";
inline constexpr const char* kCreateTask = "zumivraBench_createTask";
inline constexpr const char* kDestroyTask = "zumivraBench_destroyTask";
inline constexpr const char* kFill = "BenchPlugin_fill";

} // namespace bench
