#pragma once
// Lists that the callee fills straight into a host array: texts (host string handles), f64 or
// i32. Growth replaces the caller's handle through its variable, so a null handle is accepted and
// made on the first growth.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"
#include "zuferry/ot/hostArray.h"

#include <string>

namespace zuferry::ot {

template <class Element> struct ItemAdderInterfaceOf;
template <> struct ItemAdderInterfaceOf<std::string> {
    using Type = zuferry_IItemAdderString;
};
template <> struct ItemAdderInterfaceOf<double> {
    using Type = zuferry_IItemAdderF64;
};
template <> struct ItemAdderInterfaceOf<int32_t> {
    using Type = zuferry_IItemAdderI32;
};

// Lives on the caller's stack for one call; the interface's address is the adapter's. The
// array's count is always the number of valid items.
template <class Element> class OTItemAdderAdapter {
public:
    using Interface = typename ItemAdderInterfaceOf<Element>::Type;
    using Handle = HostArrayHandleOf<Element>;

    // -52005 (unless the status already holds an error) for a null variable, a handle without a
    // block or a negative count.
    OTItemAdderAdapter(Handle* handlePointer, zuerr::Status& status);
    OTItemAdderAdapter(const OTItemAdderAdapter&) = delete;
    OTItemAdderAdapter& operator=(const OTItemAdderAdapter&) = delete;

    Interface* adder() { return &adder_; }
    Handle* handlePointer() const { return handlePointer_; }

private:
    Interface adder_;
    Handle* handlePointer_;
};

extern template class OTItemAdderAdapter<std::string>;
extern template class OTItemAdderAdapter<double>;
extern template class OTItemAdderAdapter<int32_t>;

} // namespace zuferry::ot
