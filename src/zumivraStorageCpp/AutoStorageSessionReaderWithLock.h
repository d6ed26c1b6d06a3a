#pragma once
// Brackets object queries on a session: a read operation begun at construction, ended at the end.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraStorageCpp/facades.h"

#include <cstdint>

namespace zumivraStorageCpp {

class AutoStorageSessionReaderWithLock : zuhtl::NonCopyableT {
public:
    AutoStorageSessionReaderWithLock(zuhtl::SharedPtr<StorageInterface> storage, uint64_t session,
                                     zuerr::Status& status);
    ~AutoStorageSessionReaderWithLock();

    // The read operation that object queries take; 0 when none was begun.
    uint64_t handle() const { return handle_; }

private:
    uint64_t handle_ = 0;
    zuhtl::SharedPtr<StorageInterface> storage_;
};

} // namespace zumivraStorageCpp
