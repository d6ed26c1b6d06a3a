#pragma once
// A list of names as task operations take it: {text pointers, count} over a vector of UTF-8
// strings, which must outlive the list unchanged. The empty list stands for the whole task.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"

#include <string>
#include <vector>

namespace zuferry {

class CStringList : public zuferry_StringList {
public:
    // Empty when the status holds an error or the vector is empty; a failed allocation goes into
    // the status and leaves the list empty.
    CStringList(const std::vector<std::string>& strings, zuerr::Status& status);
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;

private:
    std::vector<const char*> pointers_;
};

} // namespace zuferry
