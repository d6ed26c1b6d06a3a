#include "zumivraRedir/pluginUtilities.h"

#include "zuerr/errors.h"
#include "zuhtl/String.h"
#include "zuhtl/err/Allocator.h"
#include "zumivraRedir/exception.h"
#include "zusysq/stdpath.h"

#include <exception>
#include <new>

namespace zumivraRedir {
namespace {

constexpr std::string_view kPluginSubfolder = "\\rawn";
constexpr std::string_view kPathSeparators = "/\\";
constexpr char kPathSeparator = '\\';
constexpr char kExtensionMark = '.';
constexpr char kSymbolSeparator = '_';

} // namespace

std::string getPluginFolder(zuerr::Status& status)
{
    if (status.isError()) return {};
    try {
        zuhtl::String sharedDir;
        zusysq::getSharedDir64({&sharedDir, &status}, status);
        if (status.isError()) return {};
        std::string folder(sharedDir.view());
        folder += kPluginSubfolder;
        return folder;
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

std::string getPluginPath(std::string_view folder, std::string_view name, zuerr::Status& status)
{
    if (status.isError()) return {};
    try {
        std::string path(folder);
        if (!path.empty()) path += kPathSeparator;
        path += name;
        return path;
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

std::string getPluginBaseName(std::string_view path, zuerr::Status& status)
{
    if (status.isError()) return {};
    try {
        const size_t separator = path.find_last_of(kPathSeparators);
        const size_t start = separator == std::string_view::npos ? 0 : separator + 1;
        if (start >= path.size()) {
            status.fail(zuerr::kErrorInvalidParameter);
            return {};
        }
        const std::string_view file = path.substr(start);
        return std::string(file.substr(0, file.find(kExtensionMark)));
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

std::string getPluginSymbolPrefix(std::string_view baseName)
{
    std::string prefix(baseName);
    prefix += kSymbolSeparator;
    return prefix;
}

PluginLibraryPtr loadPlugin(const std::string& path, zuerr::Status& status)
{
    if (status.isError()) return {};
    try {
        const std::string prefix = getPluginSymbolPrefix(getPluginBaseName(path, status));
        if (status.isError()) return {};
        zuerr::Status local;
        auto* object = new (std::nothrow) PluginLibrary(path.c_str(), status, prefix.c_str());
        if (object == nullptr) {
            zuhtl::err::reportOutOfMemory(status);
            return {};
        }
        PluginLibraryPtr library(object, local);
        status.mergeFrom(local);
        // A library that loaded is kept whatever entries it lacks.
        if (status.code == zuerr::kErrorInvalidParameter.code && library && library->module() != nullptr) {
            status.clear();
        }
        if (status.isError()) return {};
        return library;
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

} // namespace zumivraRedir
