/*
 * Loads the translator library from the system folder, resolves its entries and keeps one library
 * session for the translators made through it. load must have succeeded before createXlator is
 * called, and the translators must be destroyed before unload, which ends their session and frees
 * the code behind them.
 */
#include "zuxlator/translatorLibrary.h"

#include "zudynlib/dynload.h"
#include "zuhtl/String.h"
#include "zusstutf8/utf.h"
#include "zusysq/stdpath.h"

namespace zuxlator {
namespace {

constexpr std::string_view kLibraryFile = "\\zuxlator.dll";

template <class Fn> void bind(HMODULE module, const char* name, Fn& entry, zuerr::Status& status)
{
    entry = reinterpret_cast<Fn>(zudynlib::getSymbol(module, name, status));
}

// The system folder's copy of the library, as UTF-8.
void libraryPath(zuhtl::String& path, zuerr::Status& status)
{
    zusysq::WideBuffer folder;
    zusysq::getSystemFolder(folder, status);
    if (status.isError()) return;
    zusstutf8::utf16ToUtf8(folder.data(), folder.data() + folder.size(), {&path, &status});
    zusysq::trimPath(path);
    path.append(kLibraryFile, status);
}

} // namespace

void TranslatorLibrary::load(zuerr::Status& status)
{
    if (status.isError()) return;
    if (loadStatus_.isError()) {
        status.mergeFrom(loadStatus_);
        return;
    }
    zuhtl::String path;
    libraryPath(path, status);
    if (status.isError()) return;

    module_ = zudynlib::load(path.c_str(), status);
    bind(module_, "zuxlatormgr_createSession", createSession_, status);
    bind(module_, "zuxlatormgr_destroySession", destroySession_, status);
    bind(module_, "zuxlatormgr_createXlator", createXlator_, status);
    bind(module_, "zuxlatormgr_destroyXlator", destroyXlator_, status);
    // One check covers the load and all the binds, so the entry is called only when every one of
    // them worked.
    if (!status.isError()) session_ = createSession_(&status);
    if (status.isError()) {
        unload();
        loadStatus_.mergeFrom(status);
    }
}

void TranslatorLibrary::unload() noexcept
{
    if (module_ == nullptr) return;
    // The session has to end while the library's code is still mapped, hence before FreeLibrary.
    // Either pointer can be null after a load that failed halfway.
    if (destroySession_ != nullptr && session_ != nullptr) destroySession_(session_);
    createSession_ = nullptr;
    destroySession_ = nullptr;
    createXlator_ = nullptr;
    destroyXlator_ = nullptr;
    session_ = nullptr;
    FreeLibrary(module_);
    module_ = nullptr;
}

zuxlator_Xlator* TranslatorLibrary::createXlator(const char* name, zuerr::Status& status) const
{
    return createXlator_(session_, name, &status, nullptr);
}

void TranslatorLibrary::destroyXlator(zuxlator_Xlator* xlator) const
{
    // Does nothing once unload has cleared the entry.
    if (destroyXlator_ != nullptr) destroyXlator_(session_, xlator);
}

} // namespace zuxlator
