/*
 * Checks the arguments and values that pass through the accessors and reports each refusal in the
 * caller's zuerr::Status, which the caller has to consult before it uses a result. Two refusals,
 * for a double that is no count and for several terminals, also describe the input: they fail the
 * status first, then open its debug data and hand the JSON cursor from item to item.
 */
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"

#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zustrand/nParseUtilities.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace accessors {
namespace {

constexpr zuerr::ErrorCode kErrorNotACount{-200394, "nZUMSTS100::kErrorF64PrptyValNotUnsignedInt"};
// The constant of a host function's own result code.
constexpr const char* kHostResultConstant = "err";
// 2^64, the first double that no 64-bit count reaches.
constexpr double kCountLimit = 18446744073709551616.0;

// "value" as the driver's translator reads a double: a text, in engineering form when finite.
zuerr::JsonCursor writeJsonDoubleValue(zuerr::JsonCursor at, double value)
{
    // JSON has no number for NaN or the infinities, so they are written as words before the
    // formatter is reached.
    if (std::isnan(value)) return zuerr::jsonAddStringGrowable(at, "value", "NaN");
    if (std::isinf(value)) return zuerr::jsonAddStringGrowable(at, "value", value < 0 ? "-Infinity" : "Infinity");
    char text[zustrand::kEngineeringBufferSize];
    zustrand::formatEngineering(text, value);
    return zuerr::jsonAddStringGrowable(at, "value", text);
}

// A usage item whose value is a double; its "value_type" says "float" all the same.
zuerr::JsonCursor addFloatUsageItem(zuerr::JsonCursor at, const char* usage, double value)
{
    at = zuerr::jsonAddStringGrowable(zuerr::jsonOpenObjectElement(at), "type", "usage");
    at = writeJsonDoubleValue(zuerr::jsonAddStringGrowable(at, "usage", usage), value);
    at = zuerr::jsonAddStringGrowable(at, "value_type", "float");
    if (at) ++at.position; // past the item's brace, back in the array
    return at;
}

template <class Narrow, class Wide> Narrow narrowOrOverflow(Wide value, zuerr::Status& status)
{
    // An earlier error is kept. in_range compares by value, whatever the signs. The cast result is
    // returned even after a failure: 2^32 + 5 narrowed to uint32_t gives 5 with the overflow
    // error.
    if (!status.isError() && !std::in_range<Narrow>(value)) status.fail(zuerr::kErrorCalculationOverflow);
    return static_cast<Narrow>(value);
}

} // namespace

void refuseNullValue(const void* value, zuerr::Status& status)
{
    if (value == nullptr) status.fail(zuerr::kErrorNullPointerAccessor);
}

void refuseNullVariable(const void* variable, zuerr::Status& status)
{
    if (variable == nullptr) status.fail(zuerr::kErrorInvalidParameter);
}

void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status)
{
    if (attributeID != ownId) status.fail(zuerr::kErrorSpecifiedAttrNotValid);
}

uint32_t checkedNarrowU64ToU32(uint64_t value, zuerr::Status& status)
{
    return narrowOrOverflow<uint32_t>(value, status);
}

int32_t checkedNarrowI64ToI32(int64_t value, zuerr::Status& status)
{
    return narrowOrOverflow<int32_t>(value, status);
}

uint64_t countFromDouble(double value, uint32_t attributeID, zuerr::Status& status)
{
    // NaN fails both comparisons and is refused. The upper bound keeps the cast defined. Fractions
    // are cut off: 2.7 gives 2, while -0.5 is refused.
    if (value >= 0 && value < kCountLimit) return static_cast<uint64_t>(value);
    status.fail(kErrorNotACount);
    zuerr::JsonCursor at = zuerr::openStatusDebugData(status);
    at = zuerr::addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", static_cast<int32_t>(attributeID)});
    addFloatUsageItem(at, "kUsageTypeInvalidInput", value);
    return 0;
}

void refuseSeveralTerminals(std::string_view text, uint32_t attributeID, zuerr::Status& status)
{
    const std::vector<std::string> terminals = frames::splitNames(text, status);
    // No names at all pass too, so an empty list is not an error here.
    if (terminals.size() <= 1) return;
    status.fail(zuerr::kErrorMoreThanOneTerminal);
    zuerr::JsonCursor at = zuerr::openStatusDebugData(status);
    at = zuerr::addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", static_cast<int32_t>(attributeID)});
    zuerr::addUInt32UsageItem(at, {"kUsageTypeRequestedNumberTerminals", static_cast<uint32_t>(terminals.size())});
}

void mergeHostPathResult(int32_t result, zuerr::Status& status)
{
    // Positive results are passed on as well, with their own code.
    if (result != 0) status.fail({result, kHostResultConstant});
}

void refuseHostPathResult(int32_t result, zuerr::Status& status)
{
    // Unlike mergeHostPathResult, a positive result becomes kErrorInvalidParameter: -5 stays -5,
    // but 5 is replaced.
    if (result < 0) status.fail({result, kHostResultConstant});
    if (result > 0) status.fail(zuerr::kErrorInvalidParameter);
}

} // namespace accessors
