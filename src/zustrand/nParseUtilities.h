#pragma once
// Names, lists of names and number texts: validation of names, splitting of list texts with
// expansion of numbered ranges (ai0:7), trimming, and the engineering form of doubles.
// The rules work on UTF-16 and include no Windows header; the entries that take UTF-8 and a
// zuerr::Status convert at the edges and add the report items of a rejected name or list.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace zustrand {

// Name kinds select the validation rules; task names are kind 1.
inline constexpr int32_t kNameKindTask = 1;
inline constexpr int32_t kNameKindLongLimited = 4;
// A kind 4 name must be shorter than this.
inline constexpr size_t kMaxLongLimitedNameLength = 255;
inline constexpr uint32_t kNoPosition = 0xFFFFFFFF;

// One range may give this many names; a list may hold several ranges.
inline constexpr uint32_t kMaxNamesInRange = 15000;
inline constexpr uint32_t kMaxNumberInRange = 4000000000u;

inline constexpr size_t kEngineeringBufferSize = 100;

// The items of a list stay in order; a range item is replaced in place by its names.
using ListItems = std::list<std::u16string>;

// The rules of a name kind; the position receives the index of the first invalid unit, or
// kNoPosition. Nothing happens while the record holds an error.
void checkName(std::u16string_view name, int32_t nameKind, zuerr::PlatformStatus& status, uint32_t* position);
// checkName, plus the report items of a rejected name.
void validateName(std::u16string_view name, int32_t nameKind, zuerr::Status& status);

// Splits a UTF-8 list text at any of the separator characters into trimmed, non-empty names
// with their ranges expanded. After a failure the output is empty.
void parseList(std::string_view list, std::string_view separators, std::vector<std::string>& out,
               zuerr::Status& status);
void parseCommaList(std::string_view list, std::vector<std::string>& out, zuerr::Status& status);

void splitList(std::u16string_view text, std::u16string_view separators, ListItems& items,
               zuerr::PlatformStatus& status);
// On failure the offending item (when asked for) receives the item that failed.
void expandRanges(ListItems& items, zuerr::PlatformStatus& status, std::u16string* offendingItem);
// Reads the digits from `start` to the end; the width is the run's length when it is zero-filled.
// False (and 0) when the number is above kMaxNumberInRange.
bool parseRangeNumber(std::u16string_view text, size_t start, uint32_t& value, uint32_t& width);
void formatRangeNumber(uint32_t value, uint32_t width, std::u16string& out, zuerr::PlatformStatus& status);
// Adds the report items of a failed list to a status that holds an error.
void reportListError(zuerr::Status& status, std::u16string_view offendingItem);

// Blank characters are space, tab, carriage return, line feed, form feed and vertical tab.
void trim(std::string& text, zuerr::PlatformStatus& status);
void trimWide(std::u16string& text, zuerr::PlatformStatus& status);
// Splits at the first '/'; without one, `before` is the whole text and `after` is empty.
void splitAtSlash(std::string_view text, std::string& before, std::string& after, zuerr::PlatformStatus& status);

// The engineering form of a finite double (mantissa in [1, 1000), exponent a multiple of 3),
// written into a buffer of kEngineeringBufferSize bytes.
void formatEngineering(char* buffer, double value);

} // namespace zustrand
