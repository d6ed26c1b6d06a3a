#include "zuferry/ot/OTEventAdapter.h"

#include "foundation/host/hostModule.h"
#include "zuadeutils/StaticOtString.h"

namespace zuferry::ot {
namespace {

using IsUdrClassRegistered = int32_t(OtString typeName, OtString className, int32_t classKind);
constexpr const char* kIsUdrClassRegistered = "OMIsUdrClassRegistered";
constexpr const char* kEventFired = "OMEventFired";
// The host's kind of the library's session class.
constexpr int32_t kSessionClassKind = 21;

// The host minds case.
constinit zuadeutils::StaticOtString gSessionTypeName{"ZUKex"};
constinit zuadeutils::StaticOtString gUdrTypeName{"Types.udr"};
constinit zuadeutils::StaticOtString gSessionClassName{"Task"};

// An optional function of the current host module, looked up at each use; null when missing.
template <class Signature> Signature* findHostFunction(const char* name)
{
    HMODULE module = host::findHostModule();
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

bool isUdrClass(const zuerr::Status& status)
{
    if (status.isError()) return false;
    auto* registered = findHostFunction<IsUdrClassRegistered>(kIsUdrClassRegistered);
    return registered != nullptr &&
           registered(gUdrTypeName.handle(), gSessionClassName.handle(), kSessionClassKind) != 0;
}

} // namespace

HostEventTarget hostEventTarget(uint64_t session, const zuerr::Status& status)
{
    OtString typeName = isUdrClass(status) ? gUdrTypeName.handle() : gSessionTypeName.handle();
    return {session, typeName, gSessionClassName.handle()};
}

EventAdapterCore::EventAdapterCore(const HostEventTarget& target, const zuerr::Status& status)
    : target_(target), poster_(status.isError() ? nullptr : findHostFunction<EventFiredFunction>(kEventFired))
{}

uint32_t EventAdapterCore::release()
{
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
    void* handedOver = data;
    return poster_.load(std::memory_order_relaxed)(target_.session, target_.typeName, target_.className, eventId,
                                                   &handedOver);
}

} // namespace zuferry::ot
