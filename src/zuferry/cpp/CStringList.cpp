/*
 * Builds an array of borrowed text pointers and publishes it through the base's fields only once
 * it is complete.
 */
#include "zuferry/cpp/CStringList.h"

#include "zuferry/cpp/exception.h"

namespace zuferry {

CStringList::CStringList(const std::vector<std::string>& strings, zuerr::Status& status)
    : zuferry_StringList{nullptr, 0}
{
    if (status.isError() || strings.empty()) return;
    try {
        pointers_.reserve(strings.size());
    } catch (...) {
        statusFromCurrentException(status);
        return;
    }
    // The reserve above means no push_back here can allocate or throw.
    for (const std::string& text : strings) pointers_.push_back(text.c_str());
    items = pointers_.data();
    count = pointers_.size();
}

} // namespace zuferry
