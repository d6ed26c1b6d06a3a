#pragma once
// What the tests of the event adapters and their registration share: the event codes, the file
// that a status's report names, and the firing of an event object as a plug-in does it.

#include "reportText.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/events.h"

#include <cstdint>
#include <string>

namespace testsupport::eventfiring {

inline constexpr int32_t kSignal = 12575;
inline constexpr int32_t kDone = 12576;
inline constexpr int32_t kAcquired = 12580;
inline constexpr int32_t kTransferred = 12581;
inline constexpr int32_t kEarlierError = -200088;
inline constexpr int32_t kInvalidParameter = -52005;

inline std::string fileOf(const zuerr::Status& status)
{
    const std::string text = testsupport::textOf(status);
    const size_t start = text.find("\"file\":\"");
    if (start == std::string::npos) return {};
    const size_t from = start + 8;
    return text.substr(from, text.find('"', from) - from);
}

// Fires an event object as a plug-in does, through its table.
inline void fireDone(zuferry_IEvent* event, const zuerr::Status* doneStatus, zuerr::Status& status)
{
    reinterpret_cast<zuferry_DoneEventFire>(event->table->fire)(event, doneStatus, &status);
}
inline void fireEveryN(zuferry_IEvent* event, uint64_t events, uint32_t sampleCount, zuerr::Status& status)
{
    reinterpret_cast<zuferry_EveryNSamplesEventFire>(event->table->fire)(event, events, sampleCount, &status);
}
inline void fireSignal(zuferry_IEvent* event, uint64_t events, zuerr::Status& status)
{
    reinterpret_cast<zuferry_SignalEventFire>(event->table->fire)(event, events, &status);
}
// Fires whichever kind the object is, once, with a successful done status and 7 samples.
inline void fireOnce(zuferry_IEvent* event, zuerr::Status& status)
{
    const zuerr::Status done;
    if (event->table->asDoneEvent(event) != nullptr) {
        fireDone(event, &done, status);
    } else if (event->table->asEveryNSamplesEvent(event) != nullptr) {
        fireEveryN(event, 1, 7, status);
    } else {
        fireSignal(event, 1, status);
    }
}

} // namespace testsupport::eventfiring
