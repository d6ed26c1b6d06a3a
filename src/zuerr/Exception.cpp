#include "zuerr/Exception.h"

#include "zuerr/errors.h"

#include <new>
#include <stdexcept>

namespace zuerr {
namespace {

// The row of the translation that the exception in flight falls in.
struct Caught {
    const StatusFields* carried; // an ExceptionBase's status
    const ErrorCode* error;      // else the standard row's code, place and text
    std::source_location place;
    const char* what;
};

// Rethrows the exception in flight. What it points to lives as long as the caller's handler.
Caught classifyCurrentException(const ExceptionRowPlaces& places)
{
    try {
        throw;
    } catch (const ExceptionBase& caught) {
        return {&caught.status(), nullptr, {}, nullptr};
    } catch (const std::bad_alloc& caught) {
        return {nullptr, &kErrorMemoryFull, places.memoryFull, caught.what()};
    } catch (const std::logic_error& caught) {
        return {nullptr, &kErrorInvalidParameter, places.invalidParameter, caught.what()};
    } catch (const std::exception& caught) {
        return {nullptr, &kErrorSoftwareFault, places.softwareFault, caught.what()};
    }
}

} // namespace

const char* ExceptionBase::what() const noexcept
{
    return status_.text() != nullptr ? status_.text() : "";
}

const char* Exception::what() const noexcept
{
    return ExceptionBase::what();
}

void throwIfFailed(StatusFields& status)
{
    if (status.code >= 0) return;
    throw Exception(status);
}

void throwIfFailed(const PlatformStatus& record)
{
    if (record.code >= 0) return;
    Exception failure;
    mergePlatformStatusIntoStatus(record, failure.status());
    throw failure;
}

// Throwing is the point of this destructor; it never throws while another exception unwinds.
// NOLINTNEXTLINE(bugprone-exception-escape)
ThrowingStatus::~ThrowingStatus() noexcept(false)
{
    if (isError() && std::uncaught_exceptions() == 0) throwIfFailed(*this);
}

void translateCurrentException(Status& status, const ExceptionRowPlaces& places)
{
    const Caught caught = classifyCurrentException(places);
    if (caught.carried != nullptr) {
        status.mergeFrom(*caught.carried);
        return;
    }
    jsonAddStringGrowable(status.fail(*caught.error, caught.place), "std_exception_what", caught.what);
}

void translateCurrentException(PlatformStatus& record, const ExceptionRowPlaces& places)
{
    const Caught caught = classifyCurrentException(places);
    if (caught.carried != nullptr) {
        mergeStatusIntoPlatformStatus(*caught.carried, record);
        return;
    }
    record.fail(*caught.error, caught.place);
}

} // namespace zuerr
