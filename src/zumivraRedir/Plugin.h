#pragma once
// The binding of one loaded driver plug-in: for every entry a presence operation (`hasName`) and
// a call operation that passes its arguments through unchanged.

#include "zudynlib/facade.h"
#include "zumivraRedir/pluginEntries.h"

namespace zumivraRedir {

class PluginInterface {
public:
    virtual ~PluginInterface() = default;
    ZUMIVRA_PLUGIN_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};

ZUDYNLIB_FACADE(PluginFacade, PluginInterface, ZUMIVRA_PLUGIN_ENTRIES);

// All 325 entries are looked up once, when the library is loaded.
using Plugin = PluginFacade<zudynlib::EagerBinding>;

} // namespace zumivraRedir
