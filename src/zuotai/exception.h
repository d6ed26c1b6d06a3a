#pragma once
// Turns the exception in flight into a status, at the border of the host-facing code.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

namespace nZUOTAI100 {

// Call inside a catch handler. A carried status is merged by the merge rule; std::bad_alloc
// gives -52000, std::logic_error -52005 and any other std::exception -50150, each with its text
// under "std_exception_what". Anything else propagates.
void statusFromCurrentException(zuerr::Status& status);
// The same into a platform record: code and source, no text; a carried status is converted.
void statusFromCurrentException(zuerr::PlatformStatus& record);

// The same in a handler that must not throw: what is no std::exception becomes -50150.
void absorbCurrentException(zuerr::Status& status) noexcept;

// Runs the body; whatever it throws lands in the status. Every export's border.
template <class Body> void guarded(zuerr::Status& status, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        absorbCurrentException(status);
    }
}

} // namespace nZUOTAI100
