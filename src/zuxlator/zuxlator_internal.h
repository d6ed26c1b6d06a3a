#pragma once
// The translators built into this library, and the search of the explanation files that the
// built-in one reads.

#include "zuerr/Status.h"
#include "zuhtl/String.h"
#include "zuxlator/xlator.h"

#include <cstdint>
#include <string_view>

namespace zuxlator {

using LocalXlatorCreateFn = zuxlator_Xlator* (*)(const char* name, const char* context, zuerr::StatusFields* status);

// One node of the process-wide circular list of built-in translators.
struct LocalXlatorRegistration {
    LocalXlatorRegistration* next;
    LocalXlatorRegistration* previous;
    const char* name;
    const char* context; // JSON text handed to create
    LocalXlatorCreateFn create;
};

// A static registration: it links itself at the tail of the list while the static objects are
// built and unlinks itself at exit. Sessions only read the list in between.
class LocalXlatorEntry : private LocalXlatorRegistration {
public:
    LocalXlatorEntry(const char* name, const char* context, LocalXlatorCreateFn create);
    ~LocalXlatorEntry();
    LocalXlatorEntry(const LocalXlatorEntry&) = delete;
    LocalXlatorEntry& operator=(const LocalXlatorEntry&) = delete;
};

// The first registration of exactly that name (bytes and length), or null.
const LocalXlatorRegistration* findLocalXlator(std::string_view name);

// The description of the code from the explanation files of the language's folder below base,
// else from those of base itself; text is empty when neither has one.
void findExplanation(std::string_view base, int32_t code, uint32_t language, zuhtl::String& text,
                     zuerr::Status& status);
// The first non-empty description of the code in the folder's .txt and .err files, in the order
// the listing gives them.
void findExplanationInFolder(const char* folder, int32_t code, zuhtl::String& text, zuerr::Status& status);

} // namespace zuxlator
