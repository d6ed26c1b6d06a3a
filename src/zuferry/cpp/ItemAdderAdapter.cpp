#include "zuferry/cpp/ItemAdderAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/interfaces/operation.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zuferry {
namespace {

using interfaces::runOperation;

// The most strings any vector of them may be asked to hold, whatever the standard library's own
// limit, so that every build reports the same overflow.
constexpr uint64_t kMostItems = (uint64_t{1} << 59) - 1;

std::vector<std::string>& itemsOf(zuferry_IItemAdderString* adder)
{
    return static_cast<ItemAdderAdapter*>(adder->self)->items();
}

void reserveMore(zuferry_IItemAdderString* adder, uint64_t count, zuerr::Status* status) noexcept
{
    runOperation(status, [&](zuerr::Status&) {
        std::vector<std::string>& items = itemsOf(adder);
        if (count > kMostItems - items.size()) throw std::length_error("vector<T> too long");
        const auto needed = static_cast<size_t>(items.size() + count);
        if (items.capacity() < needed) items.reserve(needed);
    });
}

void clear(zuferry_IItemAdderString* adder, zuerr::Status* status) noexcept
{
    runOperation(status, [&](zuerr::Status&) { itemsOf(adder).clear(); });
}

void addItem(zuferry_IItemAdderString* adder, const char* text, zuerr::Status* status) noexcept
{
    runOperation(status, [&](zuerr::Status& checked) {
        if (text == nullptr) {
            checked.fail(zuerr::kErrorInvalidParameter);
            return;
        }
        itemsOf(adder).emplace_back(text);
    });
}

// All or nothing: a null text anywhere adds none of them.
void addItems(zuferry_IItemAdderString* adder, const char* const* texts, uint64_t count, zuerr::Status* status) noexcept
{
    if (count == 0) return;
    runOperation(status, [&](zuerr::Status& checked) {
        if (texts == nullptr || std::find(texts, texts + count, nullptr) != texts + count) {
            checked.fail(zuerr::kErrorInvalidParameter);
            return;
        }
        itemsOf(adder).insert(itemsOf(adder).end(), texts, texts + count);
    });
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
