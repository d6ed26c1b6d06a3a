#pragma once
// The host event for every N samples acquired into, or transferred from, a task's buffer: each
// fire posts one event per occurrence with the sample count.

#include "zuferry/ot/OTEventAdapter.h"

#include <type_traits>

namespace zuferry::ot {

class OTEventEveryNSamplesAdapter {
public:
    // The event identifier is 12580 or 12581.
    OTEventEveryNSamplesAdapter(const HostEventTarget& target, uint32_t eventId, const zuerr::Status& status);
    OTEventEveryNSamplesAdapter(const OTEventEveryNSamplesAdapter&) = delete;
    OTEventEveryNSamplesAdapter& operator=(const OTEventEveryNSamplesAdapter&) = delete;

    zuferry_IEvent* event() { return &event_; }
    EventAdapterCore& core() { return core_; }

    // Stops at the first post that the host refuses.
    void fire(uint64_t events, uint32_t sampleCount, zuerr::Status& status) const;

private:
    zuferry_IEvent event_;
    EventAdapterCore core_;
    uint32_t eventId_;
};
static_assert(std::is_standard_layout_v<OTEventEveryNSamplesAdapter>);

} // namespace zuferry::ot
