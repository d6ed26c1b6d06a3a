#pragma once
// Exceptions that carry a status. They are used only where a status cannot be returned
// (constructors, construction paths); a translator turns each back into a status before an
// export returns.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <exception>
#include <source_location>

namespace zuerr {

class ExceptionBase {
public:
    ExceptionBase() = default;
    // Takes the status's code and extended information over; the status keeps its code.
    explicit ExceptionBase(StatusFields& source) { status_.moveFrom(source); }
    // Copying hands the status on (a thrown exception is copied), leaving the source without it.
    ExceptionBase(const ExceptionBase& other) { status_.moveFrom(other.status_); }
    ExceptionBase& operator=(const ExceptionBase&) = delete;
    virtual ~ExceptionBase() = default;

    // The extended information; empty when the status has none.
    virtual const char* what() const noexcept;
    const Status& status() const { return status_; }
    Status& status() { return status_; }

private:
    mutable Status status_;
};

// Caught as itself, as ExceptionBase or as std::exception; what() is the same text through each.
class Exception : public virtual ExceptionBase, public std::exception {
public:
    Exception() = default;
    explicit Exception(StatusFields& source) : ExceptionBase(source) {}
    Exception(const Exception& other) : ExceptionBase(other), std::exception(other) {}

    const char* what() const noexcept override;
};

// Throws a failed status as Exception, moving its extended information into it.
void throwIfFailed(StatusFields& status);
void throwIfFailed(const PlatformStatus& record);

// The status of a construction: at its end an error becomes a thrown Exception, unless another
// exception is already propagating, in which case the error is dropped with it.
class ThrowingStatus : public Status {
public:
    ThrowingStatus() = default;
    ThrowingStatus(const ThrowingStatus&) = delete;
    ~ThrowingStatus() noexcept(false); // NOLINT(bugprone-exception-escape)
};

// The places that a translator records for the standard rows of the translation: a line of the
// translator's own file for each row, so that a report tells the rows apart.
struct ExceptionRowPlaces {
    std::source_location memoryFull;
    std::source_location invalidParameter;
    std::source_location softwareFault;
};

// The translation that every translator shares. Call inside a catch handler: an ExceptionBase
// merges its status (the merge rule, text copied); std::bad_alloc gives -52000, std::logic_error
// and its kin -52005, any other std::exception -50150, each with the error pattern at its row's
// place and the exception's text under "std_exception_what". Anything else propagates.
void translateCurrentException(Status& status, const ExceptionRowPlaces& places);
// The same into a platform record: code, component and place, no text; a carried status is converted.
void translateCurrentException(PlatformStatus& record, const ExceptionRowPlaces& places);

} // namespace zuerr
