#pragma once
// The task attributes that the redirected task itself reads or answers.

#include <cstdint>

namespace zumivraRedir {

inline constexpr uint32_t kAttributeTaskChannels = 4723;
inline constexpr uint32_t kAttributeTaskDone = 4724;
inline constexpr uint32_t kAttributeTaskName = 4726;
inline constexpr uint32_t kAttributeChannelCount = 8577;
inline constexpr uint32_t kAttributeTaskDevices = 8974;
inline constexpr uint32_t kAttributeDeviceCount = 10682;
inline constexpr uint32_t kAttributeAttributeState = 12697;
inline constexpr uint32_t kAttributeTaskState = 12698;
inline constexpr uint32_t kAttributeRuntimeState = 12699;

} // namespace zumivraRedir
