// The memory manager's entries. Every misuse is counted, so that a test can fail on it.

#include "blocks.h"
#include "hostRuntime.h"
#include "state.h"

#include <cstring>

namespace {

// Element types of numeric arrays by the host's type code; 0 for codes this run-time lacks.
size_t elementSize(int32_t typeCode)
{
    switch (typeCode) {
    case 1: // i8
    case 5: // u8
        return 1;
    case 2: // i16
    case 6: // u16
        return 2;
    case 3: // i32
    case 7: // u32
    case 9: // f32
        return 4;
    case 4:  // i64
    case 8:  // u64
    case 10: // f64
    case 12: // complex f32
        return 8;
    case 13: // complex f64
        return 16;
    default:
        return 0;
    }
}

// The dimension sizes come first; elements follow at their own alignment (at most 8).
size_t elementOffset(int32_t dimensions, size_t element)
{
    const size_t alignment = element < 8 ? element : 8;
    const size_t header = static_cast<size_t>(dimensions) * sizeof(int32_t);
    return (header + alignment - 1) / alignment * alignment;
}

// A live record, or null after counting the misuse.
standin::Record* liveRecord(UHandle handle)
{
    standin::Record* record = standin::findRecord(handle);
    if (record == nullptr || !record->live) {
        standin::countBadHandleUse();
        return nullptr;
    }
    return record;
}

MgErr resize(UHandle handle, size_t size)
{
    standin::Record* record = liveRecord(handle);
    if (record == nullptr) return kArgumentError;
    if (standin::refuseResize()) return kMemoryFull;
    return standin::resizeHandle(*record, size) ? kNoError : kMemoryFull;
}

UHandle allocate(size_t size)
{
    return standin::refuseAllocation() ? nullptr : standin::newHandle(size);
}

} // namespace

OTRT_EXPORT UHandle DSNewHandle(size_t size)
{
    standin::countCall();
    return allocate(size);
}

OTRT_EXPORT MgErr DSSetHandleSize(UHandle handle, size_t size)
{
    standin::countCall();
    return resize(handle, size);
}

OTRT_EXPORT size_t DSGetHandleSize(UHandle handle)
{
    standin::countCall();
    standin::Record* record = liveRecord(handle);
    return record == nullptr ? 0 : record->size;
}

OTRT_EXPORT MgErr DSDisposeHandle(UHandle handle)
{
    standin::countCall();
    standin::Record* record = standin::findRecord(handle);
    if (record == nullptr) {
        standin::countBadHandleUse();
        return kArgumentError;
    }
    if (!record->live) {
        standin::countDoubleDisposal();
        return kArgumentError;
    }
    standin::disposeHandle(*record);
    return kNoError;
}

OTRT_EXPORT MgErr NumericArrayResize(int32_t typeCode, int32_t dimensions, UHandle* handle, int64_t count)
{
    standin::countCall();
    const size_t element = elementSize(typeCode);
    if (element == 0 || dimensions < 1 || count < 0 || handle == nullptr) return kArgumentError;
    const size_t size = elementOffset(dimensions, element) + static_cast<size_t>(count) * element;
    if (*handle != nullptr) return resize(*handle, size);
    *handle = allocate(size);
    return *handle == nullptr ? kMemoryFull : kNoError;
}

OTRT_EXPORT void MoveBlock(const void* source, void* destination, size_t count)
{
    standin::countCall();
    std::memmove(destination, source, count);
}
