#pragma once
// A list of texts that the callee fills: the caller's vector of UTF-8 strings behind the
// plug-in-facing string adder.

#include "zuferry/interfaces/strings.h"

#include <string>
#include <vector>

namespace zuferry {

// Lives on the caller's stack for one call; the interface's address is the adapter's.
class ItemAdderAdapter {
public:
    // The vector is not owned and not checked.
    explicit ItemAdderAdapter(std::vector<std::string>* items);
    ItemAdderAdapter(const ItemAdderAdapter&) = delete;
    ItemAdderAdapter& operator=(const ItemAdderAdapter&) = delete;

    zuferry_IItemAdderString* adder() { return &adder_; }
    std::vector<std::string>& items() const { return *items_; }

private:
    zuferry_IItemAdderString adder_;
    std::vector<std::string>* items_;
};

} // namespace zuferry
