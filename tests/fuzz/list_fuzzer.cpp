// List splitting and range expansion. The names of an expanded list are trimmed, non-empty and
// free of separators, and the list they make, split and expanded again, gives them back: the
// expansion of its own output is stable. A failure names an item of the list.
#include "fuzzCheck.h"

#include "zuerr/PlatformStatus.h"
#include "zusstutf8/utf.h"
#include "zustrand/nParseUtilities.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzzing::check;

constexpr std::u16string_view kSeparators = u",";
constexpr std::u16string_view kBlanks = u" \t\r\n\f\v";
// A range gives up to 15000 names; longer texts hold so many ranges that a run would spend its
// time filling memory rather than finding faults.
constexpr std::size_t kLongestList = 512;

std::u16string utf16Of(std::string_view bytes)
{
    zuerr::Status status;
    zuhtl::WideString wide;
    zusstutf8::utf8ToUtf16(bytes.data(), bytes.data() + bytes.size(), {&wide, &status});
    check(status.code == 0, "a short text converts");
    return std::u16string(wide.view());
}

zustrand::ListItems expanded(std::u16string_view text, zuerr::PlatformStatus& status, std::u16string& offending)
{
    zustrand::ListItems items;
    zustrand::splitList(text, kSeparators, items, status);
    check(status.code == 0, "splitting never fails");
    for (const std::u16string& item : items) {
        check(!item.empty() && kBlanks.find(item.front()) == kBlanks.npos && kBlanks.find(item.back()) == kBlanks.npos,
              "split items are trimmed and not empty");
    }
    const zustrand::ListItems split = items;
    zustrand::expandRanges(items, status, &offending);
    if (status.isError()) {
        check(std::find(split.begin(), split.end(), offending) != split.end(), "a failure names an item");
    }
    return items;
}

std::u16string joined(const zustrand::ListItems& names)
{
    std::u16string text;
    for (const std::u16string& name : names) text.append(name).append(kSeparators);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size > kLongestList) return -1;
    const fuzzing::Text input(data, size);
    const std::u16string text = utf16Of(input.bytes());
    zuerr::PlatformStatus status;
    std::u16string offending;
    const zustrand::ListItems names = expanded(text, status, offending);
    if (status.isError()) return 0;
    for (const std::u16string& name : names) {
        check(!name.empty() && name.find(kSeparators) == name.npos, "names are not empty and hold no separator");
    }
    zuerr::PlatformStatus again;
    check(expanded(joined(names), again, offending) == names && again.code == 0,
          "the expansion of an expanded list gives it back");
    return 0;
}
