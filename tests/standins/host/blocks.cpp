#include "blocks.h"

#include "state.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace standin {
namespace {

// Fresh bytes are not zero, so that code relying on zeroed blocks shows itself.
constexpr uint8_t kFreshByte = 0xA5;

class Registry {
public:
    Record* find(UHandle handle)
    {
        std::lock_guard hold(lock_);
        auto* record = reinterpret_cast<Record*>(handle);
        return records_.contains(record) ? record : nullptr;
    }
    void add(Record* record)
    {
        std::lock_guard hold(lock_);
        records_.insert(record);
        setLiveHandles(++live_);
    }
    void markDead(Record& record)
    {
        std::lock_guard hold(lock_);
        record.live = false;
        setLiveHandles(--live_);
    }

private:
    std::mutex lock_;
    // Records are never freed, so that a disposed handle is still known as one.
    std::unordered_set<Record*> records_;
    int64_t live_ = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

size_t pageSize()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

struct Pages {
    void* region;
    uint8_t* data;
};

// The data ends where the guard page begins.
bool mapPages(size_t size, Pages& pages)
{
    const size_t page = pageSize();
    const size_t usable = (size + page - 1) / page * page;
    auto* region =
        static_cast<uint8_t*>(VirtualAlloc(nullptr, usable + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (region == nullptr) return false;
    DWORD previous = 0;
    if (!VirtualProtect(region + usable, page, PAGE_NOACCESS, &previous)) {
        VirtualFree(region, 0, MEM_RELEASE);
        return false;
    }
    pages = {region, region + usable - size};
    std::memset(pages.data, kFreshByte, size);
    return true;
}

} // namespace

Record* findRecord(UHandle handle)
{
    return handle == nullptr ? nullptr : registry().find(handle);
}

UHandle newHandle(size_t size)
{
    Pages pages;
    if (!mapPages(size, pages)) return nullptr;
    auto* record = new Record{pages.data, size, pages.region, true};
    registry().add(record);
    return &record->data;
}

bool resizeHandle(Record& record, size_t size)
{
    Pages pages;
    if (!mapPages(size, pages)) return false;
    std::memcpy(pages.data, record.data, std::min(size, record.size));
    VirtualFree(record.region, 0, MEM_RELEASE);
    record.data = pages.data;
    record.size = size;
    record.region = pages.region;
    return true;
}

void disposeHandle(Record& record)
{
    VirtualFree(record.region, 0, MEM_RELEASE);
    record.data = nullptr;
    record.region = nullptr;
    record.size = 0;
    registry().markDead(record);
}

} // namespace standin
