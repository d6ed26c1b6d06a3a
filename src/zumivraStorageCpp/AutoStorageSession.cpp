#include "zumivraStorageCpp/AutoStorageSession.h"

#include "zuerr/errors.h"

#include <utility>

namespace zumivraStorageCpp {

AutoStorageSession::AutoStorageSession(zuhtl::SharedPtr<StorageInterface> storage, const char* url,
                                       zuerr::Status& status)
    : storage_(std::move(storage))
{
    if (!storage_) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    handle_ = storage_->getSession(url, &status);
}

AutoStorageSession::AutoStorageSession(zuhtl::SharedPtr<StorageInterface> storage, uint64_t session,
                                       zuerr::Status& status)
    : storage_(std::move(storage))
{
    if (!storage_ || session == 0) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    handle_ = session;
}

// Also a session of 0 is handed back: the storage decides what that means.
AutoStorageSession::~AutoStorageSession()
{
    if (!storage_) return;
    zuerr::StatusRecord scratch;
    storage_->releaseSession(handle_, &scratch.status);
}

} // namespace zumivraStorageCpp
