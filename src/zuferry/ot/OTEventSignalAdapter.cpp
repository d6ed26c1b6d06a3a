/*
 * Repeats one fixed host event as often as the signal occurred, passing a null data pointer. Calls
 * arrive through the table and guardFire, and a status that already holds an error stops them
 * before the adapter is reached.
 */
#include "zuferry/ot/OTEventSignalAdapter.h"

namespace zuferry::ot {
namespace {

using Operations = EventAdapterOperations<OTEventSignalAdapter>;

void fireOperation(zuferry_IEvent* event, uint64_t events, zuerr::Status* status)
{
    guardFire(status, [&](zuerr::Status& checked) {
        if (!checked.isError()) Operations::of(event).fire(events, checked);
    });
}
static_assert(std::is_same_v<decltype(&fireOperation), zuferry_SignalEventFire>);

const zuferry_IEventTable kTable = Operations::table(EventKind::signal, &fireOperation);

} // namespace

OTEventSignalAdapter::OTEventSignalAdapter(const HostEventTarget& target, const zuerr::Status& status)
    : event_{&kTable, this}, core_(target, status)
{}

void OTEventSignalAdapter::fire(uint64_t events, zuerr::Status& status) const
{
    // Tested once before the loop, so a missing session or poster is reported even for 0 events.
    if (!core_.canPost(status)) return;
    for (uint64_t i = 0; i < events; ++i) {
        if (core_.post(kHostEventSignal, nullptr) != 0) {
            status.fail(zuerr::kErrorFireEventFailed);
            return;
        }
    }
}

} // namespace zuferry::ot
