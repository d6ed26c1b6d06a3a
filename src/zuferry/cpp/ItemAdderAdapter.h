#pragma once
// Lists that the callee fills: the caller's vector behind a plug-in-facing item adder. Items
// arrive as C strings or as addresses of fixed records, and each is copied into the vector.

#include "zuerr/Status.h"
#include "zuferry/interfaces/operation.h"
#include "zuferry/interfaces/strings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace zuferry {

// The most items any such vector may be asked to hold, whatever the standard library's own
// limit, so that every build reports the same overflow.
inline constexpr uint64_t kMostListItems = (uint64_t{1} << 59) - 1;

// -52005 for a null item or a null array of items. Raised out of the templates, so that the
// report names this adapter wherever a list is instantiated.
void reportMissingItems(zuerr::Status& status);

// Lives on the caller's stack for one call; the interface's address is the adapter's. The
// adder's items are pointers: to a text (Value std::string) or to a Value.
template <class Adder, class Value> class ItemListAdapter {
public:
    using Item = typename Adder::ItemType;
    static_assert(std::is_pointer_v<Item>);

    // The vector is not owned and not checked.
    explicit ItemListAdapter(std::vector<Value>* items) : adder_{{&kTable, this}}, items_(items) {}
    ItemListAdapter(const ItemListAdapter&) = delete;
    ItemListAdapter& operator=(const ItemListAdapter&) = delete;

    Adder* adder() { return &adder_; }
    std::vector<Value>& items() const { return *items_; }

private:
    static std::vector<Value>& itemsOf(Adder* adder) { return static_cast<ItemListAdapter*>(adder->self)->items(); }

    static Value valueOf(Item item)
    {
        if constexpr (std::is_same_v<Item, const Value*>) {
            return *item;
        } else {
            return Value(item);
        }
    }

    static void reserveMore(Adder* adder, uint64_t count, zuerr::Status* status) noexcept
    {
        interfaces::runOperation(status, [&](zuerr::Status&) {
            std::vector<Value>& items = itemsOf(adder);
            if (count > kMostListItems - items.size()) throw std::length_error("vector<T> too long");
            const auto needed = static_cast<size_t>(items.size() + count);
            if (items.capacity() < needed) items.reserve(needed);
        });
    }

    static void clear(Adder* adder, zuerr::Status* status) noexcept
    {
        interfaces::runOperation(status, [&](zuerr::Status&) { itemsOf(adder).clear(); });
    }

    static void addItem(Adder* adder, Item item, zuerr::Status* status) noexcept
    {
        interfaces::runOperation(status, [&](zuerr::Status& checked) {
            if (item == nullptr) {
                reportMissingItems(checked);
                return;
            }
            itemsOf(adder).push_back(valueOf(item));
        });
    }

    // All or nothing: a null item anywhere, or a failed copy, adds none of them.
    static void addItems(Adder* adder, const Item* items, uint64_t count, zuerr::Status* status) noexcept
    {
        if (count == 0) return;
        interfaces::runOperation(status, [&](zuerr::Status& checked) {
            if (items == nullptr || std::find(items, items + count, nullptr) != items + count) {
                reportMissingItems(checked);
                return;
            }
            std::vector<Value>& target = itemsOf(adder);
            if constexpr (std::is_same_v<Item, const Value*>) {
                // A record copies without failing once there is room.
                static_assert(std::is_nothrow_copy_constructible_v<Value>);
                target.reserve(target.size() + static_cast<size_t>(count));
                for (uint64_t i = 0; i < count; ++i) target.push_back(*items[i]);
            } else {
                target.insert(target.end(), items, items + count);
            }
        });
    }

    static constexpr typename Adder::Table kTable{
        .reserveMore = reserveMore,
        .clear = clear,
        .addItem = addItem,
        .addItems = addItems,
    };

    Adder adder_;
    std::vector<Value>* items_;
};

// A vector of UTF-8 strings.
using ItemAdderAdapter = ItemListAdapter<zuferry_IItemAdderString, std::string>;
extern template class ItemListAdapter<zuferry_IItemAdderString, std::string>;

// A list whose items the caller does not want and whose width it does not rely on: nothing is
// read or kept, but n > 0 items from a null array are still refused.
template <class Adder> class IgnoredItemsAdapter {
public:
    using Item = typename Adder::ItemType;

    IgnoredItemsAdapter() : adder_{{&kTable, this}} {}
    IgnoredItemsAdapter(const IgnoredItemsAdapter&) = delete;
    IgnoredItemsAdapter& operator=(const IgnoredItemsAdapter&) = delete;

    Adder* adder() { return &adder_; }

private:
    static void reserveMore(Adder*, uint64_t, zuerr::Status*) noexcept {}
    static void clear(Adder*, zuerr::Status*) noexcept {}
    static void addItem(Adder*, Item, zuerr::Status*) noexcept {}

    static void addItems(Adder*, const Item* items, uint64_t count, zuerr::Status* status) noexcept
    {
        interfaces::runOperation(status, [&](zuerr::Status& checked) {
            if (items == nullptr && count > 0) reportMissingItems(checked);
        });
    }

    static constexpr typename Adder::Table kTable{
        .reserveMore = reserveMore,
        .clear = clear,
        .addItem = addItem,
        .addItems = addItems,
    };

    Adder adder_;
};

} // namespace zuferry
