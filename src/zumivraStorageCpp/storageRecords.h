#pragma once
// Values that cross to the storage library, which another compiler built: object and class
// identifiers and the list adders it appends identifiers and values to.

#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/interfaces/strings.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zumivraStorageCpp {

// An object or class identifier, opaque; callers zero it before handing it out.
struct ObjectId {
    uint8_t bytes[16];
};
static_assert(std::is_trivially_copyable_v<ObjectId> && sizeof(ObjectId) == 16);

// Identifiers are passed by address, one at a time or as an array of addresses.
struct ObjectIdAdder : zuferry::interfaces::ItemAdderInterface<ObjectIdAdder, const ObjectId*> {};
static_assert(zuferry::interfaces::isInterfaceRecord<ObjectIdAdder>);
static_assert(zuferry::interfaces::isAdderTable<ObjectIdAdder::Table>);

// The identifiers that the storage appends, copied into the caller's vector.
using ObjectIdList = zuferry::ItemListAdapter<ObjectIdAdder, ObjectId>;

// The values that come with a saved task's channel names. Their width is not fixed, so callers
// hand an adder that reads none of them.
using ValueAdder = zuferry_IItemAdderI32;
using IgnoredValues = zuferry::IgnoredItemsAdapter<ValueAdder>;

} // namespace zumivraStorageCpp
