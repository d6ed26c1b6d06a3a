#include "zuferry/cpp/ItemAdderAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zuferry {
namespace {

// The most strings any vector of them may be asked to hold, whatever the standard library's own
// limit, so that every build reports the same overflow.
constexpr uint64_t kMostItems = (uint64_t{1} << 59) - 1;

std::vector<std::string>& itemsOf(zuferry_IItemAdderString* adder)
{
    return static_cast<ItemAdderAdapter*>(adder->self)->items();
}

template <class Work> void guarded(zuerr::Status* status, Work&& work)
{
    try {
        work();
    } catch (...) {
        statusFromCurrentException(*status);
    }
}

void reserveMore(zuferry_IItemAdderString* adder, uint64_t count, zuerr::Status* status)
{
    if (status->isError()) return;
    guarded(status, [&] {
        std::vector<std::string>& items = itemsOf(adder);
        if (count > kMostItems - items.size()) throw std::length_error("vector<T> too long");
        const auto needed = static_cast<size_t>(items.size() + count);
        if (items.capacity() < needed) items.reserve(needed);
    });
}

void clear(zuferry_IItemAdderString* adder, zuerr::Status* status)
{
    if (!status->isError()) itemsOf(adder).clear();
}

void addItem(zuferry_IItemAdderString* adder, const char* text, zuerr::Status* status)
{
    if (status->isError()) return;
    if (text == nullptr) {
        status->fail(zuerr::kErrorInvalidParameter);
        return;
    }
    guarded(status, [&] { itemsOf(adder).emplace_back(text); });
}

void addItems(zuferry_IItemAdderString* adder, const char* const* texts, uint64_t count, zuerr::Status* status)
{
    if (status->isError() || count == 0) return;
    if (texts == nullptr || std::find(texts, texts + count, nullptr) != texts + count) {
        status->fail(zuerr::kErrorInvalidParameter);
        return;
    }
    guarded(status, [&] { itemsOf(adder).insert(itemsOf(adder).end(), texts, texts + count); });
}

constexpr zuferry_IItemAdderString::Table kTable{
    .reserveMore = reserveMore,
    .clear = clear,
    .addItem = addItem,
    .addItems = addItems,
};

} // namespace

ItemAdderAdapter::ItemAdderAdapter(std::vector<std::string>* items) : adder_{{&kTable, this}}, items_(items) {}

} // namespace zuferry
