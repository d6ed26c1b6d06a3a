#pragma once
// A host event object that only counts its references. It starts with the one reference of its
// creator, is never freed, and counts every release that would take it below zero.

#include "zuferry/interfaces/events.h"

#include <cstdint>

namespace testsupport {

class FakeEvent {
public:
    FakeEvent() = default;
    FakeEvent(const FakeEvent&) = delete;
    FakeEvent& operator=(const FakeEvent&) = delete;

    zuferry_IEvent* event() { return &event_; }
    int32_t references() const { return references_; }
    int32_t releasesPastZero() const { return releasesPastZero_; }
    // The creator gives its reference back, as the event export does after registering.
    void releaseCreatorReference() { release(&event_); }

private:
    static FakeEvent& of(zuferry_IEvent* event) { return *static_cast<FakeEvent*>(event->self); }
    static zuferry_IEvent* self(zuferry_IEvent* event) { return event; }
    static zuferry_IEvent* none(zuferry_IEvent*) { return nullptr; }
    static uint32_t addReference(zuferry_IEvent* event) { return static_cast<uint32_t>(++of(event).references_); }
    static uint32_t release(zuferry_IEvent* event)
    {
        FakeEvent& fake = of(event);
        if (fake.references_ == 0) {
            ++fake.releasesPastZero_;
            return 0;
        }
        return static_cast<uint32_t>(--fake.references_);
    }

    static constexpr zuferry_IEventTable kTable{&self, &none, &none, &none, &addReference, &release, nullptr};

    zuferry_IEvent event_{&kTable, this};
    int32_t references_ = 1;
    int32_t releasesPastZero_ = 0;
};

} // namespace testsupport
