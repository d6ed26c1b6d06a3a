#pragma once
// How every plug-in-facing operation runs: without a status, or with an error already in it,
// nothing runs and the idle result comes back; no exception gets out to the other compiler.

#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"

namespace zuferry::interfaces {

template <typename Result, typename Body> Result runOperation(zuerr::Status* status, Result idle, Body&& body) noexcept
{
    if (status == nullptr || status->isError()) return idle;
    try {
        return body(*status);
    } catch (...) {
        try {
            zuferry::statusFromCurrentException(*status);
        } catch (...) {
            status->fail(zuerr::kErrorSoftwareFault); // neither a status nor a std::exception
        }
    }
    return idle;
}

// The same for an operation without a result.
template <typename Body> void runOperation(zuerr::Status* status, Body&& body) noexcept
{
    runOperation<int>(status, 0, [&](zuerr::Status& checked) {
        body(checked);
        return 0;
    });
}

} // namespace zuferry::interfaces
