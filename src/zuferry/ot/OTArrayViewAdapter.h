#pragma once
// Read-only {pointer, count} views of host input arrays, handed to task operations. The numeric
// views point into the host's block (valid until it is resized); the text view holds UTF-8
// copies of the host's texts. None owns the host array.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"
#include "zuferry/ot/hostArray.h"

#include <string>
#include <vector>

namespace zuferry::ot {

template <class Element> struct ArrayViewRecord;
template <> struct ArrayViewRecord<int32_t> {
    using Type = zuferry_ArrayViewI32;
};
template <> struct ArrayViewRecord<double> {
    using Type = zuferry_ArrayViewF64;
};

// Numeric views: empty (null, 0) unless attached to a block with elements.
template <class Element> class OTArrayViewAdapter : public ArrayViewRecord<Element>::Type {
public:
    using Handle = HostArrayHandle<Element>;

    OTArrayViewAdapter() : ArrayViewRecord<Element>::Type{nullptr, 0} {}
    // A null pointer gives -52005; a null handle is the empty array.
    OTArrayViewAdapter(const Handle* handlePointer, zuerr::Status& status);

    // Nothing while the status holds an error; a null block or a negative count gives -52005.
    void attach(const HostArrayBlock<Element>* block, zuerr::Status& status);
};

// The text view: the same first two members as a CStringList, then its own copies.
template <> class OTArrayViewAdapter<std::string> : public zuferry_StringList {
public:
    using Handle = OtStringArray;

    OTArrayViewAdapter(const Handle* handlePointer, zuerr::Status& status);
    OTArrayViewAdapter(const OTArrayViewAdapter&) = delete;
    OTArrayViewAdapter& operator=(const OTArrayViewAdapter&) = delete;

private:
    void attach(const OtStringArrayBlock* block, zuerr::Status& status);

    std::vector<std::string> strings_;
    std::vector<const char*> pointers_;
};

extern template class OTArrayViewAdapter<int32_t>;
extern template class OTArrayViewAdapter<double>;

// Views of the handle itself: a null handle is the empty array, without error.
OTArrayViewAdapter<int32_t> makeArrayViewI32(HostArrayHandle<int32_t> handle, zuerr::Status& status);
OTArrayViewAdapter<double> makeArrayViewF64(HostArrayHandle<double> handle, zuerr::Status& status);

} // namespace zuferry::ot
