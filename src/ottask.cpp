#include "ottask.h"

#include "zuerr/errors.h"

namespace nZUOTAI100 {
namespace {

// The symbolic constant of a code that the sibling returned.
constexpr const char* kSiblingResultConstant = "result";

} // namespace

void clearInvalidTask(zuerr::Status& status)
{
    if (status.code == zuerr::kErrorInvalidTask.code) status.clear();
}

void mergeSiblingResult(zuerr::Status& status, int32_t result, const std::source_location& where)
{
    status.fail({result, kSiblingResultConstant}, where);
}

void reportSiblingMissing(zuerr::Status& status, const std::source_location& where)
{
    status.fail(zuerr::kErrorFeatureUnsupported, where);
}

} // namespace nZUOTAI100
