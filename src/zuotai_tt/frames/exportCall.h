#pragma once
// The frame of every export: its call-log record, its own status, the guard that turns whatever
// is thrown into that status, the extended error text for the host, and the release of the
// status. The layers for tasks, creators, reads, writes and accessors sit on top of it.
//
//     frames::ExportCall call("KexName");
//     call.params([&](calllog::Records& in) { in.value("timeout", timeout, calllog::kF64); });
//     call.run([&](zuerr::Status& status) { ... the work ... });
//     return call.finish(errorInfo, [&](calllog::Records& out) { out.valueAt("*value", value, calllog::kU8); });

#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuotai/ITaskPool.h"
#include "zuotai/exception.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace frames {

// When the host's extended error text is written.
enum class Report : uint8_t {
    errors,            // a negative status (the rule)
    errorsAndNotDone,  // also the warning 200052 (the control exports)
    errorsAndWarnings, // any status but 0
};
// The warning with which a control action reports that the task is not done yet.
inline constexpr int32_t kWarningNotDone = 200052;

inline bool reports(Report report, int32_t code)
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

// Where the call log finds the extended error text among the returns.
enum class ErrorRecord : uint8_t {
    logText,         // "extendedErrorInfoForKiv": a text formatted for the log alone
    hostText,        // "extendedErrorInfo": the host's text as it stands before it is written
    hostTextWritten, // "extendedErrorInfo": the host's text once it is written
    hostTextPointer, // "extendedErrorInfoHdlPtr": as hostText, named for the pointer to the handle
};

inline void noOutputs(calllog::Records&) {}

// The exports that leave no trace in the call log, whatever the logger does.
struct Unlogged {};

class ExportCall {
public:
    explicit ExportCall(const char* loggedName, Report report = Report::errors) noexcept
        : log_(loggedName), report_(report)
    {}
    explicit ExportCall(Unlogged, Report report = Report::errors) noexcept : report_(report) {}
    ExportCall(const ExportCall&) = delete;
    ExportCall& operator=(const ExportCall&) = delete;

    bool recording() const { return log_.recording(); }
    zuerr::Status& status() { return status_; }

    // The inputs, recorded only when the logger gave a cookie.
    template <class Fill> void params(Fill&& fill) noexcept { log_.params(fill); }
    // An export that records none of its inputs still ends their list.
    void recordNoParams() noexcept
    {
        log_.params([](calllog::Records&) {});
    }

    // The creating exports start the shared objects themselves; a failure lands in the status.
    void initialise() noexcept;

    // The protected region: whatever the work throws becomes the status (the exception rule).
    template <class Work> void run(Work&& work) noexcept
    {
        nZUOTAI100::guarded(status_, [&] { work(status_); });
    }

    // The end of a call with an extended-error handle: the returns (the caller's outputs, the
    // extended error text, the function status), the host's text when the status is reported,
    // then the status released. Returns the code.
    template <class Outputs = decltype(noOutputs)>
    int32_t finish(OtString errorInfo, Outputs&& outputs = noOutputs, ErrorRecord form = ErrorRecord::logText) noexcept
    {
        if (form == ErrorRecord::hostTextWritten) {
            if (reports(report_, status_.code)) writeErrorText(errorInfo);
            log_.returns(status_.code, [&](calllog::Records& out) {
                outputs(out);
                out.hostText("extendedErrorInfo", errorInfo);
            });
            return release(nullptr);
        }
        OtString logText = nullptr;
        const bool reported = recordReturns(outputs, form, &errorInfo, logText);
        return close(reported ? errorInfo : nullptr, logText);
    }
    // The same for an export that takes the host's handle variable: the text goes into the
    // variable (a null handle there is given a new one, which the host then owns); a null
    // pointer receives nothing and is recorded as the empty text.
    template <class Outputs = decltype(noOutputs)>
    int32_t finish(OtString* errorInfo, Outputs&& outputs = noOutputs, ErrorRecord form = ErrorRecord::logText) noexcept
    {
        OtString logText = nullptr;
        const bool reported = recordReturns(outputs, form, errorInfo, logText);
        return closeIntoVariable(reported ? errorInfo : nullptr, logText);
    }

    // The end of a call without one: the outputs and the function status, the status released.
    template <class Outputs = decltype(noOutputs)>
    int32_t finishWithoutErrorInfo(Outputs&& outputs = noOutputs) noexcept
    {
        log_.returns(status_.code, outputs);
        return close(nullptr, nullptr);
    }

protected:
    // The task the call works on, held to its end: released after the host's text is written and
    // before the status.
    nZUOTAI100::TaskPtr task_;

private:
    // The returns of a call with an extended-error handle; whether the status is reported.
    template <class Outputs>
    bool recordReturns(Outputs& outputs, ErrorRecord form, const OtString* errorInfo, OtString& logText) noexcept
    {
        const bool reported = reports(report_, status_.code);
        log_.returns(status_.code, [&](calllog::Records& out) {
            outputs(out);
            if (form == ErrorRecord::logText) {
                out.errorText("extendedErrorInfoForKiv", status_, reported, logText);
            } else {
                const bool byPointer = form == ErrorRecord::hostTextPointer;
                out.hostText(byPointer ? "extendedErrorInfoHdlPtr" : "extendedErrorInfo", errorInfo);
            }
        });
        return reported;
    }

    // Writes the text into the host's handle (when given), disposes the log's own text, releases
    // the task and then the status, and returns the status's code. Inline, as every export ends
    // here; the work of a failure or of a recorded call stays out of line.
    int32_t close(OtString reportInto, OtString logText) noexcept
    {
        if (reportInto != nullptr) writeErrorText(reportInto);
        return release(logText);
    }
    void writeErrorText(OtString errorInfo) noexcept;
    int32_t closeIntoVariable(OtString* reportInto, OtString logText) noexcept
    {
        if (reportInto != nullptr) writeErrorTextInto(reportInto);
        return release(logText);
    }
    void writeErrorTextInto(OtString* variable) noexcept;
    int32_t release(OtString logText) noexcept
    {
        if (logText != nullptr) disposeLogText(logText);
        task_.release();
        const int32_t code = status_.code;
        status_.release();
        return code;
    }
    static void disposeLogText(OtString logText) noexcept;

    calllog::CallLog log_;
    zuerr::Status status_;
    Report report_;
};

} // namespace frames
