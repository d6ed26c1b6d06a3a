#include "zuotai/exception.h"

#include "zuerr/Exception.h"
#include "zuerr/errors.h"

namespace nZUOTAI100 {
namespace {

constexpr zuerr::ExceptionRowPlaces kRowPlaces{
    .memoryFull = std::source_location::current(),
    .invalidParameter = std::source_location::current(),
    .softwareFault = std::source_location::current(),
};

} // namespace

void statusFromCurrentException(zuerr::Status& status)
{
    zuerr::translateCurrentException(status, kRowPlaces);
}

void statusFromCurrentException(zuerr::PlatformStatus& record)
{
    zuerr::translateCurrentException(record, kRowPlaces);
}

void absorbCurrentException(zuerr::Status& status) noexcept
{
    try {
        statusFromCurrentException(status);
    } catch (...) {
        status.fail(zuerr::kErrorSoftwareFault);
    }
}

} // namespace nZUOTAI100
