#pragma once
// What the three host event adapters share: the session they post to, the host's poster, the
// reference count, and the operations that do not depend on the kind of event. An adapter is
// made with the count 1 (its creator's reference) and frees itself when the count reaches 0.

#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"
#include "zuferry/interfaces/events.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <source_location>

namespace zuferry::ot {

inline constexpr int32_t kHostEventSignal = 12575;
inline constexpr int32_t kHostEventDone = 12576;
inline constexpr int32_t kHostEventAcquiredIntoBuffer = 12580;
inline constexpr int32_t kHostEventTransferredFromBuffer = 12581;

// The host's poster of user events; 0 when the event was posted.
using EventFiredFunction = int32_t(uint64_t session, OtString typeName, OtString className, int32_t eventId,
                                   void** data);

// Whom the host posts to: the task session's value and its type and class names (static host
// texts of the library).
struct HostEventTarget {
    uint64_t session;
    OtString typeName;
    OtString className;
};

// The target of a task session: type "Types.udr" when the host reports the class "Task"
// registered as a UDR class, else "ZUKex" (also without that host function, or after an error).
HostEventTarget hostEventTarget(uint64_t session, const zuerr::Status& status);

class EventAdapterCore {
public:
    // The poster is looked up in the host only when the status holds no error; without it every
    // post is refused later, and the construction reports nothing.
    EventAdapterCore(const HostEventTarget& target, const zuerr::Status& status);

    uint32_t addReference() { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }
    // The new count; at 0 the poster is cleared and the caller frees the adapter.
    uint32_t release();

    // Whether an event can be posted: -50150 without a session, -50004 without a poster (each
    // only when no error stands), raised at the caller's place.
    bool canPost(zuerr::Status& status, std::source_location where = std::source_location::current()) const;
    // The host's result for one event, its data handed over by a pointer to its pointer.
    int32_t post(int32_t eventId, void* data) const;

private:
    HostEventTarget target_;
    std::atomic<EventFiredFunction*> poster_;
    std::atomic<uint32_t> references_{1};
};

// Runs a fire operation's body: nothing without a status; no exception gets out to the plug-in.
template <class Body> void guardFire(zuerr::Status* status, Body&& body) noexcept
{
    if (status == nullptr) return;
    try {
        body(*status);
    } catch (...) {
        try {
            zuferry::statusFromCurrentException(*status);
        } catch (...) {
            status->fail(zuerr::kErrorSoftwareFault); // neither a status nor a std::exception
        }
    }
}

// Which of the operations 1 to 3 answers with the interface.
enum class EventKind { everyNSamples, done, signal };

// The operations of an adapter class that holds its interface first and its core after it.
template <class Adapter> struct EventAdapterOperations {
    static Adapter& of(zuferry_IEvent* event) { return *static_cast<Adapter*>(event->self); }
    static zuferry_IEvent* self(zuferry_IEvent* event) { return event; }
    static zuferry_IEvent* none(zuferry_IEvent*) { return nullptr; }
    static uint32_t addReference(zuferry_IEvent* event) { return of(event).core().addReference(); }
    static uint32_t release(zuferry_IEvent* event)
    {
        Adapter* adapter = &of(event);
        const uint32_t left = adapter->core().release();
        if (left == 0) delete adapter;
        return left;
    }

    // Not a constant: the fire slot holds the kind's operation under the slot's generic type.
    template <class Fire> static zuferry_IEventTable table(EventKind kind, Fire fire)
    {
        return {&self,
                kind == EventKind::everyNSamples ? &self : &none,
                kind == EventKind::done ? &self : &none,
                kind == EventKind::signal ? &self : &none,
                &addReference,
                &release,
                reinterpret_cast<void (*)()>(fire)};
    }
};

// The creator's reference to an event object, given back at the end of its scope.
struct EventObjectRelease {
    void operator()(zuferry_IEvent* event) const noexcept { event->table->release(event); }
};
using EventObjectReference = std::unique_ptr<zuferry_IEvent, EventObjectRelease>;

} // namespace zuferry::ot
