#pragma once
// Turns the exception in flight into a status inside the host data adapters, whose operations
// let no exception out.

#include "zuerr/Status.h"

namespace zuferry {

// Call inside a catch handler; the same translation as at the exports, recorded as this file's.
void statusFromCurrentException(zuerr::Status& status);

} // namespace zuferry
