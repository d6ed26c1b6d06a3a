#include "zumivraStorageCpp/AutoStorageSessionReaderWithLock.h"

#include "zuerr/errors.h"

#include <utility>

namespace zumivraStorageCpp {

AutoStorageSessionReaderWithLock::AutoStorageSessionReaderWithLock(zuhtl::SharedPtr<StorageInterface> storage,
                                                                   uint64_t session, zuerr::Status& status)
    : storage_(std::move(storage))
{
    if (!storage_ || session == 0) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    handle_ = storage_->beginReadOperation(session, &status);
}

// Ended also when none was begun (handle 0).
AutoStorageSessionReaderWithLock::~AutoStorageSessionReaderWithLock()
{
    if (!storage_) return;
    zuerr::StatusRecord scratch;
    storage_->endReadOperation(handle_, &scratch.status);
}

} // namespace zumivraStorageCpp
