#pragma once
// The codec of lists of names that the host holds as one text. A getter joins the names that the
// operation adds, in their order, with ", " between each two; a setter splits the host's trimmed
// text at commas as every list of names is split (items trimmed, empty ones dropped, ranges
// expanded) and hands the operation the names. The host's text crosses as codecs/text.h says,
// and is recorded whole.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/text.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "zuerr/PlatformStatus.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/cpp/joinStrings.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>
#include <vector>

namespace accessors {

inline constexpr const char* kNameListSeparator = ", ";

// The names as one text; empty once the status holds an error, whatever names there are.
inline std::string joinedNames(const std::vector<std::string>& names, zuerr::Status& status)
{
    std::string text;
    zuerr::PlatformStatusAdapter adapter(status);
    zuferry::joinStrings(names, kNameListSeparator, text, adapter);
    return text;
}

// A getter's codec (getThrough): the names that the operation adds, joined into the host's text.
// NullValue::refused gives -200604 for a null value pointer from the frame; NullValue::asVariable
// refuses it in the sink with -52005, as the host-array adapters refuse theirs.
enum class NullValue : uint8_t { refused, asVariable };
template <NullValue kNull> struct JoinedNames {
    using Host = OtString;
    static constexpr bool kRefusesNull = kNull == NullValue::refused;

    class Sink {
    public:
        Sink(OtString* value, zuerr::Status& status) : value_(value), adder_(&names_)
        {
            if constexpr (kNull == NullValue::asVariable) refuseNullVariable(value, status);
        }
        auto* pass() { return adder_.adder(); }
        void deliver(zuerr::Status& status)
        {
            if (!status.isError()) Text::deliver(joinedNames(names_, status), value_, status);
        }

    private:
        OtString* value_;
        std::vector<std::string> names_;
        zuferry::ItemAdderAdapter adder_;
    };

    static void fail(Host* value)
    {
        if (value != nullptr) Text::fail(value);
    }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        Text::record(records, name, value);
    }
};
using NameList = JoinedNames<NullValue::refused>;

// The names of the host's text as a setter's operation takes them (set), alive for the call.
struct SplitNames {
    using Host = OtString;

    class Names {
    public:
        Names(const Host* value, zuerr::Status& status)
            : names_(frames::splitNames(Text::toOperation(value, status), status)), list_(names_, status)
        {}
        operator accessors::Names() const { return &list_; } // NOLINT(google-explicit-constructor)

    private:
        std::vector<std::string> names_;
        zuferry::CStringList list_;
    };

    static Names toOperation(const Host* value, zuerr::Status& status) { return Names(value, status); }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        Text::record(records, name, value);
    }
};

template <class Operation> int32_t getNameList(const Call& call, OtString* value, Operation operation)
{
    return getThrough<NameList>(call, value, operation);
}

template <class Operation> int32_t setNameList(const Call& call, const OtString* value, Operation operation)
{
    return set<SplitNames>(call, value, operation);
}

} // namespace accessors
