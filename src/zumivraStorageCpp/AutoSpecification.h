#pragma once
// Owns one channel or task specification that a specification query handed out, and gives it
// back at the end. Callers test the query's result for 0 (nothing found) before wrapping it.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraStorageCpp/facades.h"

#include <cstdint>

namespace zumivraStorageCpp {

// Which give-back the specification needs.
enum class SpecificationForm : uint8_t { channel, task };

class AutoSpecification : zuhtl::NonCopyableT {
public:
    AutoSpecification(zuhtl::SharedPtr<StorageSpecInterface> storageSpec, uint64_t specification,
                      SpecificationForm form, zuerr::Status& status);
    ~AutoSpecification();

    uint64_t handle() const { return handle_; }

private:
    uint64_t handle_ = 0;
    zuhtl::SharedPtr<StorageSpecInterface> storageSpec_;
    SpecificationForm form_;
};

} // namespace zumivraStorageCpp
