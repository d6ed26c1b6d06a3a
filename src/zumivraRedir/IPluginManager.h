#pragma once
// Loads each driver plug-in once and hands its binding to every task that asks for it.

#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/Plugin.h"

#include <string>

namespace zumivraRedir {

using PluginPtr = zuhtl::SharedPtr<PluginInterface>;

class IPluginManager {
public:
    virtual ~IPluginManager() = default;
    // The plug-in of that name (the cache key exactly as given), loaded on first use; empty on failure.
    virtual PluginPtr getPlugin(const std::string& name, zuerr::Status& status) = 0;
    virtual PluginPtr getPluginByPath(const std::string& path, zuerr::Status& status) = 0;
    virtual void clear() = 0;
};

} // namespace zumivraRedir
