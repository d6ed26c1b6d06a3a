#pragma once
// Names for tasks that the host creates without one.

#include "zuerr/Status.h"

#include <cstdint>
#include <string>

namespace zumivraRedir {

class ITaskNameGenerator {
public:
    virtual ~ITaskNameGenerator() = default;
    // A number never handed out before; 0 without drawing one when the status holds an error.
    virtual uint64_t nextNumber(zuerr::Status& status) = 0;
    // The name of the next number; empty on error.
    virtual std::string makeName(zuerr::Status& status) = 0;
};

} // namespace zumivraRedir
