/*
 * Holds the steps of an export call kept out of line: starting the shared objects under the guard,
 * writing the error text and disposing the log's text.
 */
#include "zuotai_tt/frames/exportCall.h"

#include "foundation/host/hostFunctions.h"
#include "foundation/report/extendedErrorInfo.h"
#include "foundation/startup/sharedObjects.h"
#include "zuerr/PlatformStatus.h"

namespace frames {
void ExportCall::initialise() noexcept
{
    nZUOTAI100::guarded(status_, [&] {
        zuerr::PlatformStatusAdapter adapter(status_);
        foundation::startup::callOnce(adapter);
    });
}

void ExportCall::writeErrorText(OtString errorInfo) noexcept
{
    // The hostTextWritten form of finish calls this without checking the handle, so null must be
    // handled here.
    if (errorInfo != nullptr) report::formatExtendedErrorInfo(status_, errorInfo);
}

void ExportCall::writeErrorTextInto(OtString* variable) noexcept
{
    report::formatExtendedErrorInfo(status_, variable);
}

void ExportCall::disposeLogText(OtString logText) noexcept
{
    host::DSDisposeHandle(host::asHandle(logText));
}

} // namespace frames
