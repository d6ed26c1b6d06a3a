#pragma once
// The hand-over of a call on a task that this library does not hold to the sibling library's
// export of the same name. Every export that falls back does so through fallBackToSibling.

#include "foundation/startup/sharedObjects.h"
#include "zuerr/Status.h"
#include "zuotai/LazyOTTask.h"

#include <cstddef>
#include <source_location>

namespace zumivraRedir {
class ITask;
}

namespace nZUOTAI100 {

// Whether a sibling without the export (or no sibling at all) is reported.
enum class SiblingMissing { report, silent };

// Where a fallback reports: the export's status and its own place, taken where the export
// builds this record. The exports that fall back stand in ottask.cpp, which their reports name.
struct SiblingSite {
    SiblingSite(zuerr::Status& status, SiblingMissing missing = SiblingMissing::report,
                std::source_location where = std::source_location::current())
        : status(status), missing(missing), where(where)
    {}

    zuerr::Status& status;
    SiblingMissing missing;
    std::source_location where;
};

// The lookup's -200088 says only that the task is not ours: success with "{}" again.
void clearInvalidTask(zuerr::Status& status);
// The sibling's code, merged by the merge rule under "result" and the export's place.
void mergeSiblingResult(zuerr::Status& status, int32_t result, const std::source_location& where);
// -52002 for a sibling, or a sibling export, that is not there.
void reportSiblingMissing(zuerr::Status& status, const std::source_location& where);

// Clears a -200088, then calls the sibling's entry with the export's own arguments and merges its
// code; without the sibling or its entry, -52002 unless the site is silent. True when the sibling
// was called. No lock is held across the call, which may reach back into this library.
template <std::size_t Entry, class... Args>
bool fallBackToSibling(const OTTaskInterface* sibling, const SiblingSite& site, Args... args)
{
    using Sibling = SiblingEntry<Entry>;
    clearInvalidTask(site.status);
    if (sibling == nullptr || !Sibling::has(*sibling)) {
        if (site.missing == SiblingMissing::report) reportSiblingMissing(site.status, site.where);
        return false;
    }
    mergeSiblingResult(site.status, Sibling::call(*sibling, args...), site.where);
    return true;
}

// The same with the sibling of the shared objects, taken once the -200088 is cleared.
template <std::size_t Entry, class... Args> bool fallBackToSibling(const SiblingSite& site, Args... args)
{
    clearInvalidTask(site.status);
    const auto sibling = foundation::startup::getOTTaskInterface(site.status);
    return fallBackToSibling<Entry>(sibling.get(), site, args...);
}

// True when the lookup found no task (`found` is null), the status holds -200088 and the pool
// holds no task of the value, live or failed: the task is the sibling's. A -200088 of one of ours
// (its plug-in's own, also when the task left the pool meanwhile, or its saved creation status)
// stays with it.
bool isForeignTask(const zumivraRedir::ITask* found, uint64_t taskValue, const zuerr::Status& status);

} // namespace nZUOTAI100
