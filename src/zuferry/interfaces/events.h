#pragma once
// The plug-in-facing event object: the host event adapters hand it to a plug-in, which keeps it
// (with a reference of its own) and fires it on its own threads.

#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct zuferry_IEvent;

// Seven operations, each taking the object first. The fire operation's arguments depend on the
// kind of event, so its slot is typed by the kind that fills it.
struct zuferry_IEventTable {
    zuferry_IEvent* (*self)(zuferry_IEvent* event);
    zuferry_IEvent* (*asEveryNSamplesEvent)(zuferry_IEvent* event);
    zuferry_IEvent* (*asDoneEvent)(zuferry_IEvent* event);
    zuferry_IEvent* (*asSignalEvent)(zuferry_IEvent* event);
    uint32_t (*addReference)(zuferry_IEvent* event);
    uint32_t (*release)(zuferry_IEvent* event);
    void (*fire)();
};
static_assert(sizeof(zuferry_IEventTable) == 7 * sizeof(void*) && offsetof(zuferry_IEventTable, addReference) == 32 &&
              offsetof(zuferry_IEventTable, release) == 40);

struct zuferry_IEvent {
    const zuferry_IEventTable* table;
    void* self;
};
static_assert(std::is_trivially_copyable_v<zuferry_IEvent> && sizeof(zuferry_IEvent) == 16 &&
              offsetof(zuferry_IEvent, self) == 8);

// The fire operation of each kind, as its slot holds it: the done event takes the task's done
// status; the others take how many events occurred, and the every-N-samples event the sample count.
using zuferry_DoneEventFire = void (*)(zuferry_IEvent* event, const zuerr::Status* doneStatus, zuerr::Status* status);
using zuferry_EveryNSamplesEventFire = void (*)(zuferry_IEvent* event, uint64_t events, uint32_t sampleCount,
                                                zuerr::Status* status);
using zuferry_SignalEventFire = void (*)(zuferry_IEvent* event, uint64_t events, zuerr::Status* status);
