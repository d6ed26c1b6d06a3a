#pragma once
// Lists of names as the task operations take them: the empty list that stands for the whole
// task, the names split from one host text, and a list over names that throws when it cannot
// be built, so that the export's guard reports the failure.
//
//     const std::vector<std::string> lines = frames::splitNames(text, status);
//     call.onTask([&](zumivraRedir::ITask& task, zuerr::Status& status) {
//         const frames::ThrowingStringList list(lines);
//         task.configureSomething(list.get(), status);
//     });

#include "zuerr/Status.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/interfaces/strings.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace frames {

// No names: the operation applies to the whole task.
inline constexpr zuferry_StringList kEmptyChannelList{nullptr, 0};

// The names of a list text split at commas, each trimmed, numbered ranges expanded; empty once
// the status holds an error or when the list is refused (its status then tells why).
std::vector<std::string> splitNames(std::string_view text, zuerr::Status& status);

// The names of a host's list text: converted as the host texts are, then split as above.
std::vector<std::string> hostNames(OtString handle, zuerr::Status& status);

// A CStringList over names, which must outlive it unchanged. A list that cannot be built throws
// zuerr::Exception with the failure's status.
class ThrowingStringList {
public:
    explicit ThrowingStringList(const std::vector<std::string>& names);
    ThrowingStringList(const ThrowingStringList&) = delete;
    ThrowingStringList& operator=(const ThrowingStringList&) = delete;

    const zuferry_StringList* get() const { return &list_; }

private:
    zuerr::Status buildStatus_;
    zuferry::CStringList list_;
};

} // namespace frames
