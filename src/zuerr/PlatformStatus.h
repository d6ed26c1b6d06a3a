#pragma once
// The fixed-size status record of the platform layer (conversions, parsing, paths, registry,
// locks, host utilities), and its bridges to and from zuerr::Status.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>

namespace zuerr {

inline constexpr uint32_t kPlatformStatusSize = 208;
inline constexpr size_t kPlatformComponentLength = 9;
inline constexpr size_t kPlatformFileLength = 100;
inline constexpr size_t kPlatformChainLength = 10;

struct PlatformStatus {
    uint32_t structSize = kPlatformStatusSize;
    int32_t code = 0;
    char component[kPlatformComponentLength + 1] = {};
    char file[kPlatformFileLength + 1] = {};
    uint32_t line = 0;
    uint64_t chain[kPlatformChainLength] = {};

    bool isError() const { return code < 0; }
    bool isFull() const { return structSize >= kPlatformStatusSize; }
    // Raises one of the library's own errors here: component "zuotai_tt_mbcs" and the caller's place.
    bool fail(const ErrorCode& error, std::source_location where = std::source_location::current());
};
static_assert(std::is_trivially_copyable_v<PlatformStatus> && sizeof(PlatformStatus) == 208);
static_assert(offsetof(PlatformStatus, component) == 8 && offsetof(PlatformStatus, file) == 18 &&
              offsetof(PlatformStatus, line) == 120 && offsetof(PlatformStatus, chain) == 128);

// The long-lived form that static initialisers build: the record and three words nobody reads.
struct PlatformStatusRecord {
    PlatformStatus status;
    uint32_t reserved0 = 0;
    uint64_t reserved1 = 0;
    uint32_t reserved2 = 0;
};
static_assert(std::is_trivially_copyable_v<PlatformStatusRecord> && sizeof(PlatformStatusRecord) == 232);
static_assert(offsetof(PlatformStatusRecord, reserved0) == 208 && offsetof(PlatformStatusRecord, reserved1) == 216 &&
              offsetof(PlatformStatusRecord, reserved2) == 224);

bool setPlatformStatus(PlatformStatus& record, int32_t code, const char* component, std::string_view file,
                       uint32_t line);
bool mergePlatformStatus(PlatformStatus& target, const PlatformStatus& source);
bool mergePlatformStatusIntoStatus(const PlatformStatus& record, StatusFields& status);
void mergeStatusIntoPlatformStatus(const StatusFields& status, PlatformStatus& record);

// Lets code that holds a zuerr::Status call into the platform layer for one call.
class PlatformStatusAdapter {
public:
    explicit PlatformStatusAdapter(StatusFields& status) : target_(status)
    {
        mergeStatusIntoPlatformStatus(status, record_);
    }
    ~PlatformStatusAdapter() { mergePlatformStatusIntoStatus(record_, target_); }
    PlatformStatusAdapter(const PlatformStatusAdapter&) = delete;
    PlatformStatusAdapter& operator=(const PlatformStatusAdapter&) = delete;

    PlatformStatus& record() { return record_; }
    operator PlatformStatus&() { return record_; }

private:
    StatusFields& target_;
    PlatformStatus record_;
};

} // namespace zuerr
