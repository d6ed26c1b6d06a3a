#pragma once
// The caller's side of a plug-in-facing string that someone else implements: the library fills
// or reads it through the interface's table.

#include "zuerr/Status.h"
#include "zuferry/interfaces/strings.h"

#include <cstdint>
#include <string_view>

namespace zuferry {

// Holds the pointer for one operation (not owned). Each call does nothing, and returns 0 or null,
// while the status holds an error, so the other side is reached only with a clear status.
class StringProxy {
public:
    // A null pointer gives -52005 unless the status already holds an error.
    StringProxy(zuferry_IString* string, zuerr::Status& status);

    uint64_t length(zuerr::Status& status) const;
    void copyText(char* buffer, uint64_t bufferSize, zuerr::Status& status) const;
    void clear(zuerr::Status& status) const;
    // Replaces the text by exactly these bytes.
    void assign(std::string_view bytes, zuerr::Status& status) const;
    const char* text(zuerr::Status& status) const;
    char* buffer(zuerr::Status& status) const;
    void resize(uint64_t newLength, zuerr::Status& status) const;

private:
    bool usable(const zuerr::Status& status) const { return string_ != nullptr && !status.isError(); }

    zuferry_IString* string_;
};

} // namespace zuferry
