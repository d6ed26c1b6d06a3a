/*
 * Posts one host event per reported occurrence, each with its own small record of the sample
 * count. The table's slot enters through guardFire and goes on to the adapter's fire unless the
 * status already holds an error. The event identifier given at construction tells the host which
 * buffer direction is meant.
 */
#include "zuferry/ot/OTEventEveryNSamplesAdapter.h"

namespace zuferry::ot {
namespace {

// The record each event hands the host.
struct SampleCountRecord {
    uint32_t sampleCount;
};
static_assert(std::is_trivially_copyable_v<SampleCountRecord> && sizeof(SampleCountRecord) == 4);

using Operations = EventAdapterOperations<OTEventEveryNSamplesAdapter>;

void fireOperation(zuferry_IEvent* event, uint64_t events, uint32_t sampleCount, zuerr::Status* status)
{
    guardFire(status, [&](zuerr::Status& checked) {
        if (!checked.isError()) Operations::of(event).fire(events, sampleCount, checked);
    });
}
static_assert(std::is_same_v<decltype(&fireOperation), zuferry_EveryNSamplesEventFire>);

const zuferry_IEventTable kTable = Operations::table(EventKind::everyNSamples, &fireOperation);

} // namespace

OTEventEveryNSamplesAdapter::OTEventEveryNSamplesAdapter(const HostEventTarget& target, uint32_t eventId,
                                                         const zuerr::Status& status)
    : event_{&kTable, this}, core_(target, status), eventId_(eventId)
{}

void OTEventEveryNSamplesAdapter::fire(uint64_t events, uint32_t sampleCount, zuerr::Status& status) const
{
    if (!core_.canPost(status)) return;
    for (uint64_t i = 0; i < events; ++i) {
        // Made anew in each round, because the host gets a pointer through which it could change
        // the record.
        SampleCountRecord record{sampleCount};
        // With 3 events and the second refused, the host has received one and the third is not
        // tried.
        if (core_.post(static_cast<int32_t>(eventId_), &record) != 0) {
            status.fail(zuerr::kErrorFireEventFailed);
            return;
        }
    }
}

} // namespace zuferry::ot
