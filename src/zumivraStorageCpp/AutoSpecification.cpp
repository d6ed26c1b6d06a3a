#include "zumivraStorageCpp/AutoSpecification.h"

#include "zuerr/errors.h"

#include <utility>

namespace zumivraStorageCpp {

AutoSpecification::AutoSpecification(zuhtl::SharedPtr<StorageSpecInterface> storageSpec, uint64_t specification,
                                     SpecificationForm form, zuerr::Status& status)
    : storageSpec_(std::move(storageSpec)), form_(form)
{
    if (!storageSpec_ || specification == 0) {
        status.fail(zuerr::kErrorBadPointer);
        return;
    }
    handle_ = specification;
}

AutoSpecification::~AutoSpecification()
{
    if (!storageSpec_ || handle_ == 0) return;
    zuerr::StatusRecord scratch;
    if (form_ == SpecificationForm::channel) {
        storageSpec_->destroyChannelSpecification(handle_, &scratch.status);
    } else {
        storageSpec_->destroyTaskSpecification(handle_, &scratch.status);
    }
}

} // namespace zumivraStorageCpp
