#include "hostRuntime.h"
#include "state.h"

#include <atomic>

namespace standin {
namespace {

std::atomic<int64_t> gCalls{0};
std::atomic<int64_t> gDoubleDisposals{0};
std::atomic<int64_t> gBadHandleUses{0};
std::atomic<int64_t> gLiveHandles{0};
std::atomic<int64_t> gDoublePathDisposals{0};
std::atomic<int64_t> gBadPathUses{0};
std::atomic<int64_t> gLivePaths{0};
std::atomic<int32_t> gAllocationRefusals{0};
std::atomic<int32_t> gAllocationsBeforeRefusals{0};
std::atomic<int32_t> gResizeRefusals{0};
std::atomic<int32_t> gResizesBeforeRefusals{0};

bool takeOne(std::atomic<int32_t>& refusals)
{
    int32_t left = refusals.load();
    while (left > 0) {
        if (refusals.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

} // namespace

void countCall()
{
    ++gCalls;
}

void countDoubleDisposal()
{
    ++gDoubleDisposals;
}

void countBadHandleUse()
{
    ++gBadHandleUses;
}

void setLiveHandles(int64_t count)
{
    gLiveHandles = count;
}

void countDoublePathDisposal()
{
    ++gDoublePathDisposals;
}

void countBadPathUse()
{
    ++gBadPathUses;
}

void setLivePaths(int64_t count)
{
    gLivePaths = count;
}

bool refuseAllocation()
{
    if (takeOne(gAllocationsBeforeRefusals)) return false;
    return takeOne(gAllocationRefusals);
}

bool refuseResize()
{
    if (takeOne(gResizesBeforeRefusals)) return false;
    return takeOne(gResizeRefusals);
}

} // namespace standin

OTRT_EXPORT int64_t StandinLiveHandles(void)
{
    return standin::gLiveHandles;
}

OTRT_EXPORT int64_t StandinDoubleDisposals(void)
{
    return standin::gDoubleDisposals;
}

OTRT_EXPORT int64_t StandinBadHandleUses(void)
{
    return standin::gBadHandleUses;
}

OTRT_EXPORT int64_t StandinCalls(void)
{
    return standin::gCalls;
}

OTRT_EXPORT void StandinFailAllocations(int32_t count)
{
    standin::gAllocationsBeforeRefusals = 0;
    standin::gAllocationRefusals = count;
}

OTRT_EXPORT void StandinFailAllocationsAfter(int32_t allowed, int32_t count)
{
    standin::gAllocationsBeforeRefusals = allowed;
    standin::gAllocationRefusals = count;
}

OTRT_EXPORT void StandinFailResizes(int32_t count)
{
    standin::gResizesBeforeRefusals = 0;
    standin::gResizeRefusals = count;
}

OTRT_EXPORT void StandinFailResizesAfter(int32_t allowed, int32_t count)
{
    standin::gResizesBeforeRefusals = allowed;
    standin::gResizeRefusals = count;
}

OTRT_EXPORT int32_t StandinAllocationRefusalsLeft(void)
{
    return standin::gAllocationRefusals;
}

OTRT_EXPORT int32_t StandinResizeRefusalsLeft(void)
{
    return standin::gResizeRefusals;
}

OTRT_EXPORT int64_t StandinLivePaths(void)
{
    return standin::gLivePaths;
}

OTRT_EXPORT int64_t StandinDoublePathDisposals(void)
{
    return standin::gDoublePathDisposals;
}

OTRT_EXPORT int64_t StandinBadPathUses(void)
{
    return standin::gBadPathUses;
}
