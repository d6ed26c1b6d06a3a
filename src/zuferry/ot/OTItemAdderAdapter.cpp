/*
 * Lets a callee append texts or numbers straight into a host array through a table of operations.
 * An operation finds its adapter by the interface's self pointer, checks the handle variable,
 * makes room, writes behind the last counted item and then raises the count. The adapter stores
 * just the variable's address; count and capacity are read from the host's block each time,
 * because a resize may move it. A text becomes a new host handle that belongs to the array, so
 * clear has to dispose texts but not numbers.
 */
#include "zuferry/ot/OTItemAdderAdapter.h"

#include "foundation/host/hostFunctions.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"
#include "zuferry/interfaces/operation.h"
#include "zuferry/ot/OTArrayAdapter.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace zuferry::ot {
namespace {

using interfaces::runOperation;

template <class Element> constexpr bool kIsText = std::is_same_v<Element, std::string>;

enum class Growth {
    exact,    // room for just the items asked for
    doubling, // at least twice the present capacity, so that appends cost linear time
};

// The caller's array, reached through its handle variable; the block is read again after every
// call that may move it.
template <class Element> class HostArray {
public:
    using Block = HostArrayBlockOf<Element>;
    using Handle = Block**;
    using Item = typename HostArrayLayout<Element>::Item;

    explicit HostArray(Handle* variable) : variable_(variable) {}

    Block* block() const { return *variable_ == nullptr ? nullptr : **variable_; }
    // A negative count holds no items.
    uint64_t count() const
    {
        const Block* current = block();
        return current == nullptr || current->count < 0 ? 0 : static_cast<uint64_t>(current->count);
    }
    // Needs a block; callers that add items have passed makeRoom, which bounds the count before it
    // is narrowed to 32 bits.
    void setCount(uint64_t count) { block()->count = static_cast<int32_t>(count); }
    Item* items() const { return hostArrayItems<Element>(block()); }

    // From the handle's present size, so that a handle grown by someone else is used as it is.
    uint64_t capacity() const
    {
        if (*variable_ == nullptr) return 0;
        const size_t size = host::DSGetHandleSize(host::asHandle(*variable_));
        constexpr size_t kHeader = HostArrayLayout<Element>::kItemsOffset;
        // A size below the header would wrap in the subtraction, so it counts as 0. The division
        // drops a partial item: if items of 8 bytes begin at byte 8, a size of 30 holds 2.
        return size < kHeader ? 0 : (size - kHeader) / sizeof(Item);
    }

    // Room for `added` more items. More than a host array can count is refused before any size
    // is computed, so that neither the count nor the block size can wrap.
    bool makeRoom(uint64_t added, Growth growth, zuerr::Status& status)
    {
        const uint64_t present = count();
        // Written as a subtraction because present + added could itself wrap for a huge request.
        if (added > kHostArrayMostItems - present) {
            status.fail(zuerr::kErrorMemoryFull);
            return false;
        }
        const uint64_t needed = present + added;
        const uint64_t available = capacity();
        if (needed <= available) return true;
        if (growth == Growth::exact) return resize(needed, status);
        // A full array of 4 that needs 5 grows to 8, and one that needs 14 grows to 14. The limit
        // caps the doubled value alone; the needed count has already passed the test above.
        return resize(std::max(needed, std::min(2 * available, kHostArrayMostItems)), status);
    }

private:
    // The count is left as it is; a new block starts empty.
    bool resize(uint64_t newCapacity, zuerr::Status& status)
    {
        if constexpr (kIsText<Element>) {
            // Text arrays are sized in bytes, header included, whereas the numeric branch passes
            // the host an element type and an item count.
            const size_t bytes = HostArrayLayout<Element>::kItemsOffset + newCapacity * sizeof(Item);
            if (*variable_ != nullptr) {
                if (host::DSSetHandleSize(host::asHandle(*variable_), bytes) == zuadeutils::kHostNoError) return true;
                status.fail(zuerr::kErrorMemoryFull);
                return false;
            }
            auto made = reinterpret_cast<Handle>(host::DSNewHandle(bytes));
            if (made == nullptr) {
                status.fail(zuerr::kErrorMemoryFull);
                return false;
            }
            *variable_ = made;
        } else {
            const bool making = *variable_ == nullptr;
            // The host gets the variable's address, so it can store a handle there when none
            // exists yet.
            if (host::NumericArrayResize(HostElement<Element>::value, 1, reinterpret_cast<host::UHandle*>(variable_),
                                         static_cast<int64_t>(newCapacity)) != zuadeutils::kHostNoError) {
                status.fail(zuerr::kErrorMemoryFull);
                return false;
            }
            if (!making) return true;
        }
        // Reached just for a newly made handle, whose count must be 0 before count() is used to
        // place the first item.
        if (block() != nullptr) setCount(0);
        return true;
    }

    Handle* variable_;
};

template <class Element> using InterfaceOf = typename OTItemAdderAdapter<Element>::Interface;
template <class Element> using ItemOf = typename InterfaceOf<Element>::ItemType;

// Growth needs the variable, and a handle it holds needs its block.
template <class Element> bool reachable(typename OTItemAdderAdapter<Element>::Handle* variable, zuerr::Status& status)
{
    if (variable != nullptr && (*variable == nullptr || **variable != nullptr)) return true;
    status.fail(zuerr::kErrorInvalidParameter);
    return false;
}

template <class Element> HostArray<Element> arrayOf(InterfaceOf<Element>* adder)
{
    // The array object keeps the address of the caller's variable, not the handle, so a handle
    // made during growth is visible to the caller at once.
    return HostArray<Element>(static_cast<OTItemAdderAdapter<Element>*>(adder->self)->handlePointer());
}

template <class Element> bool reachableArray(InterfaceOf<Element>* adder, zuerr::Status& status)
{
    // The constructor only reports an unusable array and the interface can still be called, so the
    // growing operations test again.
    return reachable<Element>(static_cast<OTItemAdderAdapter<Element>*>(adder->self)->handlePointer(), status);
}

// A new host text, counted only once it holds the text. One that the conversion left behind was
// never the array's, so it goes back to the host here.
bool appendText(HostArray<std::string>& array, const char* text, zuerr::Status& status)
{
    // The caller must have made room for one more item, as nothing grows here. The conversion
    // starts from a null handle, so a non-null one after a failure is known to come from it.
    OtString item = nullptr;
    {
        zuerr::PlatformStatusAdapter record(status);
        zuadeutils::copyCStringToOtString(text, &item, record);
    }
    if (status.isError()) {
        if (item != nullptr) host::DSDisposeHandle(host::asHandle(item));
        return false;
    }
    const uint64_t count = array.count();
    // The slot is addressed after the conversion, so no pointer into the block is kept across that
    // host call.
    array.items()[count] = item;
    array.setCount(count + 1);
    return true;
}

template <class Element> void reserveMore(InterfaceOf<Element>* adder, uint64_t count, zuerr::Status& status)
{
    if (!reachableArray<Element>(adder, status)) return;
    arrayOf<Element>(adder).makeRoom(count, Growth::exact, status);
}

// Texts are disposed; the capacity stays.
template <class Element> void clear(InterfaceOf<Element>* adder, zuerr::Status&)
{
    auto* variable = static_cast<OTItemAdderAdapter<Element>*>(adder->self)->handlePointer();
    if (variable == nullptr) return;
    HostArray<Element> array(variable);
    // Covers a null handle as well as a null block: both count as already empty, without an error.
    if (array.block() == nullptr) return;
    if constexpr (kIsText<Element>) {
        OtString* end = zuadeutils::otStringArrayEnd(zuadeutils::OtStringArrayHolder{variable});
        for (OtString* item = array.items(); item != end; ++item) {
            if (*item == nullptr) continue;
            host::DSDisposeHandle(host::asHandle(*item));
            *item = nullptr;
        }
    }
    array.setCount(0);
}

template <class Element> void addItem(InterfaceOf<Element>* adder, ItemOf<Element> item, zuerr::Status& status)
{
    if constexpr (kIsText<Element>) {
        // Refused before the array is touched, so a null text causes no growth.
        if (item == nullptr) {
            status.fail(zuerr::kErrorInvalidParameter);
            return;
        }
    }
    if (!reachableArray<Element>(adder, status)) return;
    HostArray<Element> array = arrayOf<Element>(adder);
    if (!array.makeRoom(1, Growth::doubling, status)) return;
    if constexpr (kIsText<Element>) {
        appendText(array, item, status);
    } else {
        // Read after makeRoom: a null handle has become a block with count 0 by now, so the first
        // item lands in slot 0 and the count becomes 1.
        const uint64_t count = array.count();
        array.items()[count] = item;
        array.setCount(count + 1);
    }
}

// All or nothing for the arguments; texts after a failed conversion are not added.
template <class Element>
void addItems(InterfaceOf<Element>* adder, const ItemOf<Element>* items, uint64_t count, zuerr::Status& status)
{
    // Comes before the pointer test, so a null list with a count of 0 is accepted.
    if (count == 0) return;
    bool valid = items != nullptr;
    // The whole list is searched first: a null in the third of three texts means that none is
    // added.
    if constexpr (kIsText<Element>) valid = valid && std::find(items, items + count, nullptr) == items + count;
    if (!valid) {
        status.fail(zuerr::kErrorInvalidParameter);
        return;
    }
    if (!reachableArray<Element>(adder, status)) return;
    HostArray<Element> array = arrayOf<Element>(adder);
    // Room for the whole batch is made at once, which is what lets the loop below append without
    // growing.
    if (!array.makeRoom(count, Growth::doubling, status)) return;
    if constexpr (kIsText<Element>) {
        // The work is done in the condition. If the third of five conversions fails, the first two
        // stay in the array and are counted.
        for (uint64_t i = 0; i < count && appendText(array, items[i], status); ++i) {}
    } else {
        const uint64_t present = array.count();
        // The byte count cannot wrap, because makeRoom has already limited the number of items.
        std::memcpy(array.items() + present, items, count * sizeof(Element));
        array.setCount(present + count);
    }
}

template <class Element>
constexpr typename InterfaceOf<Element>::Table kTable{
    .reserveMore =
        [](InterfaceOf<Element>* adder, uint64_t count, zuerr::Status* status) noexcept {
            runOperation(status, [&](zuerr::Status& checked) { reserveMore<Element>(adder, count, checked); });
        },
    .clear =
        [](InterfaceOf<Element>* adder, zuerr::Status* status) noexcept {
            runOperation(status, [&](zuerr::Status& checked) { clear<Element>(adder, checked); });
        },
    .addItem =
        [](InterfaceOf<Element>* adder, ItemOf<Element> item, zuerr::Status* status) noexcept {
            runOperation(status, [&](zuerr::Status& checked) { addItem<Element>(adder, item, checked); });
        },
    .addItems =
        [](InterfaceOf<Element>* adder, const ItemOf<Element>* items, uint64_t count, zuerr::Status* status) noexcept {
            runOperation(status, [&](zuerr::Status& checked) { addItems<Element>(adder, items, count, checked); });
        },
};

} // namespace

template <class Element>
OTItemAdderAdapter<Element>::OTItemAdderAdapter(Handle* handlePointer, zuerr::Status& status)
    : adder_{{&kTable<Element>, this}}, handlePointer_(handlePointer)
{
    if (status.isError()) return;
    // The order matters: each test guards the dereference in the next one. A null handle passes,
    // and so does a block with count 0.
    const bool usable = handlePointer != nullptr &&
                        (*handlePointer == nullptr || (**handlePointer != nullptr && (**handlePointer)->count >= 0));
    if (!usable) status.fail(zuerr::kErrorInvalidParameter);
}

// The member definitions are visible in this source alone, so another element type needs a line
// here besides its interface mapping in the header.
template class OTItemAdderAdapter<std::string>;
template class OTItemAdderAdapter<double>;
template class OTItemAdderAdapter<int32_t>;

} // namespace zuferry::ot
