/*
 * Forwards each call through the other side's table, passing the interface pointer back as the
 * first argument. The constructor reports a null pointer once; later calls check both pointer and
 * status, so a run of calls can share one status and be checked at the end.
 */
#include "zuferry/cpp/StringProxy.h"

#include "zuerr/errors.h"

namespace zuferry {

StringProxy::StringProxy(zuferry_IString* string, zuerr::Status& status) : string_(string)
{
    if (string == nullptr && !status.isError()) status.fail(zuerr::kErrorInvalidParameter);
}

uint64_t StringProxy::length(zuerr::Status& status) const
{
    // 0 may also be a real length, so only the status tells a skipped call from an empty text.
    return usable(status) ? string_->table->getLength(string_, &status) : 0;
}

void StringProxy::copyText(char* buffer, uint64_t bufferSize, zuerr::Status& status) const
{
    if (usable(status)) string_->table->copyText(string_, buffer, bufferSize, &status);
}

void StringProxy::clear(zuerr::Status& status) const
{
    if (usable(status)) string_->table->clear(string_, &status);
}

void StringProxy::assign(std::string_view bytes, zuerr::Status& status) const
{
    // The length travels separately, so the view needs no closing NUL and may contain NULs.
    if (usable(status)) string_->table->assign(string_, bytes.data(), bytes.size(), &status);
}

const char* StringProxy::text(zuerr::Status& status) const
{
    return usable(status) ? string_->table->getText(string_, &status) : nullptr;
}

char* StringProxy::buffer(zuerr::Status& status) const
{
    return usable(status) ? string_->table->getBuffer(string_, &status) : nullptr;
}

void StringProxy::resize(uint64_t newLength, zuerr::Status& status) const
{
    if (usable(status)) string_->table->resize(string_, newLength, &status);
}

} // namespace zuferry
