#include "zumivraRedir/TaskNameGenerator.h"

#include "zudynlib/dynload.h"
#include "zuerr/errors.h"
#include "zumivraRedir/exception.h"

#include <cstddef>
#include <exception>

namespace zumivraRedir {
namespace {

// Room for the name of any 64-bit number, with its terminator.
constexpr std::size_t kNameBufferSize = 64;

} // namespace

uint64_t TaskNameGenerator::nextNumber(zuerr::Status& status)
{
    if (status.isError()) return 0;
    return counter_.fetch_add(1);
}

std::string TaskNameGenerator::makeName(zuerr::Status& status)
{
    if (status.isError()) return {};
    const uint64_t number = nextNumber(status);
    if (status.isError()) return {};
    char name[kNameBufferSize];
    if (zudynlib::formatBounded(name, sizeof name, "_unnamedTask<%llX>", static_cast<unsigned long long>(number)) < 0) {
        status.fail(zuerr::kErrorOsFault);
        return {};
    }
    try {
        return std::string(name);
    } catch (const std::exception&) {
        statusFromCurrentException(status);
        return {};
    }
}

} // namespace zumivraRedir
