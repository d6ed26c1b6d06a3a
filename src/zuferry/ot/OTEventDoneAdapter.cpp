/*
 * Turns a task's done status into one host event. The table's fire slot leads through guardFire to
 * the adapter's fire, which builds an error record on the stack and posts its address. The host
 * may write into that record during the post, so the record must outlive the call and is looked at
 * again afterwards.
 */
#include "zuferry/ot/OTEventDoneAdapter.h"

#include "foundation/host/hostFunctions.h"

#include <cstddef>

namespace zuferry::ot {
namespace {

// The host's error record: the flag is 1 for an error; the host may leave a source text of its
// own, which the poster then disposes.
struct HostErrorRecord {
    uint8_t statusFlag;
    int32_t code;
    OtString source;
};
static_assert(std::is_trivially_copyable_v<HostErrorRecord> && sizeof(HostErrorRecord) == 16 &&
              offsetof(HostErrorRecord, code) == 4 && offsetof(HostErrorRecord, source) == 8);

using Operations = EventAdapterOperations<OTEventDoneAdapter>;

void fireOperation(zuferry_IEvent* event, const zuerr::Status* doneStatus, zuerr::Status* status)
{
    guardFire(status, [&](zuerr::Status& checked) { Operations::of(event).fire(doneStatus, checked); });
}
static_assert(std::is_same_v<decltype(&fireOperation), zuferry_DoneEventFire>);

const zuferry_IEventTable kTable = Operations::table(EventKind::done, &fireOperation);

} // namespace

OTEventDoneAdapter::OTEventDoneAdapter(const HostEventTarget& target, const zuerr::Status& status)
    : event_{&kTable, this}, core_(target, status)
{}

void OTEventDoneAdapter::fire(const zuerr::Status* doneStatus, zuerr::Status& status) const
{
    if (!core_.canPost(status)) return;
    if (doneStatus == nullptr) {
        status.fail(zuerr::kErrorInvalidParameter);
        return;
    }
    // A code of -5 sets the flag to 1, while 0 or a warning such as 5 leaves it 0; the code itself
    // is passed on in both cases.
    HostErrorRecord record{static_cast<uint8_t>(doneStatus->code < 0 ? 1 : 0), doneStatus->code, nullptr};
    if (core_.post(kHostEventDone, &record) != 0) status.fail(zuerr::kErrorFireEventFailed);
    // Done after a refused post too, since a text may have been left there either way.
    if (record.source != nullptr) host::DSDisposeHandle(host::asHandle(record.source));
}

} // namespace zuferry::ot
