#pragma once
// The host event for a task that is done: each fire posts the done status to the host.

#include "zuferry/ot/OTEventAdapter.h"

#include <type_traits>

namespace zuferry::ot {

class OTEventDoneAdapter {
public:
    OTEventDoneAdapter(const HostEventTarget& target, const zuerr::Status& status);
    OTEventDoneAdapter(const OTEventDoneAdapter&) = delete;
    OTEventDoneAdapter& operator=(const OTEventDoneAdapter&) = delete;

    zuferry_IEvent* event() { return &event_; }
    EventAdapterCore& core() { return core_; }

    // Posts even when the status already holds an error, so that the host learns of the end.
    void fire(const zuerr::Status* doneStatus, zuerr::Status& status) const;

private:
    zuferry_IEvent event_;
    EventAdapterCore core_;
};
static_assert(std::is_standard_layout_v<OTEventDoneAdapter>); // the interface's address is the adapter's

} // namespace zuferry::ot
