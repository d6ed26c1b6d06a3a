// The rules of names and lists. Text only: no Windows header, so the fuzzers build it natively.
#include "zustrand/nParseUtilities.h"

#include "foundation/base/caseFolding.h"
#include "zuerr/errors.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace zustrand {
namespace {

using zuerr::PlatformStatus;

constexpr size_t kNone = std::u16string_view::npos;
constexpr std::u16string_view kBasicSetSymbols = u"\"%*,./<>?[\\]|";
constexpr std::u16string_view kStrictSetSymbols = u" :!#$&'()+;=@^`{}~";
constexpr std::string_view kBlanks = " \t\r\n\f\v";
// Just these six ASCII blanks are trimmed; others, such as a no-break space, count as part of the
// text.
constexpr std::u16string_view kWideBlanks = u" \t\r\n\f\v";
constexpr size_t kMaxDigits = 10; // of a 32-bit number
constexpr int32_t kEngineeringStep = 3;
constexpr double kEngineeringFactor = 1000.0;
constexpr int kWholePrecision = 1;
constexpr int kFractionPrecision = 6;

bool isDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

bool inBasicSet(char16_t unit)
{
    return (unit >= 0x08 && unit <= 0x1F) || unit == 0x7F || kBasicSetSymbols.find(unit) != kNone;
}

bool inStrictSet(char16_t unit)
{
    return inBasicSet(unit) || kStrictSetSymbols.find(unit) != kNone;
}

// A colon that is not the first of a pair; pairs are skipped whole.
size_t findSingleColon(std::u16string_view text)
{
    // "a:b" gives 1 and "a::b" gives none. In "a:::b" the first two colons form a pair and the
    // third is single, so the result is 3.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u':') continue;
        if (i + 1 < text.size() && text[i + 1] == u':') {
            ++i;
            continue;
        }
        return i;
    }
    return kNone;
}

// Kinds 2 to 4 use the strict set, which contains the colon, so even a doubled colon is refused.
// Kinds 0, 1 and 5 allow doubled colons and refuse a single one.
size_t firstInvalidUnit(std::u16string_view name, int32_t nameKind)
{
    switch (nameKind) {
    case 2:
    case 3:
    case 4:
        for (size_t i = 0; i < name.size(); ++i) {
            if (inStrictSet(name[i])) return i;
        }
        return kNone;
    case 0:
    case 1:
    case 5:
        for (size_t i = 0; i < name.size(); ++i) {
            if (inBasicSet(name[i])) return i;
        }
        // Colons are looked at after the whole name has passed the basic set, so "a:b*" reports
        // position 3, not 1.
        return findSingleColon(name);
    default:
        // An unknown kind rejects every name at its first unit.
        return 0;
    }
}

// Needs a non-empty name, since front and back are undefined on an empty one; checkName sees to
// that. The first matching rule decides the error.
void checkShape(std::u16string_view name, PlatformStatus& status)
{
    if (name.front() == u' ') {
        status.fail(zuerr::kErrorNameStartsWithSpace);
    } else if (name.back() == u' ') {
        status.fail(zuerr::kErrorNameEndsWithSpace);
    } else if (name.front() == u'_') {
        status.fail(zuerr::kErrorNameStartsWithUnderscore);
    } else if (name.front() == u':' || name.back() == u':') {
        // Catches doubled colons at either end, such as "::a", which findSingleColon lets through.
        // This error comes without a position.
        status.fail(zuerr::kErrorInvalidCharInName);
    }
}

// The result is a view into text and is valid only as long as the characters behind it stay in
// place.
template <class Char>
std::basic_string_view<Char> trimmedView(std::basic_string_view<Char> text, std::basic_string_view<Char> blanks)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::basic_string_view<Char>::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Char> void trimInPlace(std::basic_string<Char>& text, std::basic_string_view<Char> blanks)
{
    const std::basic_string_view<Char> kept = trimmedView(std::basic_string_view<Char>(text), blanks);
    // Trimming can only shorten the text, so equal sizes mean nothing was removed and the copy can
    // be skipped.
    if (kept.size() == text.size()) return;
    // kept points into text, so a separate string is built first and then moved in.
    text = std::basic_string<Char>(kept);
}

// The start of the digit run that ends the text (the text's size when it ends in a non-digit).
size_t trailingDigitsStart(std::u16string_view text)
{
    // "ab12" gives 2, "12" gives 0, and "ab" gives 2, its own size.
    size_t start = text.size();
    while (start > 0 && isDigit(text[start - 1])) --start;
    return start;
}

bool equalNoCase(std::u16string_view left, std::u16string_view right)
{
    return foundation::compareNoCaseUtf16(left.data(), left.data() + left.size(), right.data(),
                                          right.data() + right.size()) == 0;
}

// The end of a range: digits only, or the left prefix (in any case) and digits.
bool readRangeEnd(std::u16string_view prefix, std::u16string_view right, uint32_t& last, PlatformStatus& status)
{
    if (right.empty()) {
        status.fail(zuerr::kErrorMalformedRange);
        return false;
    }
    const size_t digits = trailingDigitsStart(right);
    if (digits == right.size()) {
        status.fail(zuerr::kErrorMalformedRange);
        return false;
    }
    // With "a" on the left, both "5" and "A5" are accepted as the end, while "b5" is refused. A
    // purely numeric left side has an empty prefix, so its end must be digits alone.
    if (digits != 0 && (prefix.empty() || !equalNoCase(prefix, right.substr(0, digits)))) {
        status.fail(zuerr::kErrorMalformedRange);
        return false;
    }
    // Leading zeros on the right have no effect; the padding comes from the left number.
    uint32_t ignoredWidth = 0;
    if (!parseRangeNumber(right, digits, last, ignoredWidth)) {
        status.fail(zuerr::kErrorNumberInRangeTooLarge);
        return false;
    }
    return true;
}

// The names of a range item, or nothing for an item that is no range. False on an error.
bool expandItem(std::u16string_view item, ListItems& names, PlatformStatus& status)
{
    const size_t colon = findSingleColon(item);
    // Success with no names tells expandRanges to keep the item as it stands.
    if (colon == kNone) return true;
    const std::u16string_view left = trimmedView(item.substr(0, colon), kWideBlanks);
    const std::u16string_view right = trimmedView(item.substr(colon + 1), kWideBlanks);
    // The empty test must come first because back is undefined on an empty view.
    if (left.empty() || !isDigit(left.back())) {
        status.fail(zuerr::kErrorMalformedRange);
        return false;
    }
    const size_t digits = trailingDigitsStart(left);
    const std::u16string_view prefix = left.substr(0, digits);
    uint32_t first = 0;
    uint32_t width = 0;
    if (!parseRangeNumber(left, digits, first, width)) {
        status.fail(zuerr::kErrorNumberInRangeTooLarge);
        return false;
    }
    uint32_t last = 0;
    if (!readRangeEnd(prefix, right, last, status)) return false;
    // Subtracting the smaller from the larger avoids unsigned wrap-around. A difference of d
    // yields d + 1 names, so >= allows at most kMaxNamesInRange of them.
    if ((first > last ? first - last : last - first) >= kMaxNamesInRange) {
        status.fail(zuerr::kErrorTooManyNamesInRange);
        return false;
    }
    std::u16string number;
    // Runs in either direction and tests for the end after adding, so both ends are included and
    // value never steps past last, not even below 0. "a08:a10" gives a08, a09, a10; "a3:a1" gives
    // a3, a2, a1.
    for (uint32_t value = first;; value = first < last ? value + 1 : value - 1) {
        formatRangeNumber(value, width, number, status);
        names.emplace_back(prefix).append(number);
        if (value == last) break;
    }
    return true;
}

} // namespace

void checkName(std::u16string_view name, int32_t nameKind, PlatformStatus& status, uint32_t* position)
{
    if (status.isError()) return;
    if (position != nullptr) *position = kNoPosition;
    if (name.empty()) {
        status.fail(zuerr::kErrorEmptyName);
        return;
    }
    const size_t invalid = firstInvalidUnit(name, nameKind);
    if (invalid != kNone) {
        status.fail(zuerr::kErrorInvalidCharInName);
        // The position counts UTF-16 units, not bytes of a UTF-8 form of the name.
        if (position != nullptr) *position = static_cast<uint32_t>(invalid);
    } else {
        checkShape(name, status);
    }
    // The limit is exclusive: a name of exactly kMaxLongLimitedNameLength units is already too
    // long.
    if (nameKind == kNameKindLongLimited && name.size() >= kMaxLongLimitedNameLength) {
        status.fail(zuerr::kErrorNameTooLong);
    }
}

void splitList(std::u16string_view text, std::u16string_view separators, ListItems& items, PlatformStatus& status)
{
    if (status.isError()) return;
    items.clear();
    size_t start = text.find_first_not_of(kWideBlanks);
    while (start != kNone) {
        // If separators is empty nothing is found, and the whole trimmed text becomes one item.
        const size_t separator = text.find_first_of(separators, start);
        const std::u16string_view item =
            trimmedView(text.substr(start, separator == kNone ? kNone : separator - start), kWideBlanks);
        // Drops what lies between adjacent separators: "a, ,b" split at commas gives a and b.
        if (!item.empty()) items.emplace_back(item);
        if (separator == kNone) break;
        start = text.find_first_not_of(kWideBlanks, separator + 1);
    }
}

void expandRanges(ListItems& items, PlatformStatus& status, std::u16string* offendingItem)
{
    if (status.isError()) return;
    for (auto item = items.begin(); item != items.end();) {
        const auto next = std::next(item);
        ListItems names;
        if (!expandItem(*item, names, status)) {
            // Ranges before this item have already been expanded in the list, while this item and
            // those after it are unchanged.
            if (offendingItem != nullptr) *offendingItem = *item;
            return;
        }
        if (!names.empty()) {
            // Inserting before next puts the names right behind the range item, which is then
            // erased, so they take its place in order. Since next was fetched beforehand, it stays
            // valid and the new names are not examined again.
            items.splice(next, names);
            items.erase(item);
        }
        item = next;
    }
}

bool parseRangeNumber(std::u16string_view text, size_t start, uint32_t& value, uint32_t& width)
{
    // substr throws when start lies beyond the text, hence the test. An empty run succeeds with
    // value 0, so callers check for digits first.
    const std::u16string_view run = start < text.size() ? text.substr(start) : std::u16string_view();
    // A width is kept only for a number with leading zeros: "007" gives 3, while "7" and a lone
    // "0" give 0, meaning no padding.
    width = run.size() >= 2 && run.front() == u'0' ? static_cast<uint32_t>(run.size()) : 0;
    uint64_t number = 0;
    for (const char16_t unit : run) {
        if (isDigit(unit)) number = number * 10 + static_cast<uint64_t>(unit - u'0');
        // Testing the limit after every digit stops a long run as soon as it is too large, before
        // the sum could wrap.
        if (!isDigit(unit) || number > kMaxNumberInRange) {
            value = 0;
            return false;
        }
    }
    value = static_cast<uint32_t>(number);
    return true;
}

void formatRangeNumber(uint32_t value, uint32_t width, std::u16string& out, PlatformStatus& status)
{
    if (status.isError()) return;
    char16_t digits[kMaxDigits];
    size_t count = 0;
    // The digits are collected last to first. Testing at the end gives the value 0 its one digit.
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    // Comparing first keeps the unsigned subtraction from wrapping. Value 7 with width 3 becomes
    // "007"; value 100 with width 2 stays "100".
    out.assign(width > count ? width - count : 0, u'0');
    while (count > 0) out.push_back(digits[--count]);
}

void trim(std::string& text, PlatformStatus& status)
{
    if (status.isError() || text.empty()) return;
    trimInPlace(text, kBlanks);
}

void trimWide(std::u16string& text, PlatformStatus& status)
{
    if (status.isError() || text.empty()) return;
    trimInPlace(text, kWideBlanks);
}

void splitAtSlash(std::string_view text, std::string& before, std::string& after, PlatformStatus& status)
{
    if (status.isError()) return;
    const size_t slash = text.find('/');
    // Splits at the first slash: "a/b/c" gives "a" and "b/c". Without a slash, npos as the length
    // takes the whole text. text must not view into before, which is overwritten while text is
    // still needed.
    before = text.substr(0, slash);
    after = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
}

// buffer must have room for kEngineeringBufferSize characters, the bound given to every snprintf
// here.
void formatEngineering(char* buffer, double value)
{
    // Callers write these themselves; handled here too so that scaling never meets them.
    if (std::isnan(value)) {
        std::snprintf(buffer, kEngineeringBufferSize, "NaN");
        return;
    }
    if (std::isinf(value)) {
        std::snprintf(buffer, kEngineeringBufferSize, value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    // Negative zero does not compare below 0, so it is written as "0.0" without a sign.
    const char* sign = value < 0 ? "-" : "";
    double magnitude = std::fabs(value);
    int32_t exponent = 0;
    // Zero has to skip the scaling: multiplying it never gets past 1.0, and the first loop would
    // not end.
    if (magnitude != 0) {
        // The first loop also takes exactly 1.0 up, so the second brings it back with exponent 0.
        while (magnitude <= 1.0) {
            magnitude *= kEngineeringFactor;
            exponent -= kEngineeringStep;
        }
        while (magnitude >= kEngineeringFactor) {
            magnitude /= kEngineeringFactor;
            exponent += kEngineeringStep;
        }
    }
    // Whole magnitudes get one decimal and others six: 0.5 becomes "500.0e-3", 2500 becomes
    // "2.500000e3" and 12 becomes "12.0".
    const int precision = magnitude == std::floor(magnitude) ? kWholePrecision : kFractionPrecision;
    if (exponent == 0) {
        std::snprintf(buffer, kEngineeringBufferSize, "%s%.*f", sign, precision, magnitude);
    } else {
        std::snprintf(buffer, kEngineeringBufferSize, "%s%.*fe%d", sign, precision, magnitude, exponent);
    }
}

} // namespace zustrand
