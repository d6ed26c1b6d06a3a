#pragma once
// One load of a library together with the facade built over it. The facade ends before the
// library is freed, so no entry pointer outlives its library.

#include "zudynlib/dynload.h"
#include "zudynlib/facade.h"
#include "zuerr/Status.h"

namespace zudynlib {

// T is built from (module, affixes, status); the module is null when the library did not load.
template <class T> class AutoLibWithInterface : private AutoLib {
public:
    AutoLibWithInterface(const char* path, zuerr::Status& status, const char* prefix = "")
        : AutoLib(path, status), facade_(module(), SymbolAffixes{prefix, ""}, status)
    {}
    virtual ~AutoLibWithInterface() = default;

    using AutoLib::module;
    T& facade() { return facade_; }
    const T& facade() const { return facade_; }

private:
    T facade_;
};

} // namespace zudynlib
