// The entries of the name and list rules for callers that hold a zuerr::Status: UTF-8 in and
// out, and the report items of a rejected name or list. The rules themselves stay in
// nParseUtilities.cpp, free of the system's conversions.
#include "zustrand/nParseUtilities.h"

#include "zuerr/StatusHolder.h"
#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zustrand/mva/nString.h"

namespace zustrand {
namespace {

constexpr const char* kUsageInvalidString = "kUsageTypeInvalidString";
constexpr const char* kUsagePosition = "kUsageTypePositionOfInvalidCharacter";
constexpr const char* kUsageMaxNumObjects = "kUsageTypeMaxNumObjects";
constexpr const char* kUsageMaxNumberInRange = "kUsageTypeMaxNumberInRange";
constexpr std::string_view kCommaSeparator = ",";

bool isRejectedName(int32_t code)
{
    return code == zuerr::kErrorInvalidCharInName.code || code == zuerr::kErrorNameStartsWithSpace.code ||
           code == zuerr::kErrorNameEndsWithSpace.code || code == zuerr::kErrorNameStartsWithUnderscore.code;
}

// The text for a report item. The status already holds the error being reported, so the
// conversion runs in a holder of its own, whose failure can never replace that error.
std::string reportText(std::u16string_view text, zuerr::Status& status)
{
    std::string utf8;
    zuerr::StatusHolder holder(&status);
    wideToUtf8WithStatus(text, utf8, holder.status());
    return utf8;
}

} // namespace

void validateName(std::u16string_view name, int32_t nameKind, zuerr::Status& status)
{
    if (status.isError()) return;
    uint32_t position = kNoPosition;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        checkName(name, nameKind, adapter.record(), &position);
    }
    if (!isRejectedName(status.code)) return;
    const std::string text = reportText(name, status);
    zuerr::JsonCursor at = zuerr::openStatusDebugData(status);
    if (position != kNoPosition) at = zuerr::addUInt32UsageItem(at, {kUsagePosition, position});
    zuerr::addStringUsageItem(at, {kUsageInvalidString, text});
}

void reportListError(zuerr::Status& status, std::u16string_view offendingItem)
{
    if (!status.isError()) return;
    const std::string text = reportText(offendingItem, status);
    zuerr::JsonCursor at = zuerr::addStringUsageItem(zuerr::openStatusDebugData(status), {kUsageInvalidString, text});
    if (status.code == zuerr::kErrorTooManyNamesInRange.code) {
        zuerr::addUInt32UsageItem(at, {kUsageMaxNumObjects, kMaxNamesInRange});
    } else if (status.code == zuerr::kErrorNumberInRangeTooLarge.code) {
        zuerr::addUInt32UsageItem(at, {kUsageMaxNumberInRange, kMaxNumberInRange});
    }
}

void parseList(std::string_view list, std::string_view separators, std::vector<std::string>& out, zuerr::Status& status)
{
    if (status.isError()) return;
    out.clear();
    std::u16string wideList;
    std::u16string wideSeparators;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        utf8ToWide(list, wideList, adapter.record());
        utf8ToWide(separators, wideSeparators, adapter.record());
    }
    if (status.isError()) return;

    ListItems items;
    std::u16string offendingItem;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        splitList(wideList, wideSeparators, items, adapter.record());
        expandRanges(items, adapter.record(), &offendingItem);
    }
    if (status.isError()) {
        // Items are never empty, so an empty offending item means none was recorded.
        reportListError(status, offendingItem.empty() ? std::u16string_view(wideList) : offendingItem);
        return;
    }

    out.reserve(items.size());
    for (const std::u16string& item : items) {
        wideToUtf8WithStatus(item, out.emplace_back(), status);
        if (status.isError()) {
            out.clear();
            return;
        }
    }
}

void parseCommaList(std::string_view list, std::vector<std::string>& out, zuerr::Status& status)
{
    parseList(list, kCommaSeparator, out, status);
}

} // namespace zustrand
