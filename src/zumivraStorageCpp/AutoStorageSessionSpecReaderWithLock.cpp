#include "zumivraStorageCpp/AutoStorageSessionSpecReaderWithLock.h"

#include "zuerr/errors.h"

#include <utility>

namespace zumivraStorageCpp {

AutoStorageSessionSpecReaderWithLock::AutoStorageSessionSpecReaderWithLock(
    zuhtl::SharedPtr<StorageSpecInterface> storageSpec, uint64_t session, zuerr::Status& status)
    : storageSpec_(std::move(storageSpec))
{
    if (!storageSpec_ || session == 0) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    handle_ = storageSpec_->beginStorageSpecReadOperation(session, &status);
}

// Ended also when none was begun (handle 0).
AutoStorageSessionSpecReaderWithLock::~AutoStorageSessionSpecReaderWithLock()
{
    if (!storageSpec_) return;
    zuerr::StatusRecord scratch;
    storageSpec_->endStorageSpecReadOperation(handle_, &scratch.status);
}

} // namespace zumivraStorageCpp
