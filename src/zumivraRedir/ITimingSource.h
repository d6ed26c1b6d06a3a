#pragma once
// A timing source of the host's timed loops that belongs to a driver plug-in. Every operation
// takes the caller's status last and does nothing when it already holds an error.

#include "zuerr/Status.h"

#include <cstdint>
#include <string>

namespace zumivraRedir {

class ITimingSource {
public:
    virtual ~ITimingSource() = default;
    // The host's scheduler action, handed on unchanged.
    virtual void setSchedulerAction(void* action, zuerr::Status* status) = 0;
    // The plug-in's cookie for the observer; 0 when the plug-in was not called.
    virtual uint32_t addSignalEventObserver(uint32_t observer, zuerr::Status* status) = 0;
    virtual void removeSignalEventObserver(uint32_t cookie, zuerr::Status* status) = 0;
    virtual void reportError(int32_t code, const std::string& message, int32_t value, zuerr::Status* status) = 0;
};

} // namespace zumivraRedir
