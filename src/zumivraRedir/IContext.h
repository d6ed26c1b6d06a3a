#pragma once
// The context a task belongs to: the default context (empty name), a remote target or the
// storage location of the host application.

#include <string>

namespace zumivraRedir {

class IContext {
public:
    virtual ~IContext() = default;
    // UTF-8; the same for the context's whole life.
    virtual const std::string& getName() const = 0;
};

} // namespace zumivraRedir
