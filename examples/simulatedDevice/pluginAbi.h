#ifndef SIMULATED_DEVICE_PLUGIN_ABI_H
#define SIMULATED_DEVICE_PLUGIN_ABI_H

/* The plug-in's side of the records that the library hands its entries. The library declares its
   own side; these layouts must match it field for field. */

#include <stdint.h>

/* The status that every entry reports into: a code (negative error, positive warning) and an
   extended-information buffer that this plug-in leaves alone. */
typedef struct SimStatus {
    int32_t code;
    uint32_t capacity;
    void* allocator;
    char* info;
} SimStatus;
_Static_assert(sizeof(SimStatus) == 24, "the library's status record");

/* A list of texts that the entry appends to: the names of the channels made. */
typedef struct SimNameAdder SimNameAdder;
typedef struct SimNameAdderTable {
    void (*reserveMore)(SimNameAdder* adder, uint64_t count, SimStatus* status);
    void (*clear)(SimNameAdder* adder, SimStatus* status);
    void (*addItem)(SimNameAdder* adder, const char* name, SimStatus* status);
    void (*addItems)(SimNameAdder* adder, const char* const* names, uint64_t count, SimStatus* status);
} SimNameAdderTable;
struct SimNameAdder {
    const SimNameAdderTable* table;
    void* self;
};

/* The host's F64 data as a read sizes and fills it. */
typedef struct SimBufferF64 SimBufferF64;
typedef struct SimBufferF64Table {
    uint32_t (*getNumChannels)(const SimBufferF64* buffer, SimStatus* status);
    uint64_t (*getNumSamples)(const SimBufferF64* buffer, uint32_t channel, SimStatus* status);
    const double* (*getConstData)(const SimBufferF64* buffer, uint32_t channel, SimStatus* status);
    const void* (*getConstReserved)(const SimBufferF64* buffer);
    const void* (*getConstAttributeAccessor)(const SimBufferF64* buffer);
    void (*resize)(SimBufferF64* buffer, uint32_t numChannels, uint64_t samplesPerChannel, SimStatus* status);
    double* (*getData)(SimBufferF64* buffer, uint32_t channel, SimStatus* status);
    void* (*getReserved)(SimBufferF64* buffer);
    void* (*getAttributeAccessor)(SimBufferF64* buffer);
} SimBufferF64Table;
struct SimBufferF64 {
    const SimBufferF64Table* table;
    void* self;
};

/* The shape of the host's data, passed by value: waveforms have a data pointer per channel, the
   other shapes hold the channels one after another behind channel 0's pointer. */
typedef struct SimBufferLayout {
    uint32_t shape;
    uint32_t padding;
    uint64_t reserved;
} SimBufferLayout;
_Static_assert(sizeof(SimBufferLayout) == 16, "the library's buffer layout");
enum { kSimShapeWaveforms = 2 };

#endif
