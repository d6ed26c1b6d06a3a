#pragma once
// Owns one storage session: opened or taken over at construction, released at the end.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraStorageCpp/facades.h"

#include <cstdint>

namespace zumivraStorageCpp {

class AutoStorageSession : zuhtl::NonCopyableT {
public:
    // Opens a session for the URL (UTF-8); the storage sees the status as it stands.
    AutoStorageSession(zuhtl::SharedPtr<StorageInterface> storage, const char* url, zuerr::Status& status);
    // Takes over a session the caller opened itself.
    AutoStorageSession(zuhtl::SharedPtr<StorageInterface> storage, uint64_t session, zuerr::Status& status);
    ~AutoStorageSession();

    // 0 when the holder holds none.
    uint64_t handle() const { return handle_; }

private:
    uint64_t handle_ = 0;
    zuhtl::SharedPtr<StorageInterface> storage_;
};

} // namespace zumivraStorageCpp
