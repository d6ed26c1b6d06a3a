/*
 * Splits list texts into names and wraps name vectors for the task operations.
 */
#include "zuotai_tt/frames/nameLists.h"

#include "zuerr/Exception.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zustrand/nParseUtilities.h"

namespace frames {

std::vector<std::string> splitNames(std::string_view text, zuerr::Status& status)
{
    std::vector<std::string> names;
    zustrand::parseCommaList(text, names, status);
    return names;
}

std::vector<std::string> hostNames(OtString handle, zuerr::Status& status)
{
    return splitNames(hostText(handle, status), status);
}

// buildStatus_ is declared before list_ and so exists when the list's constructor receives it;
// keep that member order.
ThrowingStringList::ThrowingStringList(const std::vector<std::string>& names) : list_(names, buildStatus_)
{
    zuerr::throwIfFailed(buildStatus_);
}

} // namespace frames
