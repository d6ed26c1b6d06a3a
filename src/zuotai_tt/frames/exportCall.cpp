#include "zuotai_tt/frames/exportCall.h"

#include "foundation/host/hostFunctions.h"
#include "foundation/report/extendedErrorInfo.h"
#include "foundation/startup/sharedObjects.h"
#include "zuerr/PlatformStatus.h"

namespace frames {
namespace {

// The warning with which a control action reports that the task is not done yet.
constexpr int32_t kWarningNotDone = 200052;

} // namespace

bool reports(Report report, int32_t code)
{
    switch (report) {
    case Report::errors:
        return code < 0;
    case Report::errorsAndNotDone:
        return code < 0 || code == kWarningNotDone;
    case Report::errorsAndWarnings:
        return code != 0;
    }
    return false;
}

void ExportCall::initialise() noexcept
{
    nZUOTAI100::guarded(status_, [&] {
        zuerr::PlatformStatusAdapter adapter(status_);
        foundation::startup::callOnce(adapter);
    });
}

int32_t ExportCall::close(OtString reportInto, OtString logText) noexcept
{
    writeErrorText(reportInto);
    return release(logText);
}

void ExportCall::writeErrorText(OtString errorInfo) noexcept
{
    if (errorInfo != nullptr) report::formatExtendedErrorInfo(status_, errorInfo);
}

int32_t ExportCall::closeIntoVariable(OtString* reportInto, OtString logText) noexcept
{
    if (reportInto != nullptr) report::formatExtendedErrorInfo(status_, reportInto);
    return release(logText);
}

int32_t ExportCall::release(OtString logText) noexcept
{
    if (logText != nullptr) host::DSDisposeHandle(host::asHandle(logText));
    task_.release();
    const int32_t code = status_.code;
    status_.release();
    return code;
}

} // namespace frames
