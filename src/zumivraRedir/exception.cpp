#include "zumivraRedir/exception.h"

#include "zuerr/Exception.h"

namespace zumivraRedir {
namespace {

// Each row of the translation is reported at a line of its own in this file.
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

} // namespace zumivraRedir
