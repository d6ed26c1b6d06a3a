// Arrays of waveforms: the slots through which the library counts, takes, sizes and locks the
// waveforms of an array, all of their samples under one lock.

#include "waveformObjects.h"

#include <mutex>

namespace standin::waveforms {
namespace {

// The last argument of WDCAllocate: -1 when an array is sized, 0 when it is emptied.
constexpr int32_t kAllocateReserved = -1;
constexpr int32_t kEmptyReserved = 0;

// True for a lock on the whole array or on a single one of its waveforms; either one bars a new
// allocation and a new array lock.
bool anyLocked(const Waves& waves)
{
    if (waves.lockToken != 0) return true;
    for (const Waveform* item : waves.items) {
        if (isLocked(*item)) return true;
    }
    return false;
}

// The array's slots.
MgErr count(Waves* self, int32_t* result)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinCount);
    // Only a negative result refuses the call. A positive one set by a test lets the work go ahead
    // and is handed back at the end.
    if (refused < 0) return refused;
    if (result == nullptr) return kStandinRefused;
    *result = static_cast<int32_t>(self->items.size());
    return refused;
}

MgErr item(Waves* self, int32_t index, Waveform** result)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinItem);
    if (refused < 0) return refused;
    if (result == nullptr || index < 0 || static_cast<size_t>(index) >= self->items.size()) return kStandinRefused;
    Waveform* const found = self->items[static_cast<size_t>(index)];
    // The loan is counted on the waveform and in the total; the waveform's release slot takes both
    // back.
    ++found->references;
    ++state().references;
    *result = found;
    return refused;
}

// The array is made anew: waveforms the library still refers to stay alive but are dropped.
MgErr allocateWaves(Waves* self, int32_t kind, int32_t numWaveforms, int32_t reserved)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinAllocateWaves);
    // Noted ahead of the checks, so a test sees the arguments of a refused call too.
    state().lastWavesAllocation = {kind, numWaveforms, reserved};
    if (refused < 0) return refused;
    if (anyLocked(*self)) return misuse();
    if ((kind != kStandinAnalog && kind != kStandinDigital) || numWaveforms < 0 ||
        (reserved != kAllocateReserved && reserved != kEmptyReserved)) {
        return kStandinRefused;
    }
    // A dropped waveform answers a later allocation or sample access with a misuse, while its
    // release still works.
    for (Waveform* old : self->items) old->dropped = true;
    self->items.clear();
    self->kind = kind;
    for (int32_t i = 0; i < numWaveforms; ++i) self->items.push_back(&newWaveform(kind));
    return refused;
}

MgErr accessWavesSamples(Waves* self, int32_t mode, int32_t numBlocks, StandinSampleBlock* blocks)
{
    std::lock_guard hold(state().lock);
    const MgErr refused = called(kStandinAccessWavesSamples);
    if (refused < 0) return refused;
    if (anyLocked(*self)) return misuse();
    // The caller must offer exactly one block for each waveform; fewer or more is a misuse.
    if (numBlocks != static_cast<int32_t>(self->items.size())) return misuse();
    if ((mode != kAccessRead && mode != kAccessReadWrite) || blocks == nullptr) return kStandinRefused;
    // One token serves the array and all its waveforms, and goes into every block as its access
    // word.
    self->lockToken = state().nextToken++;
    self->lockedBlocks = blocks;
    for (int32_t i = 0; i < numBlocks; ++i) {
        Waveform& waveform = *self->items[static_cast<size_t>(i)];
        waveform.lockToken = self->lockToken;
        waveform.lockedBlock = &blocks[i];
        // Marks the waveform as locked through the array, so that its own unaccessSamples refuses
        // to release it.
        waveform.lockedWithArray = true;
        describe(waveform, self->lockToken, blocks[i]);
    }
    // The whole array counts as one lock, however many waveforms it holds, and the release takes
    // one off.
    ++state().locks;
    return refused;
}

MgErr unaccessWavesSamples(Waves* self, int32_t numBlocks, StandinSampleBlock* blocks)
{
    std::lock_guard hold(state().lock);
    const MgErr result = called(kStandinUnaccessWavesSamples);
    // The release must bring the same block pointer, the same count and the token in the first
    // block. If the array was locked with 0x100, blocks[0] must still carry 0x100.
    if (self->lockToken == 0 || blocks != self->lockedBlocks || numBlocks != static_cast<int32_t>(self->items.size()) ||
        blocks[0].accessWord != self->lockToken) {
        ++state().badUnlocks;
        return kStandinRefused;
    }
    for (int32_t i = 0; i < numBlocks; ++i) {
        Waveform& waveform = *self->items[static_cast<size_t>(i)];
        // Start time and interval are taken from the blocks whatever the access mode was.
        takeTiming(waveform, blocks[i]);
        waveform.lockToken = 0;
        waveform.lockedBlock = nullptr;
        waveform.lockedWithArray = false;
    }
    self->lockToken = 0;
    self->lockedBlocks = nullptr;
    --state().locks;
    return result;
}

} // namespace

// The position in the table is what identifies a slot: count sits at 3, item at 4, allocateWaves
// at 6, and the sample access pair at 11 and 12. The empty entries hold these places and must
// stay. The extern declaration in the header lets other files use this const table.
const Slot kWavesTable[] = {
    nullptr,
    nullptr,
    nullptr,
    slot(&count),
    slot(&item),
    nullptr,
    slot(&allocateWaves),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    slot(&accessWavesSamples),
    slot(&unaccessWavesSamples),
};

} // namespace standin::waveforms
