#pragma once
// What a shared pointer's control block does with its object when the last owner goes. A deleter
// is a nothrow-movable callable on the object pointer; a stateful one (a plug-in deleter that
// holds its plug-in) keeps its state until the control block itself is destroyed.

namespace zuhtl {

struct DeallocatorUsingDelete {
    template <class T> void operator()(T* object) const noexcept { delete object; }
};

} // namespace zuhtl

namespace nZUOTAI100 {

// For objects whose owner deletes them explicitly (the start-up's shared objects).
struct NullDeleter {
    template <class T> void operator()(T*) const noexcept {}
};

} // namespace nZUOTAI100
