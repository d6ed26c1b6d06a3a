/*
 * Gives plug-ins a table of C functions for reading and writing t0, dt and named attributes of the
 * waveform behind a channel. A call enters through a static function in the table, finds the
 * adapter through the interface's self pointer and runs the adapter method of the same name inside
 * runOperation. The t0 and dt methods work on the SampleBlock the provider hands out, while named
 * attributes go through the host waveform's own table. Both paths start by asking for the provider
 * and end early when the status holds an error. The provider must therefore be set before the
 * first call.
 */
#include "zuferry/ot/OTWfmAttributeAccessorAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/StringProxy.h"
#include "zuferry/interfaces/operation.h"
#include "zuferry/ot/absoluteTime.h"
#include "zuferry/ot/hostResult.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace zuferry::ot {
namespace {

using zuferry::interfaces::runOperation;

// The first attempt at a text attribute; the host leaves the buffer untouched when the value
// does not fit, which the filling with spaces shows.
constexpr int32_t kFirstTextAttempt = 256;
constexpr char kUntouched = ' ';
// Later attempts double from here while below the limit, so the last one is 1048576 bytes.
constexpr int32_t kSecondTextAttempt = 512;
// The loop stops at the first size that reaches this limit, not at the limit itself: 524288 is
// still below it, so one more doubling follows. An int32_t holds these sizes without overflow.
constexpr int32_t kTextAttemptLimit = 1000000;

// The text before the first NUL, or nothing when the buffer holds none.
bool textBeforeNul(const char* buffer, size_t size, std::string_view& text)
{
    // The search is bounded by size, so a buffer without a NUL is not read past its end. The
    // resulting view points into the buffer, which must outlive it. When no NUL is found, text
    // keeps its earlier value.
    const void* nul = std::memchr(buffer, '\0', size);
    if (nul == nullptr) return false;
    text = std::string_view(buffer, static_cast<const char*>(nul) - buffer);
    return true;
}

// The cast is valid because the constructor stores this, with exactly this type, in the self
// field. The adapter comes back non-const even from a const interface, since the getters called on
// it are non-const methods.
OTWfmAttributeAccessorAdapter& accessorOf(const zuferry_IWfmAttributeAccessor* self)
{
    return *static_cast<OTWfmAttributeAccessorAdapter*>(self->self);
}

// The functions whose addresses fill the table. They are noexcept, so an exception leaving one
// would end the program; the work is done inside runOperation, which also supplies the status
// reference that the adapter methods take in place of the caller's pointer.
struct Entries {
    static AbsoluteTime getT0(const zuferry_IWfmAttributeAccessor* self, uint32_t index, zuerr::Status* status) noexcept
    {
        return runOperation<AbsoluteTime>(status, AbsoluteTime{},
                                          [&](zuerr::Status& s) { return accessorOf(self).getT0(index, s); });
    }
    static AbsoluteTime getDt(const zuferry_IWfmAttributeAccessor* self, uint32_t index, zuerr::Status* status) noexcept
    {
        return runOperation<AbsoluteTime>(status, AbsoluteTime{},
                                          [&](zuerr::Status& s) { return accessorOf(self).getDt(index, s); });
    }
    static uint8_t getAttributeBool(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                    zuerr::Status* status) noexcept
    {
        // The truth value crosses the interface as a byte that is exactly 1 or 0.
        return runOperation<uint8_t>(status, 0, [&](zuerr::Status& s) {
            return static_cast<uint8_t>(accessorOf(self).getAttributeBool(index, name, s) ? 1 : 0);
        });
    }
    static double getAttributeF64(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                  zuerr::Status* status) noexcept
    {
        return runOperation<double>(status, 0.0,
                                    [&](zuerr::Status& s) { return accessorOf(self).getAttributeF64(index, name, s); });
    }
    static int32_t getAttributeI32(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                   zuerr::Status* status) noexcept
    {
        return runOperation<int32_t>(
            status, 0, [&](zuerr::Status& s) { return accessorOf(self).getAttributeI32(index, name, s); });
    }
    static void getAttributeString(const zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                   zuferry_IString* target, zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).getAttributeString(index, name, target, s); });
    }
    static void setT0(zuferry_IWfmAttributeAccessor* self, uint32_t index, AbsoluteTime value,
                      zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setT0(index, value, s); });
    }
    static void setDt(zuferry_IWfmAttributeAccessor* self, uint32_t index, AbsoluteTime value,
                      zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setDt(index, value, s); });
    }
    static void setAttributeBool(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, uint8_t value,
                                 zuerr::Status* status) noexcept
    {
        // The byte travels on as it is, so a value such as 2 reaches the host call unchanged and
        // is not reduced to 1.
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setAttributeBool(index, name, value, s); });
    }
    static void setAttributeF64(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, double value,
                                zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setAttributeF64(index, name, value, s); });
    }
    static void setAttributeI32(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name, int32_t value,
                                zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setAttributeI32(index, name, value, s); });
    }
    static void setAttributeString(zuferry_IWfmAttributeAccessor* self, uint32_t index, const char* name,
                                   const char* value, zuerr::Status* status) noexcept
    {
        runOperation(status, [&](zuerr::Status& s) { accessorOf(self).setAttributeString(index, name, value, s); });
    }
};

// The entries are matched to the table's members by position alone. Swapping two with the same
// signature, such as getT0 and getDt, would still compile and would silently answer with the wrong
// value.
constexpr zuferry_IWfmAttributeAccessorTable kTable{
    &Entries::getT0,           &Entries::getDt,           &Entries::getAttributeBool,
    &Entries::getAttributeF64, &Entries::getAttributeI32, &Entries::getAttributeString,
    &Entries::setT0,           &Entries::setDt,           &Entries::setAttributeBool,
    &Entries::setAttributeF64, &Entries::setAttributeI32, &Entries::setAttributeString,
};

} // namespace

// The interface holds the address of this object, which is why the class cannot be copied: a
// copied interface would still lead to the first adapter. The table has static lifetime, so its
// address stays valid as well.
OTWfmAttributeAccessorAdapter::OTWfmAttributeAccessorAdapter() : m_interface{&kTable, this} {}

// Looks at the provider alone. An error already in the status does not make it return false; block
// and waveform test for that after their provider call.
bool OTWfmAttributeAccessorAdapter::hasProvider(zuerr::Status& status)
{
    // Only an adapter that failed to build, or is being destroyed, has none; neither reaches a plug-in.
    if (m_provider == nullptr) status.fail(zuerr::kErrorBadPointer);
    return m_provider != nullptr;
}

// Null comes back for an error of this call and equally for one the status held before, so callers
// need to test just the pointer. A non-null block belongs to the provider, and changes made
// through it are changes to the provider's data.
SampleBlock* OTWfmAttributeAccessorAdapter::block(uint32_t index, zuerr::Status& status)
{
    if (!hasProvider(status)) return nullptr;
    SampleBlock* const found = m_provider->getChannelBuffer(index, status);
    return status.isError() ? nullptr : found;
}

// Follows the same rule as block: a null result means that the status already says why, and
// callers return without reporting again.
IWaveform* OTWfmAttributeAccessorAdapter::waveform(uint32_t index, zuerr::Status& status)
{
    if (!hasProvider(status)) return nullptr;
    IWaveform* const found = m_provider->getWaveform(index, status);
    return status.isError() ? nullptr : found;
}

AbsoluteTime OTWfmAttributeAccessorAdapter::getT0(uint32_t index, zuerr::Status& status)
{
    const SampleBlock* const locked = block(index, status);
    // On an error the caller gets a default AbsoluteTime, so the status has to be checked before
    // the value is used.
    return locked == nullptr ? AbsoluteTime{} : locked->t0;
}

AbsoluteTime OTWfmAttributeAccessorAdapter::getDt(uint32_t index, zuerr::Status& status)
{
    const SampleBlock* const locked = block(index, status);
    // The block keeps dt as a number of seconds, while the interface speaks in AbsoluteTime; setDt
    // converts the other way.
    return locked == nullptr ? AbsoluteTime{} : secondsToAbsoluteTime(locked->dt);
}

void OTWfmAttributeAccessorAdapter::setT0(uint32_t index, AbsoluteTime value, zuerr::Status& status)
{
    // The time is written into the provider's block and no host attribute call is made here. When
    // the block could not be had, nothing is written and the status carries the error.
    if (SampleBlock* const locked = block(index, status)) locked->t0 = value;
}

void OTWfmAttributeAccessorAdapter::setDt(uint32_t index, AbsoluteTime value, zuerr::Status& status)
{
    if (SampleBlock* const locked = block(index, status)) locked->dt = absoluteTimeToSeconds(value);
}

bool OTWfmAttributeAccessorAdapter::getAttributeBool(uint32_t index, const char* name, zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host == nullptr) return false;
    // Starting from 0 makes the answer false when the host fails without writing a value.
    int32_t value = 0;
    mergeHostResult(status, host->table->getBoolAttribute(host, name, &value), nullptr);
    // The host reports the truth value as a 32-bit integer, and a result other than 0 counts as
    // true, so both 1 and -1 give true.
    return value != 0;
}

int32_t OTWfmAttributeAccessorAdapter::getAttributeI32(uint32_t index, const char* name, zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host == nullptr) return 0;
    int32_t value = 0;
    mergeHostResult(status, host->table->getI32Attribute(host, name, &value), nullptr);
    // Returned even when the merge has just recorded an error; it is then 0 unless the host wrote
    // something else.
    return value;
}

double OTWfmAttributeAccessorAdapter::getAttributeF64(uint32_t index, const char* name, zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host == nullptr) return 0.0;
    // A host that fails without writing leaves this 0.0 as the result, which looks like a real
    // value, so the status decides whether it counts.
    double value = 0.0;
    mergeHostResult(status, host->table->getF64Attribute(host, name, &value), nullptr);
    return value;
}

// Asks the host with growing buffers until the value fits, then copies the text to the target. A
// value of 700 characters does not fit in 256 or 512 bytes, so the attempt with 1024 succeeds. The
// first attempt uses the stack, which spares short values a heap allocation.
void OTWfmAttributeAccessorAdapter::getAttributeString(uint32_t index, const char* name, zuferry_IString* target,
                                                       zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host == nullptr) return;
    std::array<char, kFirstTextAttempt> first;
    // Without the fill the array would be uninitialised, and a stray NUL in it could pass for the
    // end of a text. Spaces rather than zeros let an empty value show itself here: the host writes
    // its NUL, the text is empty and no larger buffer is tried.
    first.fill(kUntouched);
    mergeHostResult(status, host->table->getStringAttribute(host, name, kFirstTextAttempt, first.data()), nullptr);
    std::string_view text;
    std::vector<char> grown;
    // A first call that failed without writing also lands here, since the spaces hold no NUL; the
    // error test in the loop then ends the method.
    if (!textBeforeNul(first.data(), first.size(), text)) {
        int32_t size = kSecondTextAttempt;
        for (;; size *= 2) {
            // These buffers start as zeros, the reverse of the first one. An empty value would
            // have fitted the first attempt, so a zero in the first byte now means that the host
            // wrote nothing. Growing zeroes just the added bytes; the older ones are still zero if
            // the host left them alone.
            grown.resize(static_cast<size_t>(size), '\0');
            // Catches an error from the attempt before, including the first one, so the host is
            // not asked again and the target is not assigned.
            if (status.isError()) return;
            mergeHostResult(status, host->table->getStringAttribute(host, name, size, grown.data()), nullptr);
            if (grown[0] != '\0' || size >= kTextAttemptLimit) break;
        }
        // The loop also ends after its largest attempt, so a first byte that is still zero means
        // the value did not fit there either.
        if (grown[0] == '\0') {
            status.fail(zuerr::kErrorBadDataSize);
            return;
        }
        // A value that fills the whole buffer has no NUL: it ends with the buffer.
        if (!textBeforeNul(grown.data(), grown.size(), text)) text = std::string_view(grown.data(), grown.size());
    }
    // The text points into first or grown, both of which live until the method returns, so it is
    // still valid during the assignment.
    const StringProxy proxy(target, status);
    proxy.assign(text, status);
}

void OTWfmAttributeAccessorAdapter::setAttributeBool(uint32_t index, const char* name, uint8_t value,
                                                     zuerr::Status& status)
{
    // A null waveform comes with an error in the status, so the value is dropped without a second
    // report. The other attribute setters do the same.
    IWaveform* const host = waveform(index, status);
    if (host != nullptr) mergeHostResult(status, host->table->setBoolAttribute(host, name, value), nullptr);
}

void OTWfmAttributeAccessorAdapter::setAttributeI32(uint32_t index, const char* name, int32_t value,
                                                    zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host != nullptr) mergeHostResult(status, host->table->setI32Attribute(host, name, value), nullptr);
}

void OTWfmAttributeAccessorAdapter::setAttributeF64(uint32_t index, const char* name, double value,
                                                    zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    if (host != nullptr) mergeHostResult(status, host->table->setF64Attribute(host, name, value), nullptr);
}

void OTWfmAttributeAccessorAdapter::setAttributeString(uint32_t index, const char* name, const char* value,
                                                       zuerr::Status& status)
{
    IWaveform* const host = waveform(index, status);
    // The name and value pointers go to the host as received, without a null check or a copy here.
    if (host != nullptr) mergeHostResult(status, host->table->setStringAttribute(host, name, value), nullptr);
}

} // namespace zuferry::ot
