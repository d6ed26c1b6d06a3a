#include "zumivraRedir/hardwareSignals.h"

#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zumivraRedir/Task.h"

#include <algorithm>
#include <array>

namespace zumivraRedir {
namespace {

struct ExportableSignal {
    uint32_t signalID;
    uint32_t attributeID; // the timing attribute with the signal's output terminals
};

// Ascending by signal id, so that a lookup is a binary search.
constexpr std::array<ExportableSignal, 25> kExportableSignals{{
    {12484, 0x1687}, // AI convert clock
    {12486, 0x1657}, // 20 MHz timebase clock
    {12487, 0x1663}, // sample clock
    {12488, 0x1645}, // advance trigger
    {12489, 0x1615}, // pause trigger
    {12490, 0x0590}, // reference trigger
    {12491, 0x0584}, // start trigger
    {12492, 0x1651}, // advance complete event
    {12493, 0x18ED}, // AI hold complete event
    {12494, 0x1717}, // counter output event
    {12498, 0x1735}, // reference clock
    {12499, 0x1900}, // script trigger
    {12500, 0x1633}, // data valid event
    {12501, 0x1609}, // ready for start event
    {12502, 0x0576}, // marker event
    {12503, 0x18FA}, // asynchronous reference trigger
    {12511, 0x2197}, // change detection event
    {12512, 0x21AA}, // watchdog timer expired event
    {12520, 0x18FF}, // started event
    {12521, 0x0557}, // done event
    {12536, 0x226E}, // 10 MHz reference clock
    {12564, 0x1639}, // end of record event
    {12565, 0x22F1}, // ready for start or advance event
    {12566, 0x18FE}, // ready for advance event
    {14833, 0x2AAA}, // stop trigger
}};

static_assert(std::ranges::is_sorted(kExportableSignals, {}, &ExportableSignal::signalID));

constexpr const char* kUsageSignalEventType = "kUsageTypeSignalEventType";
constexpr const char* kUsageAttributeIdentifier = "kUsageTypeAttributeIdentifier";

} // namespace

uint32_t getExportSignalAttribute(uint32_t signalID, zuerr::Status& status)
{
    if (status.isError()) return 0;
    const auto* row = std::ranges::lower_bound(kExportableSignals, signalID, {}, &ExportableSignal::signalID);
    if (row != kExportableSignals.end() && row->signalID == signalID) return row->attributeID;
    if (status.fail(zuerr::kErrorInvalidSignalTypeExportSignal)) {
        zuerr::addInt32UsageItem(zuerr::openStatusDebugData(status),
                                 {kUsageSignalEventType, static_cast<int32_t>(signalID)});
    }
    return 0;
}

// Holds the task's lock across the lookup and the set, which takes it once more.
void Task::exportSignal(uint32_t signalID, Names signalContext, Names outputTerminal, zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    const uint32_t attributeID = getExportSignalAttribute(signalID, *status);
    if (status->isError()) return;
    setTimingAttributeStringVtr(signalContext, attributeID, outputTerminal, status);
    // The plug-in refuses the attribute for this task: the report is about the signal instead.
    if (status->code != zuerr::kErrorAttributeNotSupportedInTaskContext.code) return;
    status->clear();
    if (status->fail(zuerr::kErrorUnsupportedSignalTypeExportSignal)) {
        zuerr::addInt32UsageItem(zuerr::openStatusDebugData(*status),
                                 {kUsageAttributeIdentifier, static_cast<int32_t>(attributeID)});
    }
}

} // namespace zumivraRedir
