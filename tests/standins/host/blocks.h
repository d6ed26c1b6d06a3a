#pragma once
// Blocks of the stand-in's memory manager. Each block ends at a page that cannot be touched, so
// a write or read past its end faults at once; a resize always moves the block and releases the
// old pages, so a pointer kept across a resize faults too.

#include "hostRuntime.h"

#include <cstddef>
#include <cstdint>

namespace standin {

// The master pointer comes first, so a handle is the record's address.
struct Record {
    uint8_t* data;
    size_t size;
    void* region;
    bool live;
};

// The record behind a handle this run-time made, dead or alive; null for any other handle.
Record* findRecord(UHandle handle);

UHandle newHandle(size_t size);
bool resizeHandle(Record& record, size_t size);
void disposeHandle(Record& record);

} // namespace standin
