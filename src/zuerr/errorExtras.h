#pragma once
// Extras that several reports append after the error pattern: objects of their own, and the
// system's view of a failed Windows call.

#include "zuerr/json.h"

#include <cstdint>

namespace zuerr {

// Writes "key": {} and gives the cursor inside it (on its closing brace).
JsonCursor jsonEnterObject(JsonCursor at, const char* key);
// From the cursor after the last member written inside an object to the place after the object.
JsonCursor jsonLeaveObject(JsonCursor inside);

// "internal_error": {"api": "win32", "code": the error, "string": the system's message for it},
// the message left out when the system has none.
JsonCursor addWin32Error(JsonCursor at, uint32_t code);
// "internal_error": {"api": "hresult", "code": the result}.
JsonCursor addHresultError(JsonCursor at, int32_t result);

} // namespace zuerr
