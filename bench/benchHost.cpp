// The bench's host run-time: the host functions that the bench's calls reach, served as plainly
// as a host can, with no checking, no counting and no record. A handle points at a master record
// that holds the block's address and size.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define BENCH_HOST extern "C" __declspec(dllexport)

using UHandle = uint8_t**;
using MgErr = int32_t;
using CleanupProcedure = MgErr (*)(uint64_t cookie);
struct BenchPath;
using Path = BenchPath*;

namespace {

constexpr MgErr kNoError = 0;
constexpr MgErr kArgumentError = 1;
constexpr MgErr kMemoryFull = 2;
// This host has no settings and cannot name its folder.
constexpr MgErr kSettingMissing = 20;
constexpr MgErr kNoPath = 7;
constexpr std::string_view kLanguage = "English";

struct MasterRecord {
    uint8_t* block;
    size_t size;
};

MasterRecord* recordOf(UHandle handle)
{
    return reinterpret_cast<MasterRecord*>(handle);
}

// By the host's numeric type code; 0 for codes the bench never uses.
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
        return 8;
    default:
        return 0;
    }
}

// The dimension sizes first, the elements at their own alignment (at most 8).
size_t elementOffset(int32_t dimensions, size_t element)
{
    const size_t alignment = element < 8 ? element : 8;
    const size_t header = static_cast<size_t>(dimensions) * sizeof(int32_t);
    return (header + alignment - 1) / alignment * alignment;
}

} // namespace

BENCH_HOST UHandle DSNewHandle(size_t size)
{
    auto* record = static_cast<MasterRecord*>(std::malloc(sizeof(MasterRecord)));
    if (record == nullptr) return nullptr;
    record->block = static_cast<uint8_t*>(std::calloc(1, size == 0 ? 1 : size));
    record->size = size;
    if (record->block == nullptr) {
        std::free(record);
        return nullptr;
    }
    return &record->block;
}

BENCH_HOST MgErr DSSetHandleSize(UHandle handle, size_t size)
{
    MasterRecord* record = recordOf(handle);
    auto* block = static_cast<uint8_t*>(std::realloc(record->block, size == 0 ? 1 : size));
    if (block == nullptr) return kMemoryFull;
    record->block = block;
    record->size = size;
    return kNoError;
}

BENCH_HOST size_t DSGetHandleSize(UHandle handle)
{
    return recordOf(handle)->size;
}

BENCH_HOST MgErr DSDisposeHandle(UHandle handle)
{
    if (handle == nullptr) return kArgumentError;
    std::free(recordOf(handle)->block);
    std::free(recordOf(handle));
    return kNoError;
}

BENCH_HOST MgErr NumericArrayResize(int32_t typeCode, int32_t dimensions, UHandle* handle, int64_t count)
{
    const size_t element = elementSize(typeCode);
    if (element == 0 || dimensions < 1 || count < 0 || handle == nullptr) return kArgumentError;
    const size_t size = elementOffset(dimensions, element) + static_cast<size_t>(count) * element;
    if (*handle != nullptr) return DSSetHandleSize(*handle, size);
    *handle = DSNewHandle(size);
    return *handle == nullptr ? kMemoryFull : kNoError;
}

BENCH_HOST void MoveBlock(const void* source, void* destination, size_t count)
{
    std::memmove(destination, source, count);
}

BENCH_HOST int32_t StrLen(const char* text)
{
    return static_cast<int32_t>(std::strlen(text));
}

BENCH_HOST int32_t PStrCmp(const uint8_t* first, const uint8_t* second)
{
    const int32_t common = first[0] < second[0] ? first[0] : second[0];
    const int32_t order = std::memcmp(first + 1, second + 1, static_cast<size_t>(common));
    return order != 0 ? order : first[0] - second[0];
}

BENCH_HOST MgErr GetLangStr(uint8_t* languageName)
{
    // A length-prefixed text, as the host's own names are.
    languageName[0] = static_cast<uint8_t>(kLanguage.size());
    std::copy(kLanguage.begin(), kLanguage.end(), languageName + 1);
    return kNoError;
}

BENCH_HOST MgErr TargetAppGetConfigSettings(uint32_t, uint32_t, const uint8_t*, UHandle*)
{
    return kSettingMissing;
}

// One not-a-path value serves every request; it is never a path.
BENCH_HOST Path FNotAPath(Path path)
{
    static int32_t theNotAPath;
    return path != nullptr ? path : reinterpret_cast<Path>(&theNotAPath);
}

BENCH_HOST MgErr FAppPath(Path)
{
    return kNoPath;
}

BENCH_HOST MgErr FPathToDSString(Path, UHandle*)
{
    return kNoPath;
}

BENCH_HOST MgErr FDestroyPath(Path)
{
    return kNoError;
}

// The abort button is never pressed during a bench, so the procedure need not be kept.
BENCH_HOST MgErr RTSetCleanupProc(CleanupProcedure, uint64_t, int32_t)
{
    return kNoError;
}
