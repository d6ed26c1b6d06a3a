#pragma once
// Waveforms across compiler borders: the host's waveform objects as the library calls them, the
// records they fill, and the accessor through which plug-ins reach a waveform's times and named
// attributes. Every table here is explicit: the host and the plug-ins are built with another
// compiler, whose virtual tables g++ does not reproduce.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct zuferry_IString;

namespace zuferry {

// A signed 128-bit count of 2^-64 seconds, t1 least significant: seconds t4:t3, fraction t2:t1.
struct AbsoluteTime {
    uint32_t t1;
    uint32_t t2;
    uint32_t t3;
    int32_t t4;
};
static_assert(std::is_trivially_copyable_v<AbsoluteTime> && std::is_standard_layout_v<AbsoluteTime>);
static_assert(sizeof(AbsoluteTime) == 16 && offsetof(AbsoluteTime, t2) == 4 && offsetof(AbsoluteTime, t3) == 8 &&
              offsetof(AbsoluteTime, t4) == 12);

// Waveform kinds, as the host allocates them and reports them in a sample block.
inline constexpr int32_t kWaveformKindAnalog = 6;
inline constexpr int32_t kWaveformKindDigital = 10;

// The last arguments of WDCAllocate and WDAllocateDigitalSamples, which the host defines.
inline constexpr int32_t kWavesAllocateReserved = -1;
inline constexpr int32_t kDigitalSamplesReserved = 0;

// Access modes of a sample lock.
inline constexpr int32_t kAccessRead = 1;      // wdtRead
inline constexpr int32_t kAccessReadWrite = 3; // wdtReadWrite

// The host's description of one waveform's locked samples. It goes back unchanged to the release,
// which is how t0 and dt stored here reach the host.
struct SampleBlock {
    AbsoluteTime t0;
    double dt;
    uint32_t hostWord0;
    int32_t accessWord; // non-zero while the block holds a lock to release
    int32_t sampleCount;
    int32_t lineCount;
    int32_t kind;
    uint32_t hostWord1;
    void* data;
    uint8_t hostBytes[24];
};
static_assert(std::is_trivially_copyable_v<SampleBlock> && std::is_standard_layout_v<SampleBlock>);
static_assert(sizeof(SampleBlock) == 80 && offsetof(SampleBlock, dt) == 16 && offsetof(SampleBlock, accessWord) == 28 &&
              offsetof(SampleBlock, sampleCount) == 32 && offsetof(SampleBlock, lineCount) == 36 &&
              offsetof(SampleBlock, kind) == 40 && offsetof(SampleBlock, data) == 48 &&
              offsetof(SampleBlock, hostBytes) == 56);

struct IWaveform;
struct IWaves;

// The host's table of one waveform. Only the named slots are called; the others are the host's.
struct IWaveformTable {
    void* hostSlot0;
    void* hostSlot1;
    void (*release)(IWaveform* self); // gives back a reference from WDCItem
    int32_t (*WDAllocateSamples)(IWaveform* self, int32_t numSamples);
    void* hostSlot4;
    void* hostSlot5;
    void* hostSlot6;
    void* hostSlot7;
    void* hostSlot8;
    int32_t (*setStringAttribute)(IWaveform* self, const char* name, const char* value);
    int32_t (*getStringAttribute)(IWaveform* self, const char* name, int32_t bufferSize, char* buffer);
    int32_t (*setI32Attribute)(IWaveform* self, const char* name, int32_t value);
    int32_t (*getI32Attribute)(IWaveform* self, const char* name, int32_t* value);
    int32_t (*setF64Attribute)(IWaveform* self, const char* name, double value);
    int32_t (*getF64Attribute)(IWaveform* self, const char* name, double* value);
    int32_t (*setBoolAttribute)(IWaveform* self, const char* name, uint8_t value);
    int32_t (*getBoolAttribute)(IWaveform* self, const char* name, int32_t* value);
    int32_t (*WDAllocateDigitalSamples)(IWaveform* self, int32_t numSamples, int32_t numLines, int32_t reserved);
    int32_t (*WDAccessSamples_v2)(IWaveform* self, int32_t accessMode, SampleBlock* block);
    int32_t (*WDUnaccessSamples_v2)(IWaveform* self, SampleBlock* block);
};
static_assert(offsetof(IWaveformTable, release) == 2 * sizeof(void*) &&
              offsetof(IWaveformTable, WDAllocateSamples) == 3 * sizeof(void*) &&
              offsetof(IWaveformTable, setStringAttribute) == 9 * sizeof(void*) &&
              offsetof(IWaveformTable, getBoolAttribute) == 16 * sizeof(void*) &&
              offsetof(IWaveformTable, WDUnaccessSamples_v2) == 19 * sizeof(void*));

struct IWaveform {
    const IWaveformTable* table;
};

// The host's table of an array of waveforms.
struct IWavesTable {
    void* hostSlot0;
    void* hostSlot1;
    void* hostSlot2;
    int32_t (*WDCCount)(IWaves* self, int32_t* count);
    int32_t (*WDCItem)(IWaves* self, int32_t index, IWaveform** item); // the item carries a reference
    void* hostSlot5;
    int32_t (*WDCAllocate)(IWaves* self, int32_t wdType, int32_t numWaveforms, int32_t reserved);
    void* hostSlot7;
    void* hostSlot8;
    void* hostSlot9;
    void* hostSlot10;
    int32_t (*WDCAccessSamples_v2)(IWaves* self, int32_t accessMode, int32_t count, SampleBlock* blocks);
    int32_t (*WDCUnaccessSamples_v2)(IWaves* self, int32_t count, SampleBlock* blocks);
};
static_assert(offsetof(IWavesTable, WDCCount) == 3 * sizeof(void*) &&
              offsetof(IWavesTable, WDCItem) == 4 * sizeof(void*) &&
              offsetof(IWavesTable, WDCAllocate) == 6 * sizeof(void*) &&
              offsetof(IWavesTable, WDCAccessSamples_v2) == 11 * sizeof(void*) &&
              offsetof(IWavesTable, WDCUnaccessSamples_v2) == 12 * sizeof(void*));

struct IWaves {
    const IWavesTable* table;
};

// How the attribute accessor and the write checks reach the waveforms behind an adapter. Internal
// to this library, so an ordinary virtual interface.
class IWfmProvider {
public:
    virtual ~IWfmProvider() = default;
    virtual IWaveform* getWaveform(uint32_t index, zuerr::Status& status) = 0;
    // The block of channel `index` with its samples locked, or null.
    virtual SampleBlock* getChannelBuffer(uint32_t index, zuerr::Status& status) = 0;
    virtual uint32_t getWaveformCount(zuerr::Status& status) = 0;

protected:
    IWfmProvider() = default;
    IWfmProvider(const IWfmProvider&) = delete;
    IWfmProvider& operator=(const IWfmProvider&) = delete;
};

} // namespace zuferry

// The plug-in-facing accessor of waveform times and attributes: {table, self}. `index` is the
// channel; names are NUL-terminated and go to the host unchanged.
struct zuferry_IWfmAttributeAccessor;

struct zuferry_IWfmAttributeAccessorTable {
    zuferry::AbsoluteTime (*getT0)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, zuerr::Status* status);
    zuferry::AbsoluteTime (*getDt)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, zuerr::Status* status);
    uint8_t (*getAttributeBool)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                zuerr::Status* status);
    double (*getAttributeF64)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                              zuerr::Status* status);
    int32_t (*getAttributeI32)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                               zuerr::Status* status);
    void (*getAttributeString)(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                               zuferry_IString* target, zuerr::Status* status);
    void (*setT0)(zuferry_IWfmAttributeAccessor* self, uint32_t index, zuferry::AbsoluteTime value,
                  zuerr::Status* status);
    void (*setDt)(zuferry_IWfmAttributeAccessor* self, uint32_t index, zuferry::AbsoluteTime value,
                  zuerr::Status* status);
    void (*setAttributeBool)(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, uint8_t value,
                             zuerr::Status* status);
    void (*setAttributeF64)(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, double value,
                            zuerr::Status* status);
    void (*setAttributeI32)(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, int32_t value,
                            zuerr::Status* status);
    void (*setAttributeString)(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, const char* value,
                               zuerr::Status* status);
};
static_assert(sizeof(zuferry_IWfmAttributeAccessorTable) == 12 * sizeof(void*));

struct zuferry_IWfmAttributeAccessor {
    const zuferry_IWfmAttributeAccessorTable* table;
    void* self;
};
static_assert(std::is_trivially_copyable_v<zuferry_IWfmAttributeAccessor> &&
              sizeof(zuferry_IWfmAttributeAccessor) == 16 && offsetof(zuferry_IWfmAttributeAccessor, self) == 8);
