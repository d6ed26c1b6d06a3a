/*
 * Resolves the target and the host's poster once, at construction, and then carries single events
 * to the host. A fire calls canPost first and post after it, because post calls through the poster
 * without testing it. The last release clears the poster, so canPost refuses from then on.
 */
#include "zuferry/ot/OTEventAdapter.h"

#include "foundation/host/hostModule.h"
#include "zuadeutils/sessionClass.h"

namespace zuferry::ot {
namespace {

constexpr const char* kEventFired = "OMEventFired";

} // namespace

HostEventTarget hostEventTarget(uint64_t session, const zuerr::Status& status)
{
    const bool udr = !status.isError() && zuadeutils::isUdrSessionClass();
    OtString typeName = udr ? zuadeutils::udrSessionTypeName() : zuadeutils::sessionTypeName();
    return {session, typeName, zuadeutils::sessionClassName()};
}

EventAdapterCore::EventAdapterCore(const HostEventTarget& target, const zuerr::Status& status)
    : target_(target), poster_(status.isError() ? nullptr : host::findOptionalFunction<EventFiredFunction>(kEventFired))
{}

uint32_t EventAdapterCore::release()
{
    // fetch_sub gives the count before the subtraction, hence the extra minus 1: with two
    // references it returns 2 and 1 is left.
    const uint32_t left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) poster_.store(nullptr, std::memory_order_relaxed);
    return left;
}

bool EventAdapterCore::canPost(zuerr::Status& status, std::source_location where) const
{
    if (target_.session == 0) {
        status.fail(zuerr::kErrorSoftwareFault, where);
        return false;
    }
    if (poster_.load(std::memory_order_relaxed) == nullptr) {
        status.fail(zuerr::kErrorBadPointer, where);
        return false;
    }
    return true;
}

int32_t EventAdapterCore::post(int32_t eventId, void* data) const
{
    // The host gets the address of this local, so an event without data still passes a valid
    // pointer, to a null one.
    void* handedOver = data;
    return poster_.load(std::memory_order_relaxed)(target_.session, target_.typeName, target_.className, eventId,
                                                   &handedOver);
}

} // namespace zuferry::ot
