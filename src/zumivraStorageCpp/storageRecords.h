#pragma once
// Values that cross to the storage library, which another compiler built: object and class
// identifiers and the list adders it appends identifiers and values to.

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

// The values that come with a saved task's channel names.
using ValueAdder = zuferry_IItemAdderI32;

} // namespace zumivraStorageCpp
