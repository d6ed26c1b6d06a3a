/*
 * Keeps named translators in a hand-managed array whose entries own them. The storage is raw:
 * entries are built in place, moved to a larger block when the array grows and destroyed
 * explicitly, and slots from count_ up hold no object.
 */
#include "zuxlator/xlatorCache.h"

#include "zuhtl/err/Allocator.h"

#include <algorithm>
#include <new>

namespace zuxlator {

void DestroyLocalXlator::operator()(zuxlator_Xlator* xlator) const
{
    if (xlator->destroy != nullptr) xlator->destroy(xlator);
}

CachedXlator::CachedXlator(CachedXlator&& other) noexcept
    : name_(std::move(other.name_)), xlator_(other.xlator_), destroyer_(other.destroyer_)
{
    // The source's destructor still runs, as in reserve, and would otherwise release the
    // translator a second time.
    other.xlator_ = nullptr;
}

CachedXlator::~CachedXlator()
{
    if (xlator_ != nullptr && destroyer_ != nullptr) (*destroyer_)(xlator_);
}

XlatorCache::XlatorCache(zuerr::Status& status)
{
    reserve(kInitialCapacity, status);
}

XlatorCache::~XlatorCache()
{
    clear();
}

zuxlator_Xlator* XlatorCache::find(std::string_view name) const
{
    for (std::size_t i = 0; i < count_; ++i) {
        if (entries_[i].name() == name) return entries_[i].xlator();
    }
    return nullptr;
}

bool XlatorCache::append(CachedXlator&& entry, zuerr::Status& status)
{
    // Grows by half, but to at least 8: a capacity of 4 becomes 8, then 12, then 18.
    if (count_ == capacity_ && !reserve(std::max({capacity_ + capacity_ / 2, kSmallestGrowth, count_ + 1}), status)) {
        return false;
    }
    new (&entries_[count_]) CachedXlator(std::move(entry));
    ++count_;
    return true;
}

void XlatorCache::clear() noexcept
{
    for (std::size_t i = 0; i < count_; ++i) entries_[i].~CachedXlator();
    count_ = 0;
    zuhtl::err::freeBlock(entries_);
    entries_ = nullptr;
    capacity_ = 0;
}

bool XlatorCache::reserve(std::size_t needed, zuerr::Status& status)
{
    if (needed <= capacity_) return true;
    auto* block = static_cast<CachedXlator*>(zuhtl::err::allocateBlock(needed * sizeof(CachedXlator), status));
    // The old block is not touched before the new one exists, so a refusal leaves the cache as it
    // was.
    if (block == nullptr) return false;
    for (std::size_t i = 0; i < count_; ++i) {
        new (&block[i]) CachedXlator(std::move(entries_[i]));
        entries_[i].~CachedXlator();
    }
    zuhtl::err::freeBlock(entries_);
    entries_ = block;
    capacity_ = needed;
    return true;
}

} // namespace zuxlator
