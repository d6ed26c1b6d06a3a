#pragma once
// Brackets specification queries on a session: a specification read begun at construction,
// ended at the end.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraStorageCpp/facades.h"

#include <cstdint>

namespace zumivraStorageCpp {

class AutoStorageSessionSpecReaderWithLock : zuhtl::NonCopyableT {
public:
    AutoStorageSessionSpecReaderWithLock(zuhtl::SharedPtr<StorageSpecInterface> storageSpec, uint64_t session,
                                         zuerr::Status& status);
    ~AutoStorageSessionSpecReaderWithLock();

    // The specification read that specification queries take; 0 when none was begun.
    uint64_t handle() const { return handle_; }

private:
    uint64_t handle_ = 0;
    zuhtl::SharedPtr<StorageSpecInterface> storageSpec_;
};

} // namespace zumivraStorageCpp
