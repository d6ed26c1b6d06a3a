#pragma once
// The maker's translator library zuxlator.dll in the Windows system folder, as one session
// uses it: loaded on first need, with one library session, until the session ends.

#include "zuerr/Status.h"
#include "zuxlator/xlator.h"
#include "zuxlator/xlatorCache.h"

#include <windows.h>

namespace zuxlator {

class TranslatorLibrary {
public:
    TranslatorLibrary() = default;
    ~TranslatorLibrary() { unload(); }
    TranslatorLibrary(const TranslatorLibrary&) = delete;
    TranslatorLibrary& operator=(const TranslatorLibrary&) = delete;

    bool loaded() const { return module_ != nullptr; }

    // Loads the library, binds its entries and starts a library session. A failure of those
    // steps is kept and handed to every later call, which tries nothing again; a failure to
    // name the library's path is not kept.
    void load(zuerr::Status& status);
    // Ends the library session and frees the library; nothing when none is loaded.
    void unload() noexcept;

    // Only while loaded.
    zuxlator_Xlator* createXlator(const char* name, zuerr::Status& status) const;
    void destroyXlator(zuxlator_Xlator* xlator) const;

private:
    HMODULE module_ = nullptr;
    zuerr::Status loadStatus_;
    zuxlatormgr_CreateSessionFn createSession_ = nullptr;
    zuxlatormgr_DestroySessionFn destroySession_ = nullptr;
    zuxlatormgr_CreateXlatorFn createXlator_ = nullptr;
    zuxlatormgr_DestroyXlatorFn destroyXlator_ = nullptr;
    void* session_ = nullptr;
};

// For the library's translators: the library's own entry, with the library session.
class DestroyExportedXlator final : public DestroyXlator {
public:
    explicit DestroyExportedXlator(const TranslatorLibrary& library) : library_(&library) {}
    void operator()(zuxlator_Xlator* xlator) const override { library_->destroyXlator(xlator); }

private:
    const TranslatorLibrary* library_;
};

} // namespace zuxlator
