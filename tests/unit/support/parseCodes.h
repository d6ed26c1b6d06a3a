#pragma once
// What the tests of the parse utilities share: the codes the rules give, and a record that holds
// an earlier error.

#include "zuerr/PlatformStatus.h"

#include <cstdint>

namespace testsupport::parsecodes {

inline constexpr int32_t kEmptyName = -200467;
inline constexpr int32_t kInvalidChar = -200552;
inline constexpr int32_t kStartsWithSpace = -200553;
inline constexpr int32_t kEndsWithSpace = -200554;
inline constexpr int32_t kStartsWithUnderscore = -200555;
inline constexpr int32_t kNameTooLong = -201337;
inline constexpr int32_t kMalformedRange = -200498;
inline constexpr int32_t kTooManyNames = -200592;
inline constexpr int32_t kNumberTooLarge = -200605;
inline constexpr int32_t kEarlierError = -50004;
inline constexpr int32_t kWarning = 50;

inline zuerr::PlatformStatus failedRecord()
{
    zuerr::PlatformStatus record;
    zuerr::setPlatformStatus(record, kEarlierError, "earlier", "earlier/file", 7);
    return record;
}

} // namespace testsupport::parsecodes
