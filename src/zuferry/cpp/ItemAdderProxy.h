#pragma once
// The caller's side of a plug-in-facing item adder that someone else implements: the library
// appends to the other side's list through the adder's table.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"

#include <cstdint>

namespace zuferry {

// Holds the pointer for one operation (not owned). Each call does nothing while the status holds
// an error, so the other side is reached only with a clear status.
template <class Adder> class ItemAdderProxy {
public:
    using Item = typename Adder::ItemType;

    // A null pointer gives -52005 unless the status already holds an error.
    ItemAdderProxy(Adder* adder, zuerr::Status& status);

    void reserveMore(uint64_t count, zuerr::Status& status) const
    {
        if (usable(status)) adder_->table->reserveMore(adder_, count, &status);
    }
    void clear(zuerr::Status& status) const
    {
        if (usable(status)) adder_->table->clear(adder_, &status);
    }
    void addItem(Item item, zuerr::Status& status) const
    {
        if (usable(status)) adder_->table->addItem(adder_, item, &status);
    }
    void addItems(const Item* items, uint64_t count, zuerr::Status& status) const
    {
        if (usable(status)) adder_->table->addItems(adder_, items, count, &status);
    }

private:
    bool usable(const zuerr::Status& status) const { return adder_ != nullptr && !status.isError(); }

    Adder* adder_;
};

extern template class ItemAdderProxy<zuferry_IItemAdderString>;
extern template class ItemAdderProxy<zuferry_IItemAdderF64>;
extern template class ItemAdderProxy<zuferry_IItemAdderI32>;
extern template class ItemAdderProxy<zuferry_IItemAdderU32>;

} // namespace zuferry
