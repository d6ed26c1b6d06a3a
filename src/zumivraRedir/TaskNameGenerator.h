#pragma once
// Task names _unnamedTask<0>, _unnamedTask<1>, ... _unnamedTask<A>, ... from one process-wide
// counter: unique for the process's life, never reused, also not after a failed creation.

#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/ITaskNameGenerator.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace zumivraRedir {

class TaskNameGenerator final : public ITaskNameGenerator, zuhtl::NonCopyableT {
public:
    TaskNameGenerator() = default;

    uint64_t nextNumber(zuerr::Status& status) override;
    // Concurrent callers get distinct names, though not necessarily in the order they finish.
    std::string makeName(zuerr::Status& status) override;

private:
    std::atomic<uint64_t> counter_{0};
};

} // namespace zumivraRedir
