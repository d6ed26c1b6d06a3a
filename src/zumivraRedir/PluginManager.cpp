#include "zumivraRedir/PluginManager.h"

#include "zumivraRedir/exception.h"

#include <exception>
#include <utility>

namespace zumivraRedir {
namespace {

// The binding inside the library object, owned by the object's block.
PluginPtr bindingOf(const PluginLibraryPtr& library)
{
    return PluginPtr(library, static_cast<PluginInterface*>(&library->facade()));
}

} // namespace

PluginManager::PluginManager(std::string pluginFolder, zuerr::Status& status)
    : pluginFolder_(std::move(pluginFolder)), lock_(zuerr::PlatformStatusAdapter(status).record())
{}

PluginPtr PluginManager::getPlugin(const std::string& name, zuerr::Status& status)
{
    if (status.isError()) return {};
    const auto pathOfName = [&] { return getPluginPath(pluginFolder_, name, status); };
    return findOrLoad(name, pathOfName, status);
}

PluginPtr PluginManager::getPluginByPath(const std::string& path, zuerr::Status& status)
{
    if (status.isError()) return {};
    const std::string key = getPluginBaseName(path, status);
    if (status.isError()) return {};
    const auto givenPath = [&] { return path; };
    return findOrLoad(key, givenPath, status);
}

void PluginManager::clear()
{
    zuapal::tCriticalSectionLock held(lock_);
    plugins_.clear();
}

template <class PathOf>
PluginPtr PluginManager::findOrLoad(const std::string& key, PathOf pathOf, zuerr::Status& status)
{
    try {
        zuapal::tCriticalSectionLock held(lock_);
        auto found = plugins_.find(key);
        if (found == plugins_.end()) {
            PluginLibraryPtr library = loadPlugin(pathOf(), status);
            if (status.isError()) return {};
            found = plugins_.emplace(key, std::move(library)).first;
        }
        return bindingOf(found->second);
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

} // namespace zumivraRedir
