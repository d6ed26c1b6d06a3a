#pragma once
// The process's plug-in manager: each plug-in library is loaded once, kept with its binding for
// the manager's life, and shared by every task that asks for it. Holders of a binding keep its
// library loaded after the manager has let it go.

#include "zuapal/quarks/synchronization.h"
#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/IPluginManager.h"
#include "zumivraRedir/pluginUtilities.h"

#include <map>
#include <string>

namespace zumivraRedir {

class PluginManager final : public IPluginManager, zuhtl::NonCopyableT {
public:
    // The lock is set up only when the status holds no error.
    PluginManager(std::string pluginFolder, zuerr::Status& status);
    // Takes no lock: it runs only in the teardown.
    ~PluginManager() override = default;

    // Loads <folder>\<name> on first use; the key is the name exactly, case included.
    PluginPtr getPlugin(const std::string& name, zuerr::Status& status) override;
    // Keyed by the path's base name, so it meets getPlugin for that name; a plug-in not cached
    // yet is loaded from the path itself.
    PluginPtr getPluginByPath(const std::string& path, zuerr::Status& status) override;
    void clear() override;

private:
    // The cached plug-in of the key, or the one loaded from the path that `pathOf` makes. A
    // failed load leaves no entry, so the next request tries again.
    template <class PathOf> PluginPtr findOrLoad(const std::string& key, PathOf pathOf, zuerr::Status& status);

    std::string pluginFolder_;
    zuapal::tCriticalSection lock_;
    // Byte-wise, case-sensitive keys.
    std::map<std::string, PluginLibraryPtr> plugins_;
};

} // namespace zumivraRedir
