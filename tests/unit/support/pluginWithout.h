#pragma once
// A plug-in implemented apart from the library's facade: it forwards to a loaded plug-in but
// answers for some entries that it lacks them, and offers no bound table.

#include "zumivraRedir/IPluginManager.h"
#include "zumivraRedir/Plugin.h"

#include <set>
#include <string>
#include <utility>

// Inside the namespace of the entry list's types, which Windows' macros may rename.
namespace zumivraRedir::testplugins {

class PluginWithout final : public PluginInterface {
public:
    PluginWithout(PluginPtr plugin, std::set<std::string> lacking)
        : plugin_(std::move(plugin)), lacking_(std::move(lacking))
    {}

#define ZT_TEST_FORWARDED_ENTRY(Name, name, Result, Params, ...)                                                       \
    bool has##Name() const override                                                                                    \
    {                                                                                                                  \
        return !lacking_.contains(#name) && plugin_->has##Name();                                                      \
    }                                                                                                                  \
    Result name(ZUDYNLIB_PARAMETERS Params) const override                                                             \
    {                                                                                                                  \
        return plugin_->name(ZUDYNLIB_ARGUMENTS Params);                                                               \
    }
    ZUMIVRA_PLUGIN_ENTRIES(ZT_TEST_FORWARDED_ENTRY)
#undef ZT_TEST_FORWARDED_ENTRY

private:
    PluginPtr plugin_;
    std::set<std::string> lacking_;
};

} // namespace zumivraRedir::testplugins
