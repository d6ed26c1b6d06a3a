#pragma once
// Built-in translators that a test scripts. They are registered the way the library's own is, under
// names of their own, so a session reaches them without the translator library; each records
// what it receives and answers what the test tells it.

#include "zuerr/Status.h"
#include "zuxlator/xlator.h"
#include "zuxlator/zuxlator_internal.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testxlator {

inline constexpr const char* kScripted = "zt_scripted";
inline constexpr const char* kStaticOnly = "zt_static_only";
inline constexpr const char* kDynamicOnly = "zt_dynamic_only";
inline constexpr const char* kFailing = "zt_failing"; // its creation fails with kCreateError
inline constexpr const char* kTwice = "zt_twice";     // registered twice, with the contexts "first" and "second"
inline constexpr const char* kCacheNames[] = {"zt_cache0", "zt_cache1", "zt_cache2", "zt_cache3", "zt_cache4"};
inline constexpr zuerr::ErrorCode kCreateError{-200089, "nZUMSTS::kErrorDuplicateTask"};
inline constexpr zuerr::ErrorCode kDescError{-200088, "nZUMSTS::kErrorInvalidTask"};

struct Received {
    std::string xlator;
    int32_t code = 0;
    std::string json;
    std::string format;
    uint32_t langFlags = 0;
    zuxlator_AllocFn alloc = nullptr;
    void* allocContext = nullptr;
};

struct Script {
    // Answers by code and by status JSON; no value: a null answer.
    std::function<std::optional<std::string>(int32_t code)> staticReply = [](int32_t code) {
        return std::optional<std::string>("Description " + std::to_string(code));
    };
    std::function<std::optional<std::string>(const std::string& json)> dynamicReply = [](const std::string&) {
        return std::optional<std::string>("{}");
    };
    bool failDescriptions = false; // with kDescError
    std::map<std::string, int> creates;
    std::map<std::string, int> destroys;
    std::vector<std::string> contexts;
    std::vector<Received> staticCalls;
    std::vector<Received> dynamicCalls;
};

inline Script& script()
{
    static Script instance;
    return instance;
}

struct Table {
    zuxlator_Xlator table; // first: the session holds the table's address
    std::string name;
};

inline const std::string& nameOf(zuxlator_Xlator* xlator)
{
    return reinterpret_cast<Table*>(xlator)->name;
}

inline char* answer(const std::optional<std::string>& text, zuxlator_AllocFn alloc, void* allocContext,
                    zuerr::StatusFields* status)
{
    if (script().failDescriptions) {
        static_cast<zuerr::Status*>(status)->fail(kDescError);
        return nullptr;
    }
    if (!text) return nullptr;
    auto* block = static_cast<char*>(alloc(nullptr, text->size() + 1, allocContext, status));
    if (block != nullptr) std::memcpy(block, text->c_str(), text->size() + 1);
    return block;
}

inline char* staticDesc(zuxlator_Xlator* xlator, int32_t code, uint32_t langFlags, zuxlator_AllocFn alloc,
                        void* allocContext, zuerr::StatusFields* status)
{
    script().staticCalls.push_back({nameOf(xlator), code, "", "", langFlags, alloc, allocContext});
    return answer(script().staticReply(code), alloc, allocContext, status);
}

inline char* dynamicDesc(zuxlator_Xlator* xlator, const char* json, uint32_t langFlags, const char* format,
                         zuxlator_AllocFn alloc, void* allocContext, zuerr::StatusFields* status)
{
    script().dynamicCalls.push_back({nameOf(xlator), 0, json, format, langFlags, alloc, allocContext});
    return answer(script().dynamicReply(json), alloc, allocContext, status);
}

inline void destroyTable(zuxlator_Xlator* xlator)
{
    auto* table = reinterpret_cast<Table*>(xlator);
    ++script().destroys[table->name];
    delete table;
}

inline zuxlator_Xlator* create(const char* name, const char* context, zuerr::StatusFields* status)
{
    const std::string which(name);
    ++script().creates[which];
    script().contexts.push_back(context);
    if (which == kFailing) {
        static_cast<zuerr::Status*>(status)->fail(kCreateError);
        return nullptr;
    }
    const bool hasStatic = which != kDynamicOnly;
    const bool hasDynamic = which != kStaticOnly;
    auto* table = new Table{{zuxlator::kXlatorTableSize, &destroyTable, hasStatic ? &staticDesc : nullptr,
                             hasDynamic ? &dynamicDesc : nullptr},
                            which};
    return &table->table;
}

inline const zuxlator::LocalXlatorEntry gScripted{kScripted, "{\"scripted\":1}", &create};
inline const zuxlator::LocalXlatorEntry gStaticOnly{kStaticOnly, "{}", &create};
inline const zuxlator::LocalXlatorEntry gDynamicOnly{kDynamicOnly, "{}", &create};
inline const zuxlator::LocalXlatorEntry gFailing{kFailing, "{}", &create};
inline const zuxlator::LocalXlatorEntry gTwiceFirst{kTwice, "first", &create};
inline const zuxlator::LocalXlatorEntry gTwiceSecond{kTwice, "second", &create};
inline const zuxlator::LocalXlatorEntry gCache0{kCacheNames[0], "{}", &create};
inline const zuxlator::LocalXlatorEntry gCache1{kCacheNames[1], "{}", &create};
inline const zuxlator::LocalXlatorEntry gCache2{kCacheNames[2], "{}", &create};
inline const zuxlator::LocalXlatorEntry gCache3{kCacheNames[3], "{}", &create};
inline const zuxlator::LocalXlatorEntry gCache4{kCacheNames[4], "{}", &create};

} // namespace testxlator
