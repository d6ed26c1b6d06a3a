#pragma once
// Turns the exception in flight into a status, for the redirection layer's own code.

#include "zuerr/Status.h"

namespace zumivraRedir {

// Call inside a catch handler. A carried status is merged by the merge rule; std::bad_alloc
// gives -52000, std::logic_error -52005 and any other std::exception -50150, each with its text
// under "std_exception_what". Anything else propagates.
void statusFromCurrentException(zuerr::Status& status);

} // namespace zumivraRedir
