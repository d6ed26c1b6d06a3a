#include "zuferry/ot/OTArrayViewAdapter.h"

#include "zuadeutils/nOTConvert.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"

#include <exception>

namespace zuferry::ot {
namespace {

// Attaching needs a block; a negative count is no array.
template <class Block> bool readable(const Block* block, zuerr::Status& status)
{
    if (block != nullptr && block->count >= 0) return true;
    status.fail(zuerr::kErrorInvalidParameter);
    return false;
}

template <class Handle> bool handlePointerGiven(const Handle* handlePointer, zuerr::Status& status)
{
    if (handlePointer != nullptr) return true;
    status.fail(zuerr::kErrorInvalidParameter);
    return false;
}

template <class View, class Handle> View viewOfHandle(Handle handle, zuerr::Status& status)
{
    View view;
    if (!status.isError() && handle != nullptr) view.attach(*handle, status);
    return view;
}

} // namespace

template <class Element>
OTArrayViewAdapter<Element>::OTArrayViewAdapter(const Handle* handlePointer, zuerr::Status& status)
    : OTArrayViewAdapter()
{
    if (status.isError() || !handlePointerGiven(handlePointer, status)) return;
    if (*handlePointer != nullptr) attach(**handlePointer, status);
}

template <class Element>
void OTArrayViewAdapter<Element>::attach(const HostArrayBlock<Element>* block, zuerr::Status& status)
{
    if (status.isError() || !readable(block, status) || block->count == 0) return;
    this->data = hostArrayItems<Element>(block);
    this->size = static_cast<uint64_t>(block->count);
}

template class OTArrayViewAdapter<int32_t>;
template class OTArrayViewAdapter<double>;

OTArrayViewAdapter<std::string>::OTArrayViewAdapter(const Handle* handlePointer, zuerr::Status& status)
    : zuferry_StringList{nullptr, 0}
{
    if (status.isError() || !handlePointerGiven(handlePointer, status)) return;
    if (*handlePointer != nullptr) attach(**handlePointer, status);
}

void OTArrayViewAdapter<std::string>::attach(const OtStringArrayBlock* block, zuerr::Status& status)
{
    if (status.isError() || !readable(block, status) || block->count == 0) return;
    const auto total = static_cast<size_t>(block->count);
    try {
        strings_.resize(total);
        pointers_.resize(total);
        const OtString* texts = hostArrayItems<std::string>(block);
        for (size_t i = 0; i < total; ++i) {
            zuadeutils::copyOtStringToUtf8WithStatus(texts[i], strings_[i], status);
            if (status.isError()) return;
            pointers_[i] = strings_[i].c_str();
        }
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return;
    }
    items = pointers_.data();
    count = total;
}

OTArrayViewAdapter<int32_t> makeArrayViewI32(HostArrayHandle<int32_t> handle, zuerr::Status& status)
{
    return viewOfHandle<OTArrayViewAdapter<int32_t>>(handle, status);
}

OTArrayViewAdapter<double> makeArrayViewF64(HostArrayHandle<double> handle, zuerr::Status& status)
{
    return viewOfHandle<OTArrayViewAdapter<double>>(handle, status);
}

} // namespace zuferry::ot
