#pragma once
// The codec of host text arrays: the caller's variable holds the handle of an array of host string
// handles (null: no array yet). A getter's array is filled through an item adder, each UTF-8 text
// a new host string in the system code page; after an error the variable holds a new empty array,
// the old one and its texts disposed. A setter hands the operation the texts in UTF-8. The count
// and the first texts are recorded only when the handle and its block are there.

#include "codegen/codecs/adapted.h"
#include "foundation/report/callLog.h"
#include "zuadeutils/otStringHandle.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace accessors {

struct TextArray {
    using Host = OtStringArray;
    using Sink = AdderOver<std::string, OtStringArray>;
    using Source = ViewOver<std::string, OtStringArray>;

    // The host's result is not looked at: the call has failed already.
    static void fail(Host* value)
    {
        if (value != nullptr) zuadeutils::clearOtStringArray({value});
    }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        if (value != nullptr) records.stringArray(name, *value);
    }
};

} // namespace accessors
