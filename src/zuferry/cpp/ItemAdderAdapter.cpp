/*
 * Instantiates the string list adapter once and holds the null-item report its callbacks share.
 */
#include "zuferry/cpp/ItemAdderAdapter.h"

#include "zuerr/errors.h"

namespace zuferry {

void reportMissingItems(zuerr::Status& status)
{
    status.fail(zuerr::kErrorInvalidParameter);
}

template class ItemListAdapter<zuferry_IItemAdderString, std::string>;

} // namespace zuferry
