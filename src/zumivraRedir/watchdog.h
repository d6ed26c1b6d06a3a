#pragma once
// Watchdog expiration states: element i of each array belongs to the channels named by the i-th
// text, and becomes device attributes of those channels through the task's own attribute sets.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"

namespace zumivraRedir {

class ITask;

// Each checks the arrays (-200604 for a null one, -200672 for unequal counts), then applies the
// elements in order and stops at the first error; the elements before it stay applied.
void configureWatchdogAOExpirStates(ITask& task, const zuferry_StringList* aoExpirChans,
                                    const zuferry_ArrayViewI32* aoExpirStates,
                                    const zuferry_ArrayViewF64* aoExpirValues, zuerr::Status& status);
void configureWatchdogCOExpirStates(ITask& task, const zuferry_StringList* coExpirChans,
                                    const zuferry_ArrayViewI32* coExpirStates, zuerr::Status& status);
void configureWatchdogDOExpirStates(ITask& task, const zuferry_StringList* doExpirChans,
                                    const zuferry_ArrayViewI32* doExpirStates, zuerr::Status& status);

} // namespace zumivraRedir
