#pragma once
// The binding of one loaded driver plug-in: for every entry a presence operation (`hasName`) and
// a call operation that passes its arguments through unchanged.

#include "zudynlib/facade.h"
#include "zumivraRedir/pluginEntries.h"

#include <cstddef>

namespace zumivraRedir {

class PluginInterface : public zudynlib::BoundEntries {
public:
    virtual ~PluginInterface() = default;
    ZUMIVRA_PLUGIN_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};

ZUDYNLIB_FACADE(PluginFacade, PluginInterface, ZUMIVRA_PLUGIN_ENTRIES);

// All 325 entries are looked up once, when the library is loaded.
using Plugin = PluginFacade<zudynlib::EagerBinding>;

// An entry by its place in the bound table, with its presence operation for a plug-in that
// offers no table.
struct EntrySlot {
    std::size_t index;
    bool (PluginInterface::*has)() const;
};

inline bool isPresent(const PluginInterface& plugin, bool (PluginInterface::*has)() const)
{
    return (plugin.*has)();
}
inline bool isPresent(const PluginInterface& plugin, EntrySlot slot)
{
    if (void* const* bound = plugin.boundEntries()) return bound[slot.index] != nullptr;
    return (plugin.*slot.has)();
}

} // namespace zumivraRedir
