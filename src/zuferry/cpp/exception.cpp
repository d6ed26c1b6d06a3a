/*
 * Hands the exception being handled to the shared translation, together with source places taken
 * in this file.
 */
#include "zuferry/cpp/exception.h"

#include "zuerr/Exception.h"

namespace zuferry {
namespace {

// Each current() call captures its own line here.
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

} // namespace zuferry
