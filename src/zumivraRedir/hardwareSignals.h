#pragma once
// Signal export: each exportable hardware signal has a timing attribute that holds its output
// terminals, and exporting the signal means setting that attribute.

#include "zuerr/Status.h"

#include <cstdint>

namespace zumivraRedir {

// The attribute behind a signal id; 0 when the status holds an error, and -200374 (with the id
// as usage item) for an id that cannot be exported.
uint32_t getExportSignalAttribute(uint32_t signalID, zuerr::Status& status);

} // namespace zumivraRedir
