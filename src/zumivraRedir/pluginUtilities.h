#pragma once
// Where driver plug-ins live and how one is loaded: its file path, its base name, the prefix of
// its entry names, and the library together with its binding.

#include "zudynlib/AutoLibWithInterface.h"
#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/Plugin.h"

#include <string>
#include <string_view>

namespace zumivraRedir {

// One loaded plug-in library and the binding of its entries; the binding ends before the library.
using PluginLibrary = zudynlib::AutoLibWithInterface<Plugin>;
using PluginLibraryPtr = zuhtl::SharedPtr<PluginLibrary>;

// Every operation with a status does nothing and gives an empty result when the status already
// holds an error, and turns an exception inside it into the status.

// The rawn folder of the maker's shared directory (ZUSHAREDDIR64), as UTF-8.
std::string getPluginFolder(zuerr::Status& status);
// The folder, a backslash unless the folder is empty, and the name unchanged: no extension is
// added, the system's loader supplies its default.
std::string getPluginPath(std::string_view folder, std::string_view name, zuerr::Status& status);
// The file part of the path up to its first dot; -52005 for a path without file part.
std::string getPluginBaseName(std::string_view path, zuerr::Status& status);
// Entries are named <base name>_<entry>.
std::string getPluginSymbolPrefix(std::string_view baseName);

// Loads the library at the path and resolves its entries. Entries that it lacks are absent in
// the binding and fail nothing: the status is then cleared, a warning it held included. A
// library that does not load gives -52005 and an empty pointer.
PluginLibraryPtr loadPlugin(const std::string& path, zuerr::Status& status);

} // namespace zumivraRedir
