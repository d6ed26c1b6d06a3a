#pragma once
// The accessors bound to one attribute id, over the rows of the accessors' table: given any other
// id (the row's plus one, for a flag its partner list's), each refuses it with -200233 before the
// plug-in is asked, and a getter leaves its failure value. The test stands in
// ownIdRefusal_test.cpp; a family's test file instantiates it over its rows:
//
//     INSTANTIATE_TEST_SUITE_P(ReadStatusFlags, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

#include "accessorTable.h"

namespace testsupport {

class OwnIdRefusal : public AccessorTable {
protected:
    static constexpr int32_t kSpecifiedAttrNotValid = -200233;
};

} // namespace testsupport
