#pragma once
// The host event for a hardware signal of a task: each fire posts one event per occurrence,
// without data.

#include "zuferry/ot/OTEventAdapter.h"

#include <type_traits>

namespace zuferry::ot {

class OTEventSignalAdapter {
public:
    OTEventSignalAdapter(const HostEventTarget& target, const zuerr::Status& status);
    OTEventSignalAdapter(const OTEventSignalAdapter&) = delete;
    OTEventSignalAdapter& operator=(const OTEventSignalAdapter&) = delete;

    zuferry_IEvent* event() { return &event_; }
    EventAdapterCore& core() { return core_; }

    // Stops at the first post that the host refuses.
    void fire(uint64_t events, zuerr::Status& status) const;

private:
    zuferry_IEvent event_;
    EventAdapterCore core_;
};
static_assert(std::is_standard_layout_v<OTEventSignalAdapter>);

} // namespace zuferry::ot
