#include "codegen/ownRecordsFrame.h"

#include "foundation/report/extendedErrorInfo.h"
#include "zuadeutils/otStringHandle.h"

namespace accessors {

std::string OwnRecordsCall::reportKeepingHostText() noexcept
{
    OtString* const errorInfo = call_.errorInfo;
    if (errorInfo == nullptr) return {};
    std::string found;
    // A handle without a block is the empty text.
    if (recording() && *errorInfo != nullptr && **errorInfo != nullptr && (**errorInfo)->length > 0) {
        try {
            found.assign(zuadeutils::otStringText(*errorInfo), static_cast<size_t>((**errorInfo)->length));
        } catch (...) {
            // The log then shows the empty text; the host's text is written all the same.
            found.clear();
        }
    }
    report::formatExtendedErrorInfo(status(), errorInfo);
    return found;
}

} // namespace accessors
