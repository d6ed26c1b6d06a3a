#pragma once
// Lets a step report into a clean status of its own while the caller's status may already hold
// an error; when the holder ends, the step's outcome joins the caller's by the merge rule.

#include "zuerr/Status.h"

namespace zuerr {

class StatusHolder {
public:
    explicit StatusHolder(Status* target) noexcept : target_(target) {}
    ~StatusHolder()
    {
        if (target_ != nullptr) target_->mergeFrom(own_);
        own_.release();
    }
    StatusHolder(const StatusHolder&) = delete;
    StatusHolder& operator=(const StatusHolder&) = delete;

    // The status that the guarded step is given.
    Status& status() { return own_; }

private:
    Status* target_;
    Status own_;
};

} // namespace zuerr
