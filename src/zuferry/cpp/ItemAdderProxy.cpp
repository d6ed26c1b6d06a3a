#include "zuferry/cpp/ItemAdderProxy.h"

#include "zuerr/errors.h"

namespace zuferry {

// Defined here so that the report names this file.
template <class Adder> ItemAdderProxy<Adder>::ItemAdderProxy(Adder* adder, zuerr::Status& status) : adder_(adder)
{
    if (adder == nullptr && !status.isError()) status.fail(zuerr::kErrorInvalidParameter);
}

template class ItemAdderProxy<zuferry_IItemAdderString>;
template class ItemAdderProxy<zuferry_IItemAdderF64>;
template class ItemAdderProxy<zuferry_IItemAdderI32>;
template class ItemAdderProxy<zuferry_IItemAdderU32>;

} // namespace zuferry
